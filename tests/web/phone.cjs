'use strict';
// The form on a phone, upright and on its side: the controls in one column in reading order,
// the dates' table under its column headings, text of at least 16 CSS pixels, targets of at
// least 44 by 44, no sideways scrolling; the start button tapped gives a verdict in view, and
// both boxes show whole and close with a tap. Wide enough, the page is the designed window,
// also after turning.
// Screenshots: phone-<width>x<height>[-harmony|-no-harmony|-error-box|-reminder].png.
const {assert, run, control, box, screenshot, waitForState} = require('./harness.cjs');

const phones = [
  {width: 360, height: 640, deviceScaleFactor: 2},
  {width: 640, height: 360, deviceScaleFactor: 2},
  {width: 390, height: 844, deviceScaleFactor: 3},
  {width: 844, height: 390, deviceScaleFactor: 3},
  // A small phone on its side, where the verdict comes below the screen's edge.
  {width: 568, height: 320, deviceScaleFactor: 2},
];

// The column from top to bottom; a row's controls from left to right.
const column = [
  ['Label2'],
  ['Label7', 'Label6', 'Label8'],
  ['Label3', 'Edit1', 'Edit2', 'Edit3'],
  ['Label4', 'Edit5', 'Edit6', 'Edit7'],
  ['Button1'],
  ['Label9'], ['Label11'], ['Label12'], ['Label13'], ['Label14'], ['Label15'],
  ['BitBtn1'],
];

async function openPhone(t, viewport) {
  const page = t.use(await t.browser.newPage());
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
    viewport: {...viewport, isMobile: true, hasTouch: true},
  });
  await page.goto(t.address, {waitUntil: 'load'});
  await waitForState(page, 'ready');
  return page;
}

// Boxes in the viewport's CSS pixels.
function boxesOf(page, names) {
  return page.evaluate((ids) => ids.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return {id, left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  }), names);
}

// Every visible text of the page (its own text nodes) with its size, and every target.
function textsAndTargets(page) {
  return page.evaluate(() => {
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || element.closest('.announcer') ||
          element.getClientRects().length === 0) {
        continue;
      }
      texts.push({text: node.textContent.trim().slice(0, 20),
                  size: parseFloat(getComputedStyle(element).fontSize)});
    }
    for (const field of document.querySelectorAll('input')) {
      if (field.getClientRects().length) {
        texts.push({text: field.id, size: parseFloat(getComputedStyle(field).fontSize)});
      }
    }
    const targets = [...document.querySelectorAll('button, input')]
        .filter((node) => node.getClientRects().length)
        .map((node) => {
          const r = node.getBoundingClientRect();
          return {target: node.id || node.className, width: r.width, height: r.height};
        });
    return texts.length ? {texts, targets} : null;
  });
}

function assertTextsAndTargets(found, where) {
  assert.ok(found, `${where}: no text`);
  const small = found.texts.filter((t) => t.size < 16);
  assert.deepEqual(small, [], `${where}: text under 16 px`);
  const tiny = found.targets.filter((t) => t.width < 44 || t.height < 44);
  assert.deepEqual(tiny, [], `${where}: targets under 44 by 44`);
}

// A tap in the middle of the element, scrolled to first as a user would.
async function tap(page, selector) {
  const r = await page.$eval(selector, (node) => {
    node.scrollIntoView({block: 'nearest'});
    const rect = node.getBoundingClientRect();
    return {x: rect.left + rect.width / 2, y: rect.top + rect.height / 2};
  });
  await page.touchscreen.tap(r.x, r.y);
}

// A verdict's controls whole in the viewport, the page never scrolled sideways.
async function assertInView(page, names) {
  const view = await page.evaluate(() => ({
    width: innerWidth, height: innerHeight, scrollX,
    scrollWidth: document.documentElement.scrollWidth,
  }));
  for (const b of await boxesOf(page, names)) {
    assert.ok(b.top >= 0 && b.bottom <= view.height && b.left >= 0 && b.right <= view.width,
              `${b.id} at ${JSON.stringify(b)} outside ${view.width}x${view.height}`);
  }
  assert.equal(view.scrollX, 0);
  assert.ok(view.scrollWidth <= view.width, `scrolls sideways: ${view.scrollWidth}`);
}

