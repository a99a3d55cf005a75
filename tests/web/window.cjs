'use strict';
// The page as it opens: every control at its designed place and size in the client area, the
// designed texts, the default dates, no result area, the start button focused; the frame's
// size; the tab's title and the form's caption. Screenshot: window.png.
const {assert, run, control, focusedName, screenshot, facesOf} = require('./harness.cjs');

// Name, left, top, width, height; null for a size that follows the text.
const designed = [
  ['Label2', 48, 32, null, null],
  ['Label3', 40, 152, 129, 25],
  ['Label4', 40, 194, 129, 25],
  ['Label6', 296, 120, 50, 20],
  ['Label7', 192, 120, 50, 20],
  ['Label8', 392, 120, 50, 20],
  ['Label9', 616, 9, 180, 16],
  ['Label11', 616, 25, 180, 16],
  ['Label12', 616, 41, 180, 16],
  ['Label13', 616, 56, 180, 16],
  ['Label14', 616, 72, 180, 16],
  ['Label15', 616, 88, 180, 16],
  ['Button1', 480, 144, 129, 49],
  ['Edit1', 192, 153, 50, 21],
  ['Edit2', 296, 153, 50, 28],
  ['Edit3', 392, 153, 50, 28],
  ['Edit5', 192, 194, 50, 28],
  ['Edit6', 296, 194, 50, 28],
  ['Edit7', 392, 194, 50, 28],
  ['BitBtn1', 0, 312, 83, 33],
];

const texts = {
  Label2: 'Совместимость партнеров по космобиоритмам',
  Label3: 'Партнер № 1',
  Label4: 'Партнер № 2',
  Label6: 'Месяц',
  Label7: 'Число',
  Label8: 'Год',
  // Т before 1, 2 and 3 is Cyrillic, T before 4, 5 and 6 Latin.
  Label9: '  цикл \u04221= 23.69 дня ',
  Label11: '  цикл \u04222= 28.43 дня',
  Label12: '  цикл \u04223 = 33.16 дня',
  Label13: '  цикл T4 =\u04221/4 ',
  Label14: '  цикл T5 =\u04222/4 ',
  Label15: '  цикл T6 = \u04223/4 ',
  Button1: 'Запуск расчета',
  BitBtn1: 'Выход',
  Edit1: '08',
  Edit2: '02',
  Edit3: '1955',
  Edit5: '22',
  Edit6: '11',
  Edit7: '1959',
};

run(async (t) => {
  const page = t.use(await t.open());

  await t.check('every control at its designed place and size', async () => {
    for (const [name, left, top, width, height] of designed) {
      const box = await control(page, name);
      assert.ok(box, `${name} is missing`);
      assert.deepEqual([box.left, box.top], [left, top], `${name}'s place`);
      if (width !== null) assert.deepEqual([box.width, box.height], [width, height], `${name}'s size`);
    }
  });

  await t.check('the title takes the size of its text, one line of the 24-pixel font', async () => {
    const title = await control(page, 'Label2');
    assert.ok(title.width > 450 && title.width < 620, `width ${title.width}`);
    assert.ok(title.height >= 26 && title.height <= 30, `height ${title.height}`);
  });

  await t.check('the designed texts and the default dates, blanks and letters exact', async () => {
    for (const [name, text] of Object.entries(texts)) {
      assert.equal((await control(page, name)).text, text, name);
    }
  });

  await t.check('the result area is hidden, the start button enabled and focused', async () => {
    for (const name of ['StaticText1', 'StaticText2', 'Label1']) {
      assert.equal((await control(page, name)).shown, false, `${name} shows`);
    }
    const start = await control(page, 'Button1');
    assert.ok(start.enabled && start.focused, JSON.stringify(start));
    assert.equal(await focusedName(page), 'Button1');
  });

  await t.check('the frame is 845 by 380 with the caption; the tab shows the title', async () => {
    const frame = await page.evaluate(() => {
      const rect = document.querySelector('.frame').getBoundingClientRect();
      return {width: rect.width, height: rect.height,
              caption: document.querySelector('.caption').textContent, title: document.title};
    });
    assert.deepEqual(frame, {width: 845, height: 380, caption: 'Совместимость', title: 'biocompat'});
  });

  await t.check('the fonts are the served face alone, at the designed pixel heights', async () => {
    const fonts = await page.evaluate(() => ({
      loaded: document.fonts.check('16px "Biocompat Sans"'),
      title: getComputedStyle(document.getElementById('Label2')).fontSize,
      field: getComputedStyle(document.getElementById('Edit1')).fontSize,
      legend: getComputedStyle(document.getElementById('Label9')).fontSize,
    }));
    assert.deepEqual(fonts, {loaded: true, title: '24px', field: '16px', legend: '13px'});
    // The served face is a cut: every character of the window's own texts must be in it.
    assert.deepEqual(await facesOf(page, '.frame, .frame *'), ['Biocompat Sans']);
  });

  await t.check('the exit button shows its glyph left of its caption', async () => {
    const glyph = await page.evaluate(async () => {
      const button = document.getElementById('BitBtn1');
      const shown = button.querySelector('.glyph');
      const caption = button.querySelector('.button-caption');
      if (!shown) return null;
      // The page's picture of the program's glyph (prerender.cjs).
      const picture = new Image();
      picture.src = getComputedStyle(shown).backgroundImage.replace(/^url\("(.*)"\)$/, '$1');
      await picture.decode();
      const canvas = document.createElement('canvas');
      [canvas.width, canvas.height] = [picture.width, picture.height];
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      let green = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        if (pixels[i + 3] > 0 && pixels[i + 1] > 150 && pixels[i] < 100) green += 1;
      }
      const outer = button.getBoundingClientRect();
      const drawn = shown.getBoundingClientRect();
      return {width: drawn.width, corner: [drawn.left - outer.left, drawn.top - outer.top],
              gap: caption.getBoundingClientRect().left - drawn.right, green};
    });
    assert.ok(glyph, 'no glyph');
    assert.equal(glyph.width, 18);
    // From the button's outer corner, as the layer's face puts it on every platform.
    assert.deepEqual(glyph.corner, [6, 7]);
    assert.equal(Math.round(glyph.gap), 4);
    assert.ok(glyph.green > 10, `only ${glyph.green} green pixels`);
  });

  await t.check('screenshot', async () => {
    await screenshot(page, 'window');
  });
});
