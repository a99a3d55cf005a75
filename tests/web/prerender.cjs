'use strict';
// The window in the page's first paint: the page's HTML holds the form as the program leaves it
// once started, and the program takes it over without a visible change (the same pixels just
// before and after, no layout shift), at the designed width and arranged for phones; until then
// the form takes no input and is busy for screen readers; without script the window is still
// there and says that it needs JavaScript, and a browser too old for the program says that.
// The program's .wasm is held back to see the page before it runs. Screenshots:
// prerendered-*.png, ready-*.png, not-started-*.png, no-script.png.
const {assert, run, control, focusedName, waitForState, screenshot} = require('./harness.cjs');

const sizes = [
  {name: 'desktop', viewport: {width: 1280, height: 1024, deviceScaleFactor: 1}},
  {name: 'phone', viewport: {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true,
                             hasTouch: true}},
  {name: 'phone-3x', viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                                hasTouch: true}},
];

// A page whose program waits until release() lets its .wasm through, once the page's face is
// there and painted; in a context of its own, which no service worker serves yet.
async function heldPage(browser, address, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const held = [];
  let released = false;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!released && new URL(request.url()).pathname.endsWith('.wasm')) held.push(request);
    else request.continue();
  });
  await page.goto(address, {waitUntil: 'domcontentloaded'});
  await page.evaluate(async () => {
    await document.fonts.load('16px "Biocompat Sans"');
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
  const release = async () => {
    released = true;
    for (const request of held.splice(0)) await request.continue();
    await waitForState(page, 'ready');
    await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(resolve))));
  };
  return {page, release, close: () => context.close()};
}

// The pixels that differ between two screenshots of one size, and where.
async function difference(browser, first, second) {
  if (first.equals(second)) return null;
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (a, b) => {
      const pixels = async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height);
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.width !== y.width || x.height !== y.height) return {sizes: [x.width, y.width]};
      let count = 0;
      const box = {left: Infinity, top: Infinity, right: -1, bottom: -1};
      for (let i = 0; i < x.data.length; i += 4) {
        if (x.data[i] === y.data[i] && x.data[i + 1] === y.data[i + 1] &&
            x.data[i + 2] === y.data[i + 2]) {
          continue;
        }
        ++count;
        const left = (i / 4) % x.width;
        const top = Math.floor(i / 4 / x.width);
        box.left = Math.min(box.left, left);
        box.top = Math.min(box.top, top);
        box.right = Math.max(box.right, left);
        box.bottom = Math.max(box.bottom, top);
      }
      return count === 0 ? null : {count, box};
    }, first.toString('base64'), second.toString('base64'));
  } finally {
    await page.close();
  }
}

function busy(page) {
  return page.evaluate(() => {
    const frame = document.querySelector('#program > .frame');
    return {inert: frame.inert, busy: frame.getAttribute('aria-busy')};
  });
}

