'use strict';
// The form's keyboard: Tab and Shift+Tab through the designed tab order, wrapping at the ends,
// entering a field selecting its text; Space clicks the focused button; Enter in a field and
// Escape anywhere click nothing.
const {assert, run, control, focusedName, box, setField} = require('./harness.cjs');

const tabOrder = ['Button1', 'Edit1', 'Edit2', 'Edit3', 'Edit5', 'Edit6', 'Edit7', 'BitBtn1'];

run(async (t) => {
  const page = t.use(await t.open());

  await t.check('Tab visits the tab stops in tab order and wraps to the start button', async () => {
    const visited = [await focusedName(page)];
    for (let i = 0; i < tabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await focusedName(page));
    }
    assert.deepEqual(visited, [...tabOrder, 'Button1']);
  });

  await t.check('Shift+Tab goes the other way', async () => {
    const visited = [];
    await page.keyboard.down('Shift');
    for (let i = 0; i < tabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      visited.push(await focusedName(page));
    }
    await page.keyboard.up('Shift');
    assert.deepEqual(visited, [...tabOrder.slice(1).reverse(), 'Button1']);
  });

  await t.check('entering a field with Tab selects its whole text', async () => {
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    const selection = await page.evaluate(() => {
      const field = document.activeElement;
      return [field.id, field.selectionStart, field.selectionEnd];
    });
    assert.deepEqual(selection, ['Edit3', 0, 4]);
  });

  await t.check('Enter in a field and Escape click nothing', async () => {
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    await page.focus('#Button1');
    await page.keyboard.press('Escape');
    assert.equal(await box(page), null);
    assert.equal((await control(page, 'Label1')).shown, false);
    assert.equal((await control(page, 'StaticText2')).shown, false);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.state), 'ready');
  });

  // Held, a key repeats: the start button runs once however long it is held, as on the
  // desktops. With an error in a field each run would open a box.
  for (const key of ['Enter', 'Space']) {
    await t.check(`a held ${key} runs the start button once`, async () => {
      await setField(page, 'Edit1', '8 ');
      await page.focus('#Button1');
      await page.evaluate(() => {
        window.boxesOpened = 0;
        window.boxWatch = window.boxWatch || new MutationObserver((changes) => {
          for (const change of changes) {
            window.boxesOpened += [...change.addedNodes].filter((n) => n.tagName == 'DIALOG').length;
          }
        });
        window.boxWatch.observe(document.body, {childList: true});
      });
      for (let i = 0; i < 10; ++i) await page.keyboard.down(key);
      await page.keyboard.up(key);
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
      assert.equal(await page.evaluate(() => window.boxesOpened), 1);
      if (await box(page)) await page.keyboard.press('Escape');
      assert.equal(await box(page), null);
      await setField(page, 'Edit1', '08');
      await page.focus('#Button1');
    });
  }

  await t.check('Space clicks the focused start button', async () => {
    await page.keyboard.press('Space');
    assert.equal((await control(page, 'Label1')).text, '   T1/4  T2/4');
    assert.equal((await control(page, 'Label1')).shown, true);
  });
});
