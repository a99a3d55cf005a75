'use strict';
// The boxes, modal in the page: the error box for "8 " with its exact text, caption and stop
// icon, closed by Enter, Space or Escape, the focus back where it was; the reminder for an
// emptied day field, once per change that leaves it empty; keys typed ahead into and past a
// box, handled in order; a 100,000-character paste kept whole, its box within the viewport;
// a right-to-left field text kept between isolates; field texts in scripts that the served face
// lacks, drawn in the next face of the list and measured in it alike. Screenshots:
// error-box.png, reminder-box.png, long-text-box.png, bidi-box.png, fallback-*-box.png.
const {assert, run, control, focusedName, box, paste, typeInto, setField, screenshot, facesOf, FSI,
       PDI} = require('./harness.cjs');

// The field's text stands between direction isolates only where it could reorder the wording.
const errorText = (field) => `'${field}' is not a valid integer value.`;
const isolatedErrorText = (field) => `'${FSI}${field}${PDI}' is not a valid integer value.`;

// Where characters of the open box's text stand from the left, each given by its offsets.
function lefts(page, spans) {
  return page.evaluate((wanted) => {
    const text = document.querySelector('dialog.box:not([data-closed]) .box-text').firstChild;
    const left = ([from, to]) => {
      const range = document.createRange();
      range.setStart(text, from < 0 ? text.data.length + from : from);
      range.setEnd(text, to <= 0 ? text.data.length + to : to);
      return range.getBoundingClientRect().left;
    };
    const found = {};
    for (const [name, span] of Object.entries(wanted)) {
      found[name] = left(typeof span[0] === 'string' ? [text.data.indexOf(span[0]) + span[1],
                                                       text.data.indexOf(span[0]) + span[2]] : span);
    }
    found.lines = text.data.split('\n').length;
    return found;
  }, spans);
}

// Each line of the open box's text as the program broke it: the rows the page drew it in, and
// its width as drawn and as the page's canvas measures it in the text's font.
function boxLines(page) {
  return page.evaluate(() => {
    const element = document.querySelector('dialog.box .box-text');
    const text = element.firstChild;
    const context = document.createElement('canvas').getContext('2d');
    context.font = getComputedStyle(element).font;
    const lines = [];
    let start = 0;
    for (const line of text.data.split('\n')) {
      // A space that ends a line hangs past the box's edge; it is measured by neither.
      const shown = line.trimEnd();
      const range = document.createRange();
      range.setStart(text, start);
      range.setEnd(text, start + shown.length);
      lines.push({rows: new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size,
                  drawn: range.getBoundingClientRect().width,
                  measured: context.measureText(shown).width});
      start += line.length + 1;
    }
    return lines;
  });
}

