'use strict';
// The page as a site: everything it loads comes from its own origin; its Content-Security-Policy
// refuses a script that is not one of its files; its manifest makes it installable; after one
// visit it runs offline, with the server stopped; on a phone the page takes the device's width
// at its own scale and can be zoomed, the exit button's glyph drawn from its double-size
// picture (phone.cjs: the form there); the program's .wasm is asked for as the page is read,
// once; the service worker is registered only once the program's files have come. Screenshots:
// offline.png, phone.png.
const {assert, run, control, waitForState, screenshot} = require('./harness.cjs');

run(async (t) => {
  const page = t.use(await t.open());
  const origin = new URL(t.address).origin;
  const loaded = [];
  page.on('request', (request) => loaded.push(request.url()));

  await t.check('everything loads from the page\'s own origin', async () => {
    await page.reload({waitUntil: 'networkidle0'});
    await waitForState(page, 'ready');
    const resources = await page.evaluate(() =>
        performance.getEntriesByType('resource').map((entry) => entry.name));
    const outside = [...loaded, ...resources].filter((url) => new URL(url).origin !== origin);
    assert.deepEqual(outside, []);
    assert.ok(resources.some((url) => url.endsWith('/biocompat.wasm')), 'no program loaded');
  });

  await t.check('the .wasm is asked for by the page as it is read, once, and the script uses it',
                async () => {
    // A fresh context: no cache, no service worker.
    const context = await t.browser.createBrowserContext();
    const fresh = await context.newPage();
    const client = await fresh.createCDPSession();
    await client.send('Network.enable');
    const asked = [];
    client.on('Network.requestWillBeSent', ({request, initiator}) => {
      if (new URL(request.url).pathname.endsWith('.wasm')) asked.push(initiator.type);
    });
    await fresh.goto(t.address, {waitUntil: 'load'});
    await waitForState(fresh, 'ready');
    await context.close();
    assert.deepEqual(asked, ['parser']);
  });

  await t.check('the service worker is registered once the program\'s files have come',
                async () => {
    const context = await t.browser.createBrowserContext();
    const fresh = await context.newPage();
    // Slow enough that a worker registered as the page starts would fetch them beside it.
    const client = await fresh.createCDPSession();
    await client.send('Network.emulateNetworkConditions',
                      {offline: false, latency: 150, downloadThroughput: 180000,
                       uploadThroughput: 90000});
    await fresh.evaluateOnNewDocument(() => {
      const container = navigator.serviceWorker;
      const register = container.register.bind(container);
      container.register = (...args) => {
        window.registeredAt = performance.now();
        return register(...args);
      };
    });
    await fresh.goto(t.address, {waitUntil: 'load'});
    await waitForState(fresh, 'ready');
    const seen = await fresh.evaluate(async () => {
      await navigator.serviceWorker.ready;
      const arrived = (file) => performance.getEntriesByType('resource')
          .find((entry) => entry.name.endsWith(file)).responseEnd;
      return {registered: window.registeredAt,
              arrived: Math.max(arrived('/biocompat.js'), arrived('/biocompat.wasm'))};
    });
    await context.close();
    assert.ok(seen.registered >= seen.arrived,
              `registered at ${seen.registered} ms, the program's files came at ${seen.arrived}`);
  });

  await t.check('the policy refuses an inline script and one from elsewhere', async () => {
    const outcome = await page.evaluate(() => new Promise((resolve) => {
      const refused = [];
      document.addEventListener('securitypolicyviolation',
                                (event) => refused.push(event.violatedDirective));
      const inline = document.createElement('script');
      inline.textContent = 'window.injected = true;';
      document.body.appendChild(inline);
      const remote = document.createElement('script');
      remote.src = 'https://example.invalid/x.js';
      document.body.appendChild(remote);
      setTimeout(() => resolve({refused, injected: window.injected === true}), 500);
    }));
    assert.equal(outcome.injected, false);
    assert.deepEqual(outcome.refused.map((d) => d.split('-')[0]).sort(), ['script', 'script']);
    // Those two refusals are this check's own.
    t.errors.length = 0;
  });

  await t.check('the manifest makes it installable', async () => {
    const client = await page.createCDPSession();
    const manifest = await client.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.display, 'standalone');
    assert.ok(parsed.icons.length > 0);
    const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId), []);
    await client.detach();
  });

  await t.check('after one visit it runs with the server stopped', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({waitUntil: 'load'});
    await waitForState(page, 'ready');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null),
              'the service worker does not control the page');
    await t.stopServer();
    await page.reload({waitUntil: 'load'});
    await waitForState(page, 'ready');
    await page.keyboard.press('Enter');
    assert.equal((await control(page, 'Label1')).text, '   T1/4  T2/4');
    await screenshot(page, 'offline');
    await t.restartServer();
  });

  await t.check('on a phone the page takes the device\'s width unscaled, zoom allowed',
                async () => {
    const phone = t.use(await t.browser.newPage());
    await phone.emulate({
      userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile',
      viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    });
    await phone.goto(t.address, {waitUntil: 'load'});
    await waitForState(phone, 'ready');
    const fit = await phone.evaluate(async () => {
      const frame = document.querySelector('.frame').getBoundingClientRect();
      const viewport = document.querySelector('meta[name=viewport]').content;
      const glyph = document.querySelector('#BitBtn1 .glyph');
      const picture = new Image();
      picture.src = getComputedStyle(glyph).backgroundImage.replace(/^url\("(.*)"\)$/, '$1');
      await picture.decode();
      return {right: frame.right, width: innerWidth, scale: visualViewport.scale, viewport,
              glyph: [picture.width, glyph.getBoundingClientRect().width]};
    });
    assert.ok(fit.right <= fit.width, `the frame reaches ${fit.right} of ${fit.width}`);
    // The exit button's glyph from its double-size picture, at its designed size.
    assert.deepEqual(fit.glyph, [36, 18]);
    assert.equal(fit.scale, 1);
    assert.match(fit.viewport, /width=device-width/);
    assert.doesNotMatch(fit.viewport, /user-scalable\s*=\s*no|maximum-scale/);
    await screenshot(phone, 'phone');
    await phone.close();
  });
});