run(async (t) => {
  for (const {name, viewport} of sizes) {
    await t.check(`${name}: the same pixels before and after the program takes the page over, ` +
                  'no layout shift, the largest paint before ready', async () => {
      const {page, release, close} = await heldPage(t.browser, t.address, viewport);
      t.use(page);
      await page.evaluate(() => {
        window.shifts = [];
        new PerformanceObserver((list) => window.shifts.push(...list.getEntries()))
            .observe({type: 'layout-shift', buffered: true});
      });
      const before = await page.screenshot();
      await screenshot(page, `prerendered-${name}`);
      assert.deepEqual(await busy(page), {inert: true, busy: 'true'});
      await release();
      const after = await page.screenshot();
      await screenshot(page, `ready-${name}`);
      assert.equal(await difference(t.browser, before, after), null);
      const paints = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list) => {
          const largest = list.getEntries().pop();
          resolve({
            shift: window.shifts.reduce((sum, entry) => sum + entry.value, 0),
            largest: largest.startTime,
            element: largest.element && largest.element.id,
            ready: performance.getEntriesByName('biocompat-ready')[0].startTime,
          });
        }).observe({type: 'largest-contentful-paint', buffered: true});
      }));
      assert.equal(paints.shift, 0);
      assert.ok(paints.largest < paints.ready,
                `the largest paint (${paints.element}) at ${paints.largest} ms, ready at ` +
                `${paints.ready} ms`);
      await close();
    });
  }

  await t.check('keys, clicks and taps before ready do nothing; after it everything works',
                async () => {
    for (const {name, viewport} of sizes.slice(0, 2)) {
      const {page, release, close} = await heldPage(t.browser, t.address, viewport);
      t.use(page);
      if (viewport.hasTouch) {
        await page.tap('#Edit1');
        await page.tap('#Button1');
      } else {
        await page.click('#Edit1');
        await page.keyboard.type('5');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await page.click('#Button1');
        await page.click('#BitBtn1');
      }
      assert.equal(await focusedName(page), null, name);
      assert.equal((await control(page, 'Edit1')).text, '08', name);
      await release();
      assert.deepEqual(await busy(page), {inert: false, busy: null}, name);
      assert.equal((await control(page, 'Edit1')).text, '08', name);
      assert.equal((await control(page, 'Label1')).shown, false, name);
      assert.equal(await focusedName(page), 'Button1', name);
      if (viewport.hasTouch) await page.tap('#Button1');
      else await page.keyboard.press('Enter');
      const verdict = await control(page, 'Label1');
      assert.deepEqual([verdict.shown, verdict.text], [true, '   T1/4  T2/4'], name);
      await close();
    }
  });

  for (const file of ['biocompat.js', 'biocompat.wasm']) {
    await t.check(`a page whose ${file} does not come says that the program did not load`,
                  async () => {
      const context = await t.browser.createBrowserContext();
      const page = t.use(await context.newPage());
      await page.setViewport(sizes[0].viewport);
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (new URL(request.url()).pathname.endsWith(`/${file}`)) request.abort();
        else request.continue();
      });
      await page.goto(t.address, {waitUntil: 'load'});
      await page.waitForSelector('p.not-started', {timeout: 10000});
      const seen = await page.evaluate(() => {
        const notice = document.querySelector('p.not-started');
        return {
          text: notice.textContent,
          role: notice.getAttribute('role'),
          shown: notice.offsetParent !== null,
          state: document.documentElement.dataset.state || null,
        };
      });
      assert.deepEqual(seen, {
        text: 'Программа не загрузилась: проверьте связь с сетью и обновите страницу.',
        role: 'alert',
        shown: true,
        state: null,
      });
      assert.deepEqual(await busy(page), {inert: true, busy: null});
      await screenshot(page, `not-started-${file.replace('.', '-')}`);
      await context.close();
    });
  }

  await t.check('a browser without WebAssembly\'s own exceptions is told that the program ' +
                'cannot run in it, not to check its network', async () => {
    const context = await t.browser.createBrowserContext();
    const page = t.use(await context.newPage());
    await page.setViewport(sizes[0].viewport);
    // Such a browser's answer for the page's probe.
    await page.evaluateOnNewDocument(() => {
      WebAssembly.validate = () => false;
    });
    await page.goto(t.address, {waitUntil: 'load'});
    await page.waitForSelector('p.not-started', {timeout: 10000});
    const seen = await page.evaluate(() => ({
      text: document.querySelector('p.not-started').textContent,
      state: document.documentElement.dataset.state || null,
    }));
    assert.deepEqual(seen, {
      text: 'Программа не работает в этом браузере: откройте страницу в более новом.',
      state: null,
    });
    assert.deepEqual(await busy(page), {inert: true, busy: null});
    await screenshot(page, 'not-started-old-browser');
    await context.close();
  });

  await t.check('without script the page shows the window and says that it needs JavaScript',
                async () => {
    const page = t.use(await t.browser.newPage());
    await page.setJavaScriptEnabled(false);
    await page.setViewport(sizes[0].viewport);
    await page.goto(t.address, {waitUntil: 'load'});
    const seen = await page.evaluate(() => {
      const box = (id) => {
        const rect = document.getElementById(id).getBoundingClientRect();
        return rect.width > 0 && rect.height > 0 && rect.bottom <= innerHeight;
      };
      const notice = [...document.querySelectorAll('p')].find((p) => p.offsetParent !== null);
      return {
        heading: box('Label2') && document.getElementById('Label2').textContent,
        dates: [...document.querySelectorAll('.edit')].map((field) => field.value),
        start: box('Button1'),
        exit: box('BitBtn1'),
        verdicts: ['StaticText1', 'StaticText2', 'Label1'].map((id) =>
            document.getElementById(id).offsetParent !== null),
        notice: notice && notice.textContent,
      };
    });
    assert.deepEqual(seen, {
      heading: 'Совместимость партнеров по космобиоритмам',
      dates: ['08', '02', '1955', '22', '11', '1959'],
      start: true,
      exit: true,
      verdicts: [false, false, false],
      notice: 'Программе нужен JavaScript: без него окно не отвечает.',
    });
    await screenshot(page, 'no-script');
    await page.close();
  });
});