run(async (t) => {
  const page = t.use(await t.open());

  await t.check('"8 " after a verdict: the error box, the result area emptied', async () => {
    await page.keyboard.press('Enter');
    assert.equal((await control(page, 'Label1')).shown, true);
    await typeInto(page, 'Edit1', '8 ');
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    const shown = await box(page);
    assert.deepEqual(shown, {count: 1, open: true, caption: 'biocompat', text: errorText('8 '),
                             stopIcon: true, okFocused: true, role: 'dialog', inViewport: true,
                             textScrolls: false});
    for (const name of ['StaticText1', 'StaticText2', 'Label1']) {
      assert.equal((await control(page, name)).shown, false, `${name} shows`);
    }
    assert.deepEqual(await facesOf(page, 'dialog.box, dialog.box *'), ['Biocompat Sans']);
    await screenshot(page, 'error-box');
  });

  await t.check('the form takes no input while a box is open', async () => {
    await page.mouse.click(200, 230);
    await page.keyboard.type('z');
    await page.keyboard.press('Tab');
    assert.equal(await focusedName(page), 'box');
    assert.equal((await control(page, 'Edit5')).text, '22');
    assert.equal((await box(page)).okFocused, true);
  });

  // The box is open; each key closes it, and the start button opens the next one.
  for (const key of ['Enter', 'Space', 'Escape']) {
    await t.check(`${key} closes it and the start button has the focus again`, async () => {
      if (!(await box(page))) await page.keyboard.press('Enter');
      assert.ok(await box(page));
      await page.keyboard.press(key);
      assert.equal(await box(page), null);
      assert.equal(await focusedName(page), 'Button1');
    });
  }

  await t.check('emptying the day field: the reminder, no icon, the field stays empty', async () => {
    await setField(page, 'Edit1', '');
    const shown = await box(page);
    assert.deepEqual([shown.count, shown.caption, shown.text, shown.stopIcon, shown.okFocused],
                     [1, 'biocompat', 'Сначала введите данные', false, true]);
    await screenshot(page, 'reminder-box');
    await page.keyboard.press('Enter');
    assert.equal(await box(page), null);
    assert.equal(await focusedName(page), 'Edit1');
    assert.equal((await control(page, 'Edit1')).text, '');
    assert.equal((await control(page, 'Button1')).enabled, true);
  });

  await t.check('one reminder for each change that leaves it empty, none for Backspace in it',
                async () => {
    await page.keyboard.press('Backspace');
    assert.equal(await box(page), null);
    await page.keyboard.type('5');
    assert.equal(await box(page), null);
    await page.keyboard.press('Backspace');
    assert.equal((await box(page)).text, 'Сначала введите данные');
    await page.keyboard.press('Escape');
    assert.equal(await box(page), null);
  });

  await t.check('keys typed ahead go to the box, then to the form, in order', async () => {
    // Focus on the empty Edit1: "7" empties nothing; Backspace brings up the reminder, "3" goes
    // to the box, Enter closes it, "4" goes into the field again.
    await Promise.all(['7', 'Backspace', '3', 'Enter', '4'].map((key) => page.keyboard.press(key)));
    assert.equal(await box(page), null);
    assert.equal((await control(page, 'Edit1')).text, '4');
    // Past the error box: Enter on the start button, Enter on the box, Tab to the day field.
    await setField(page, 'Edit1', '8 ');
    await page.focus('#Button1');
    await Promise.all(['Enter', 'Enter', 'Tab'].map((key) => page.keyboard.press(key)));
    assert.equal(await box(page), null);
    assert.equal(await focusedName(page), 'Edit1');
    await setField(page, 'Edit1', '08');
  });

  await t.check('a 100,000-character paste is kept whole; its box fits the viewport', async () => {
    const long = '1'.repeat(50000) + 'x'.repeat(50000);
    await paste(page, 'Edit3', long);
    assert.equal((await control(page, 'Edit3')).text.length, 100000);
    await page.click('#Button1');
    const shown = await box(page);
    // As on the desktop: the field's text shortened in its middle, the wording whole.
    const lines = shown.text.split('\n');
    const joined = lines.join('');
    assert.match(joined, /^'1+\u2026x+' is not a valid integer value\.$/);
    assert.ok(joined.length < 5000, `${joined.length} characters shown`);
    assert.ok(lines.length > 3, 'not broken into lines');
    assert.ok(shown.inViewport, 'the box reaches past the viewport');
    assert.ok(!shown.textScrolls, 'the text does not fit the box');
    await screenshot(page, 'long-text-box');
    await page.keyboard.press('Enter');
    assert.equal((await control(page, 'Edit3')).text, long);
    await setField(page, 'Edit3', '1955');
  });

  await t.check('a right-to-left field text stays between isolates', async () => {
    const hebrew = '\u05e9\u05dc\u05d5\u05dd 8';
    await paste(page, 'Edit7', hebrew);
    await page.click('#Button1');
    assert.equal((await box(page)).text, isolatedErrorText(hebrew));
    // Read left to right: the opening quote, then the field's text, then the wording.
    const order = await lefts(page, {quote: [0, 1], field: [2, 3], wording: [' is not', 1, 3]});
    assert.ok(order.quote < order.field && order.field < order.wording, JSON.stringify(order));
    await screenshot(page, 'bidi-box');
    await page.keyboard.press('Enter');
  });

  await t.check('a right-to-left text over several lines leaves the wording in order', async () => {
    await paste(page, 'Edit7', '\u05e9\u05dc\u05d5\u05dd '.repeat(80) + '8');
    await page.click('#Button1');
    const order = await lefts(page, {closingQuote: ["' is not", 0, 1],
                                     wording: ["' is not", 2, 4], end: [-1, 0]});
    assert.ok(order.lines > 1, 'one line only');
    assert.ok(order.closingQuote < order.wording && order.wording < order.end, JSON.stringify(order));
    await screenshot(page, 'bidi-lines-box');
    await page.keyboard.press('Enter');
  });

  // Short and over several lines; Arabic, being right-to-left, between isolates.
  const scripts = [
    {name: 'accented', word: 'Cr\u00e8me br\u00fbl\u00e9e ', isolated: false},
    {name: 'greek', word: '\u0393\u03b5\u03b9\u03ac \u03c3\u03bf\u03c5 ', isolated: false},
    {name: 'arabic', word: '\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 ', isolated: true},
    {name: 'chinese', word: '\u4f60\u597d\u4e16\u754c', isolated: false},
    {name: 'emoji', word: '\u{1f600}\u{1f602} ', isolated: false},
  ];
  for (const {name, word, isolated} of scripts) {
    for (const repeats of [1, 40]) {
      const length = repeats === 1 ? 'short' : 'over several lines';
      await t.check(`${name} field text, ${length}: quoted whole, each line measured as drawn`,
                    async () => {
        const field = word.repeat(repeats) + '8';
        await paste(page, 'Edit7', field);
        await page.click('#Button1');
        const shown = await box(page);
        if (repeats === 1) {
          assert.equal(shown.text, isolated ? isolatedErrorText(field) : errorText(field));
        } else {
          // Broken into lines, each isolate closed at a line's end and opened on the next.
          assert.equal(shown.text.replace(/[\n\u2068\u2069]/g, ''), errorText(field));
        }
        assert.ok(shown.inViewport && !shown.textScrolls, JSON.stringify(shown));
        const lines = await boxLines(page);
        assert.equal(lines.length > 1, repeats > 1, `${lines.length} lines`);
        for (const line of lines) {
          assert.equal(line.rows, 1, `a line broken again by the page: ${JSON.stringify(lines)}`);
          assert.ok(Math.abs(line.drawn - line.measured) < 1, JSON.stringify(line));
        }
        // Not the served face alone: the next one of the list drew what it lacks.
        assert.ok((await facesOf(page, 'dialog.box .box-text')).length > 1, 'no fallback face');
        if (repeats > 1) await screenshot(page, `fallback-${name}-box`);
        await page.keyboard.press('Enter');
      });
    }
  }
});
