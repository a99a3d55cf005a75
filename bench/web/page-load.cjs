'use strict';
// The page's load against a bare page with one label of the window's size, both from the local
// server, in Debian's headless Chromium: each load in a fresh browser context (nothing cached,
// no service worker yet), the two taken in turn, RUNS times each. Prints the medians of the
// time to first contentful paint and to ready (the form built, the focus on the start button;
// for the bare page its load event), their ratios, and the bytes that the page loads, as
// served and gzip-compressed.
// page-load.cjs SITE_FOLDER [RUNS]
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const site = process.argv[2];
const runs = Number(process.argv[3] || 21);

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function serve(folder) {
  const server = childProcess.spawn(
      'python3', [path.join(__dirname, '..', '..', 'scripts', 'serve-site.py'), folder],
      {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve) =>
      readline.createInterface({input: server.stdout}).once('line', resolve));
  return {server, address};
}

async function load(browser, url, readyMark) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const loaded = [];
  page.on('requestfinished', (request) => loaded.push(new URL(request.url()).pathname));
  await page.goto(url, {waitUntil: 'load'});
  if (readyMark) {
    await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  }
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0,
                             {timeout: 10000});
  const times = await page.evaluate((mark) => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    const ready = mark ? performance.getEntriesByName(mark)[0].startTime
                       : performance.getEntriesByType('navigation')[0].loadEventEnd;
    return {paint: paint ? paint.startTime : NaN, ready};
  }, readyMark);
  await context.close();
  return {...times, loaded};
}

async function main() {
  // The site's files with the bare page beside them, served as one folder.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'biocompat-bench-'));
  for (const name of fs.readdirSync(site)) fs.copyFileSync(path.join(site, name), path.join(folder, name));
  for (const name of ['bare.html', 'bare.css']) {
    fs.copyFileSync(path.join(__dirname, name), path.join(folder, name));
  }
  const {server, address} = await serve(folder);
  const browser = await puppeteer.launch({
    executablePath: process.env.BIOCOMPAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
    defaultViewport: {width: 861, height: 396},
  });
  const program = {paint: [], ready: []};
  const bare = {paint: [], ready: []};
  let files = [];
  try {
    await load(browser, address, 'biocompat-ready');  // warms up the browser and the server
    for (let i = 0; i < runs; ++i) {
      const first = i % 2 === 0;
      for (const which of first ? ['program', 'bare'] : ['bare', 'program']) {
        if (which === 'program') {
          const result = await load(browser, address, 'biocompat-ready');
          program.paint.push(result.paint);
          program.ready.push(result.ready);
          files = result.loaded;
        } else {
          const result = await load(browser, `${address}bare.html`, null);
          bare.paint.push(result.paint);
          bare.ready.push(result.ready);
        }
      }
    }
  } finally {
    await browser.close();
    server.kill();
  }

  const unique = [...new Set(files.map((file) => (file === '/' ? '/index.html' : file)))];
  let served = 0;
  let gzipped = 0;
  console.log('loaded by the page (bytes as served, gzip -9):');
  for (const file of unique.sort()) {
    const data = fs.readFileSync(path.join(folder, file));
    // A server sends an already compressed file, such as the WOFF2 font, as it is.
    const compressed = Math.min(data.length, zlib.gzipSync(data, {level: 9}).length);
    served += data.length;
    gzipped += compressed;
    console.log(`  ${file.padEnd(32)} ${String(data.length).padStart(8)} ${String(compressed).padStart(8)}`);
  }
  console.log(`  ${'total'.padEnd(32)} ${String(served).padStart(8)} ${String(gzipped).padStart(8)}`);
  const line = (name, a, b) =>
      console.log(`${name}: program ${median(a).toFixed(1)} ms, bare page ${median(b).toFixed(1)} ms, ` +
                  `ratio ${(median(a) / median(b)).toFixed(2)}`);
  console.log(`medians of ${runs} cold loads each, in turn:`);
  line('first contentful paint', program.paint, bare.paint);
  line('ready', program.ready, bare.ready);
  fs.rmSync(folder, {recursive: true, force: true});
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
