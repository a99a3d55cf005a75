'use strict';
// The page's load against a static page of the same window, in Debian's headless Chromium,
// served gzipped as a static host does: each load in a fresh browser context (nothing cached,
// no service worker yet), the two taken in turn, with DevTools' throttling at Lighthouse's slow
// 4G values and at localhost speed. The static page is the program's own window once ready,
// saved as HTML with its styles and the exit button's glyph, without any script: the limit.
// Prints the medians of the first paint, the largest paint and ready (the form built, the focus
// on the start button; for the static page, its load event) with their ratios to the static
// page's largest paint, when the program's files were asked for and came, and their bytes.
// page-load.cjs SITE_FOLDER [THROTTLED_RUNS] [LOCAL_RUNS]
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

const site = process.argv[2];
const throttledRuns = Number(process.argv[3] || 5);
const localRuns = Number(process.argv[4] || 21);

// Lighthouse's slow 4G as DevTools throttles it: 150 ms round trips, 3.75 times that a request,
// 1.6 Mbit/s and 750 kbit/s, each 0.9 of it; the CPU 4 times slower.
const slow4G = {latency: 562.5, downloadThroughput: (1474.56 * 1024) / 8,
                uploadThroughput: (675 * 1024) / 8, cpuSlowdown: 4};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function serve(folder, options = []) {
  const server = childProcess.spawn(
      'python3', [path.join(__dirname, '..', '..', 'scripts', 'serve-site.py'), folder, ...options],
      {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve) =>
      readline.createInterface({input: server.stdout}).once('line', resolve));
  return {server, address};
}

// The window as the program leaves it once ready, without scripts, the policy (which refuses
// the style attributes) or the program's preload; the glyph is the page's own picture.
async function saveStaticWindow(browser, address, file) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script, meta[http-equiv], link[rel=manifest], link[href$=".wasm"]')
        .forEach((node) => node.remove());
    delete copy.dataset.state;
    return `<!DOCTYPE html>\n${copy.outerHTML}\n`;
  });
  fs.writeFileSync(file, html);
  await context.close();
}

async function load(browser, url, throttled) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.bringToFront();  // a page in the background reports no largest paint
  const client = await page.createCDPSession();
  if (throttled) {
    await client.send('Network.enable');
    await client.send('Network.emulateNetworkConditions', {offline: false, ...slow4G});
    await client.send('Emulation.setCPUThrottlingRate', {rate: slow4G.cpuSlowdown});
  }
  await page.goto(url, {waitUntil: 'load', timeout: 60000});
  const program = !url.endsWith('.html');
  if (program) {
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready',
                               {timeout: 60000});
  }
  // The largest paint is settled a few frames after the last change.
  const times = await page.evaluate(() => new Promise((resolve) => {
    let largest = [];
    // Only an observer is told of the largest paints; buffered, it hears the earlier ones.
    new PerformanceObserver((list) => largest = largest.concat(list.getEntries()))
        .observe({type: 'largest-contentful-paint', buffered: true});
    setTimeout(() => {
      const navigation = performance.getEntriesByType('navigation')[0];
      const ready = performance.getEntriesByName('biocompat-ready')[0];
      resolve({
        paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
        largest: largest.length ? largest[largest.length - 1].startTime : NaN,
        ready: ready ? ready.startTime : navigation.loadEventEnd,
        files: [navigation, ...performance.getEntriesByType('resource')].map((entry) => ({
          name: new URL(entry.name).pathname, start: entry.startTime, end: entry.responseEnd,
          transferred: entry.encodedBodySize, size: entry.decodedBodySize,
        })),
      });
    }, 300);
  }));
  await context.close();
  return times;
}

async function measure(browser, address, throttled, runs) {
  const program = {paint: [], largest: [], ready: []};
  const still = {paint: [], largest: [], ready: []};
  let files = [];
  for (let i = 0; i < runs; ++i) {
    for (const which of i % 2 === 0 ? ['program', 'static'] : ['static', 'program']) {
      const result = await load(browser, which === 'program' ? address : `${address}static.html`,
                                throttled);
      const into = which === 'program' ? program : still;
      for (const key of Object.keys(into)) into[key].push(result[key]);
      if (which === 'program') files = result.files;
    }
  }
  return {program, still, files};
}

function report(title, runs, {program, still, files}) {
  console.log(`${title}, medians of ${runs} cold loads of each, in turn:`);
  const limit = median(still.largest);
  const line = (name, key) => {
    const a = median(program[key]);
    const b = median(still[key]);
    console.log(`  ${name.padEnd(30)} program ${a.toFixed(0).padStart(5)} ms, ` +
                `static page ${b.toFixed(0).padStart(5)} ms, ` +
                `program / static largest paint ${(a / limit).toFixed(2)}`);
  };
  line('first contentful paint', 'paint');
  line('largest contentful paint', 'largest');
  line('ready (static page: load)', 'ready');
  console.log('  the program\'s last load: asked for, arrived (ms), bytes as sent, as used:');
  for (const file of files) {
    console.log(`    ${file.name.padEnd(30)} ${file.start.toFixed(0).padStart(5)} ` +
                `${file.end.toFixed(0).padStart(5)} ${String(file.transferred).padStart(8)} ` +
                `${String(file.size).padStart(8)}`);
  }
  // A file asked for again (the icon, by the program's frame) comes from the cache.
  const unique = new Map();
  for (const file of files) if (!unique.has(file.name)) unique.set(file.name, file);
  const sum = (key) => [...unique.values()].reduce((total, file) => total + file[key], 0);
  console.log(`    ${'total'.padEnd(42)} ${String(sum('transferred')).padStart(8)} ` +
              `${String(sum('size')).padStart(8)}`);
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'biocompat-bench-'));
  fs.cpSync(site, folder, {recursive: true});
  const browser = await puppeteer.launch({
    executablePath: process.env.BIOCOMPAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
    defaultViewport: {width: 861, height: 396},
  });
  const {server, address} = await serve(folder, ['--gzip']);
  try {
    await saveStaticWindow(browser, address, path.join(folder, 'static.html'));
    await load(browser, address, false);  // warms up the browser and the server
    report(`slow 4G (${slow4G.latency} ms a request, 1.47 Mbit/s, ${slow4G.cpuSlowdown}x CPU), ` +
           'gzip', throttledRuns, await measure(browser, address, true, throttledRuns));
    report('localhost, gzip', localRuns, await measure(browser, address, false, localRuns));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
