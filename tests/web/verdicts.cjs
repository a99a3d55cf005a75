'use strict';
// Runs from the keyboard and their verdicts: Enter on the focused start button with the default
// dates, then dates a day apart (no harmony), then equal dates (all six cycles); the result line
// keeps its left edge as it takes the size of its text. Screenshots: default-verdict.png,
// no-harmony.png.
const {assert, run, control, setField, screenshot} = require('./harness.cjs');

async function resultArea(page) {
  const [heading, message, line] = await Promise.all(
      ['StaticText1', 'StaticText2', 'Label1'].map((name) => control(page, name)));
  return {heading: heading.shown, message: message.shown, line: line.shown ? line.text : null,
          lineBox: line};
}

run(async (t) => {
  const page = t.use(await t.open());

  await t.check('Enter right after opening: cycles 4 and 5 in harmony', async () => {
    await page.keyboard.press('Enter');
    const area = await resultArea(page);
    assert.deepEqual([area.heading, area.message, area.line], [true, false, '   T1/4  T2/4']);
    const heading = await control(page, 'StaticText1');
    assert.deepEqual([heading.left, heading.top], [128, 272]);
    assert.deepEqual([area.lineBox.left, area.lineBox.top], [536, 272]);
    await screenshot(page, 'default-verdict');
  });

  await t.check('9.2.1955 against 8.2.1955, a day apart: the no-harmony message alone', async () => {
    await setField(page, 'Edit5', '09');
    await setField(page, 'Edit6', '02');
    await setField(page, 'Edit7', '1955');
    await page.click('#Button1');
    const area = await resultArea(page);
    assert.deepEqual([area.heading, area.message, area.line], [false, true, null]);
    const message = await control(page, 'StaticText2');
    assert.deepEqual([message.left, message.top], [136, 272]);
    await screenshot(page, 'no-harmony');
  });

  await t.check('equal dates: all six cycles, the result line wider, its left edge kept', async () => {
    const before = (await control(page, 'Label1')).width;
    await setField(page, 'Edit5', '08');
    await page.click('#Button1');
    const area = await resultArea(page);
    assert.deepEqual([area.heading, area.message, area.line],
                     [true, false, '  T1  T2  T3  T1/4  T2/4  T3/4']);
    assert.equal(area.lineBox.left, 536);
    assert.ok(area.lineBox.width > before, `${area.lineBox.width} not wider than ${before}`);
  });

  await t.check('accepted forms convert alike: " 8", "+8", "$8", "0x8"', async () => {
    await setField(page, 'Edit5', '22');
    await setField(page, 'Edit6', '11');
    await setField(page, 'Edit7', '1959');
    for (const form of [' 8', '+8', '$8', '0x8']) {
      await setField(page, 'Edit1', form);
      await page.click('#Button1');
      assert.equal((await resultArea(page)).line, '   T1/4  T2/4', form);
    }
  });
});