// Types into a field entered with a tap, over its whole text.
async function typeByTouch(page, name, text) {
  await tap(page, `#${name}`);
  await page.evaluate((id) => document.getElementById(id).select(), name);
  if (text === '') {
    await page.keyboard.press('Backspace');
  } else {
    await page.keyboard.type(text);
  }
}

async function resultShown(page) {
  return page.evaluate(() => ['StaticText1', 'Label1', 'StaticText2'].map((id) => {
    const node = document.getElementById(id);
    return node.hidden ? null : node.textContent;
  }));
}

run(async (t) => {
  for (const viewport of phones) {
    const where = `${viewport.width}x${viewport.height}`;
    let page;

    await t.check(`${where}: one column in reading order, the dates under their headings`,
                  async () => {
      page = await openPhone(t, viewport);
      const state = await page.evaluate(() => ({
        narrow: document.documentElement.classList.contains('narrow'),
        scale: visualViewport.scale,
        scrollWidth: document.documentElement.scrollWidth,
        width: innerWidth,
      }));
      assert.deepEqual(state, {narrow: true, scale: 1, scrollWidth: viewport.width,
                               width: viewport.width});
      const rows = [];
      for (const names of column) rows.push(await boxesOf(page, names));
      for (let r = 0; r < rows.length; ++r) {
        const row = rows[r];
        for (let i = 1; i < row.length; ++i) {
          assert.ok(row[i].left >= row[i - 1].right, `${row[i].id} not right of ${row[i - 1].id}`);
          assert.ok(row[i].top < row[i - 1].bottom && row[i - 1].top < row[i].bottom,
                    `${row[i].id} not level with ${row[i - 1].id}`);
        }
        if (r > 0) {
          const above = Math.max(...rows[r - 1].map((b) => b.bottom));
          assert.ok(Math.min(...row.map((b) => b.top)) >= above - 0.5,
                    `${row[0].id} not below ${rows[r - 1][0].id}`);
        }
        for (const b of row) {
          assert.ok(b.left >= 0 && b.right <= viewport.width, `${b.id} off the screen's width`);
        }
      }
      // Each field exactly under its column's heading.
      for (const r of [2, 3]) {
        for (let c = 1; c <= 3; ++c) {
          const [heading, field] = [rows[1][c - 1], rows[r][c]];
          assert.deepEqual([field.left, field.right], [heading.left, heading.right],
                           `${field.id} under ${heading.id}`);
        }
      }
      await screenshot(page, `phone-${where}`);
    });

    await t.check(`${where}: text of 16 px and more, targets of 44 by 44 and more`, async () => {
      assertTextsAndTargets(await textsAndTargets(page), where);
    });

    await t.check(`${where}: a tap on the start button, the verdict in view`, async () => {
      // The button at the screen's lower edge, as after filling in the fields above it.
      await page.$eval('#Button1', (node) => node.scrollIntoView({block: 'end'}));
      await tap(page, '#Button1');
      assert.deepEqual(await resultShown(page),
                       ['Ваши биоритмы гармоничны по : ', '   T1/4  T2/4', null]);
      await assertInView(page, ['StaticText1', 'Label1']);
      await screenshot(page, `phone-${where}-harmony`);
      await page.evaluate(() => scrollTo(0, 0));
      // 9.2.1955 against 8.2.1955: a day apart, in harmony in no cycle.
      for (const [name, text] of [['Edit5', '09'], ['Edit6', '02'], ['Edit7', '1955']]) {
        await typeByTouch(page, name, text);
      }
      await page.$eval('#Button1', (node) => node.scrollIntoView({block: 'end'}));
      await tap(page, '#Button1');
      assert.deepEqual(await resultShown(page),
                       [null, null, 'Ваши биоритмы не гармоничны ни по одному из циклов']);
      await assertInView(page, ['StaticText2']);
      assertTextsAndTargets(await textsAndTargets(page), `${where} with the verdict`);
      await screenshot(page, `phone-${where}-no-harmony`);
    });

    await t.check(`${where}: the error box whole, its text 16 px; a tap on OK closes it`,
                  async () => {
      await page.evaluate(() => scrollTo(0, 0));
      await typeByTouch(page, 'Edit1', '8 ');
      await tap(page, '#Button1');
      const shown = await box(page);
      assert.ok(shown && shown.open && shown.inViewport, JSON.stringify(shown));
      assert.match(shown.text, /8 /);
      assertTextsAndTargets(await textsAndTargets(page), `${where} with the error box`);
      await screenshot(page, `phone-${where}-error-box`);
      await tap(page, 'dialog.box .box-ok');
      assert.equal(await box(page), null);
    });

    await t.check(`${where}: the reminder box whole; a tap on OK closes it`, async () => {
      await typeByTouch(page, 'Edit2', '');
      const shown = await box(page);
      assert.ok(shown && shown.open && shown.inViewport, JSON.stringify(shown));
      assert.equal(shown.text, 'Сначала введите данные');
      assertTextsAndTargets(await textsAndTargets(page), `${where} with the reminder`);
      await screenshot(page, `phone-${where}-reminder`);
      await tap(page, 'dialog.box .box-ok');
      assert.equal(await box(page), null);
    });

    await t.check(`${where}: a tap on «Выход» ends the program; the new start a finger's size`,
                  async () => {
      await tap(page, '#BitBtn1');
      await waitForState(page, 'ended');
      assertTextsAndTargets(await textsAndTargets(page), `${where} once ended`);
      await page.close();
    });
  }

  await t.check('a pixel narrower than the designed frame with its margin: one column',
                async () => {
    const page = t.use(await t.browser.newPage());
    await page.setViewport({width: 852, height: 480});
    await page.goto(t.address, {waitUntil: 'load'});
    await waitForState(page, 'ready');
    assert.equal(await page.evaluate(() => document.documentElement.classList.contains('narrow')),
                 true);
    await page.close();
  });

  await t.check('a screen made wider, then narrower again, changes the arrangement with it',
                async () => {
    const page = await openPhone(t, phones[0]);
    // The same device, so that the page is not loaded again; the arrangement follows at the
    // next frame.
    const turn = async (size, narrow) => {
      await page.setViewport({...phones[0], ...size, isMobile: true, hasTouch: true});
      await page.waitForFunction(
          (wanted) => document.documentElement.classList.contains('narrow') === wanted,
          {timeout: 5000}, narrow);
      return control(page, 'Edit1');
    };
    const wide = await turn({width: 1280, height: 1024}, false);
    assert.deepEqual([wide.left, wide.top, wide.width, wide.height], [192, 153, 50, 21]);
    const narrow = await turn({width: 360, height: 640}, true);
    assert.ok(narrow.height >= 44, JSON.stringify(narrow));
    await page.close();
  });

  // As wide as the designed frame with its margin, and wider: the window as designed.
  for (const viewport of [{width: 853, height: 480}, {width: 1280, height: 1024}]) {
    await t.check(`${viewport.width}x${viewport.height}: the designed window`, async () => {
      const page = t.use(await t.browser.newPage());
      await page.setViewport(viewport);
      await page.goto(t.address, {waitUntil: 'load'});
      await waitForState(page, 'ready');
      const frame = await page.evaluate(() => {
        const rect = document.querySelector('.frame').getBoundingClientRect();
        return {narrow: document.documentElement.classList.contains('narrow'),
                left: rect.left, top: rect.top, width: rect.width, height: rect.height};
      });
      assert.deepEqual(frame, {narrow: false, left: 4, top: 4, width: 845, height: 380});
      for (const [name, left, top, width, height] of [
        ['Label7', 192, 120, 50, 20], ['Edit1', 192, 153, 50, 21], ['Button1', 480, 144, 129, 49],
        ['Label9', 616, 9, 180, 16], ['BitBtn1', 0, 312, 83, 33]]) {
        const b = await control(page, name);
        assert.deepEqual([b.left, b.top, b.width, b.height], [left, top, width, height], name);
      }
      await page.close();
    });
  }
});
