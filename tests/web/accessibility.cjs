'use strict';
// What a screen reader gets, from Chromium's own accessibility tree (the DevTools protocol's
// Accessibility domain): the form as a named landmark, each field named by its row and column,
// the buttons by their captions, the verdict announced once per run by a live region, the boxes
// as modal dialogs named by their caption and described by their text; and axe-core's
// rules on the form, with a verdict, with each box and once ended. The one finding let pass is
// the designed colour of the result area, pure red on silver (2.2:1, below the 3:1 that axe asks
// for text of 24 pixels): the window keeps its designed colours.
const fs = require('node:fs');
const {assert, run, control, setField, typeInto, waitForState} = require('./harness.cjs');

const fieldNames = {
  Edit1: 'Партнер № 1, Число',
  Edit2: 'Партнер № 1, Месяц',
  Edit3: 'Партнер № 1, Год',
  Edit5: 'Партнер № 2, Число',
  Edit6: 'Партнер № 2, Месяц',
  Edit7: 'Партнер № 2, Год',
};

async function tree(page) {
  const client = await page.createCDPSession();
  const {nodes} = await client.send('Accessibility.getFullAXTree');
  await client.detach();
  const property = (node, name) => {
    const found = (node.properties || []).find((p) => p.name === name);
    return found ? found.value.value : undefined;
  };
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role && node.role.value,
    name: node.name && node.name.value,
    description: node.description && node.description.value,
    live: property(node, 'live'),
    modal: property(node, 'modal'),
    focused: property(node, 'focused'),
    id: node.backendDOMNodeId,
  }));
}

const designedRedOnSilver = ['#StaticText1', '#StaticText2', '#Label1'];

// axe-core's violations, but for the contrast of the result area's designed colours.
async function axe(page) {
  const source = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(source);
  const result = await page.evaluate(() => axe.run(document, {resultTypes: ['violations']}));
  return result.violations.map((violation) => {
    const nodes = violation.nodes.map((node) => node.target.join(' '));
    const kept = violation.id === 'color-contrast'
                     ? nodes.filter((node) => !designedRedOnSilver.includes(node))
                     : nodes;
    return kept.length ? `${violation.id}: ${kept.join(', ')}` : null;
  }).filter((violation) => violation !== null);
}

// What the live region has said since the page opened.
function announcements(page) {
  return page.evaluate(() => window.heard.slice());
}

run(async (t) => {
  const page = t.use(await t.open());
  await page.evaluate(() => {
    window.heard = [];
    new MutationObserver(() => {
      const region = document.querySelector('[role=status]');
      if (region && region.textContent) window.heard.push(region.textContent);
    }).observe(document.querySelector('[role=status]'), {childList: true, subtree: true});
  });

  await t.check('the form is a landmark named by its caption; fields and buttons are named',
                async () => {
    const nodes = await tree(page);
    assert.ok(nodes.some((n) => n.role === 'main' && n.name === 'Совместимость'), 'no main landmark');
    const fields = nodes.filter((n) => n.role === 'textbox').map((n) => n.name);
    assert.deepEqual(fields, Object.values(fieldNames));
    const buttons = nodes.filter((n) => n.role === 'button').map((n) => n.name);
    // The frame's close box is the pointer's, as a desktop window's is.
    assert.deepEqual(buttons, ['Запуск расчета', 'Выход']);
    const focused = nodes.find((n) => n.focused && n.role !== 'RootWebArea');
    assert.equal(focused && focused.name, 'Запуск расчета');
    assert.ok(!nodes.some((n) => n.role === 'status'), 'an empty status region is read');
  });

  await t.check('axe-core: no violation on the form as it opens', async () => {
    assert.deepEqual(await axe(page), []);
  });

  await t.check('the verdict is announced once per run, the same verdict again too', async () => {
    await page.keyboard.press('Enter');
    // As the browser gives it to screen readers: the same words as on the desktops.
    const announced = 'Ваши биоритмы гармоничны по : T1/4  T2/4';
    assert.ok((await tree(page)).some((n) => n.role === 'StaticText' && n.name === announced),
              'the announced words are not in the accessibility tree');
    await page.keyboard.press('Enter');
    await setField(page, 'Edit5', '09');
    await setField(page, 'Edit6', '02');
    await setField(page, 'Edit7', '1955');
    await page.click('#Button1');
    // The heading and the result line, each without the spaces that only place it on screen.
    assert.deepEqual(await announcements(page), [
      'Ваши биоритмы гармоничны по : T1/4  T2/4',
      'Ваши биоритмы гармоничны по : T1/4  T2/4',
      'Ваши биоритмы не гармоничны ни по одному из циклов',
    ]);
    assert.ok((await tree(page)).some((n) => n.role === 'status' && n.live === 'polite'),
              'no live region');
  });

  await t.check('a run that fails leaves no verdict in the live region', async () => {
    await setField(page, 'Edit5', '08');
    await page.click('#Button1');
    assert.ok(await page.evaluate(() => document.querySelector('[role=status]').textContent));
    await setField(page, 'Edit1', '8 ');
    await page.click('#Button1');
    assert.equal(await page.evaluate(() => document.querySelector('[role=status]').textContent),
                 '');
    await page.keyboard.press('Enter');
    await setField(page, 'Edit1', '08');
  });

  await t.check('axe-core: no violation with either verdict showing', async () => {
    assert.deepEqual(await axe(page), []);
    await setField(page, 'Edit5', '08');
    await page.click('#Button1');
    assert.equal((await control(page, 'Label1')).shown, true);
    assert.deepEqual(await axe(page), []);
  });

  await t.check('the error box is a modal dialog, its caption and text read', async () => {
    const heardBefore = (await announcements(page)).length;
    await typeInto(page, 'Edit1', '8 ');
    await page.click('#Button1');
    const nodes = await tree(page);
    const dialog = nodes.find((n) => n.role === 'dialog');
    assert.ok(dialog, 'no dialog');
    assert.deepEqual([dialog.name, dialog.description, dialog.modal],
                     ['biocompat', '\'8 \' is not a valid integer value.', true]);
    const focused = nodes.find((n) => n.focused && n.role !== 'RootWebArea');
    assert.equal(focused && focused.name, 'OK');
    // The form stays in the readers' tree, so that they follow the focus into the box and
    // back; the box says it is modal, and the page takes no input behind it (boxes.cjs).
    assert.equal((await control(page, 'Label1')).shown, false);
    assert.equal((await announcements(page)).length, heardBefore,
                 'an error was announced as a verdict');
  });

  await t.check('axe-core: no violation with the error box open', async () => {
    assert.deepEqual(await axe(page), []);
    await page.keyboard.press('Enter');
  });

  await t.check('the reminder is a modal dialog too', async () => {
    await setField(page, 'Edit2', '');
    const dialog = (await tree(page)).find((n) => n.role === 'dialog');
    assert.deepEqual([dialog && dialog.name, dialog && dialog.description],
                     ['biocompat', 'Сначала введите данные']);
    assert.deepEqual(await axe(page), []);
    await page.keyboard.press('Enter');
  });

  await t.check('axe-core: no violation once the program has ended', async () => {
    await page.click('#BitBtn1');
    await waitForState(page, 'ended');
    assert.deepEqual(await axe(page), []);
  });
});
