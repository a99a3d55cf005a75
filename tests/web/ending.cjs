'use strict';
// Ending: Enter on the focused exit button, a click on it and the frame's close box each end
// the program at once, without a question: the form is gone, the page says that the program
// has ended and offers a new start, which opens the form afresh. Screenshot: ended.png.
const {assert, run, control, waitForState, screenshot, facesOf} = require('./harness.cjs');

async function ended(page) {
  await waitForState(page, 'ended', 5000);
  return page.evaluate(() => ({
    form: document.querySelector('.frame') !== null,
    text: document.querySelector('.ended-text').textContent,
    again: document.activeElement.textContent,
  }));
}

const endedPage = {form: false, text: 'Программа завершена.', again: 'Запустить снова'};

run(async (t) => {
  const page = t.use(await t.open());
  const questions = [];
  page.on('dialog', async (dialog) => {
    questions.push(dialog.message());
    await dialog.dismiss();
  });

  await t.check('Enter on the focused exit button ends the program', async () => {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal((await control(page, 'BitBtn1')).focused, true);
    await page.keyboard.press('Enter');
    assert.deepEqual(await ended(page), endedPage);
    assert.deepEqual(await facesOf(page, '.ended, .ended *'), ['Biocompat Sans']);
    await screenshot(page, 'ended');
  });

  await t.check('a new start opens the form with the default dates', async () => {
    await page.keyboard.press('Enter');
    await waitForState(page, 'ready');
    assert.equal((await control(page, 'Edit1')).text, '08');
    assert.equal((await control(page, 'Button1')).focused, true);
  });

  await t.check('a click on the exit button ends it, also with a verdict showing', async () => {
    await page.keyboard.press('Enter');
    await page.click('#BitBtn1');
    assert.deepEqual(await ended(page), endedPage);
  });

  await t.check('the close box ends it the same way', async () => {
    await page.click('.ended-again');
    await waitForState(page, 'ready');
    await page.click('.close-box');
    assert.deepEqual(await ended(page), endedPage);
  });

  await t.check('nothing asked on ending, nor on leaving the page', async () => {
    await page.reload({waitUntil: 'load'});
    await waitForState(page, 'ready');
    assert.deepEqual(questions, []);
  });
});
