'use strict';
// What the page's tests share: the page served from its folder on 127.0.0.1, Debian's
// Chromium headless (never a downloaded browser), the form's elements by their control names,
// and a run of named checks that fails the test on the first failing one and saves a
// screenshot of it.
//
// A test file: require('./harness.cjs').run(async (t) => { await t.check('...', async () => {}) })
// with the environment BIOCOMPAT_SITE (the page's folder) and BIOCOMPAT_SCREENSHOTS.

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = (() => {
  try {
    return require('puppeteer-core');
  } catch (error) {
    console.log('puppeteer-core is missing: `make web-node-modules` installs it');
    throw error;
  }
})();

const site = process.env.BIOCOMPAT_SITE;
const screenshots = process.env.BIOCOMPAT_SCREENSHOTS;
const serveSite = path.join(__dirname, '..', '..', 'scripts', 'serve-site.py');

// First strong isolate and pop directional isolate, around a field's text in the error box.
const FSI = '\u2068';
const PDI = '\u2069';

// The page's folder on a free port of 127.0.0.1; resolves to the server and its address.
function startServer(port = 0) {
  const server = childProcess.spawn('python3', [serveSite, site, String(port)],
                                    {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
    readline.createInterface({input: server.stdout}).once('line', (address) => {
      server.removeAllListeners('exit');
      resolve({server, address});
    });
  });
}

function stopServer(server) {
  return new Promise((resolve) => {
    if (server.exitCode !== null || server.signalCode !== null) return resolve();
    server.once('exit', () => resolve());
    server.kill();
  });
}

async function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.BIOCOMPAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
           '--hide-scrollbars', '--font-render-hinting=none'],
    defaultViewport: {width: 861, height: 396, deviceScaleFactor: 1},
  });
}

// A page that reports its script errors and refused loads as failures of the test.
async function openPage(browser, address, errors) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(`script error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('requestfailed', (request) => {
    const failure = request.failure();
    if (failure && failure.errorText !== 'net::ERR_ABORTED') {
      errors.push(`load failed: ${request.url()} ${failure.errorText}`);
    }
  });
  await page.goto(address, {waitUntil: 'load'});
  await waitForState(page, 'ready');
  return page;
}

function waitForState(page, state, timeout = 15000) {
  return page.waitForFunction((wanted) => document.documentElement.dataset.state === wanted,
                              {timeout}, state);
}

// What a test reads of a control: its box relative to the client area, its text and state.
async function control(page, name) {
  return page.evaluate((id) => {
    const node = document.getElementById(id);
    if (!node) return null;
    const client = document.querySelector('.client').getBoundingClientRect();
    const box = node.getBoundingClientRect();
    return {
      left: Math.round(box.left - client.left),
      top: Math.round(box.top - client.top),
      width: Math.round(box.width),
      height: Math.round(box.height),
      text: node.tagName === 'INPUT' ? node.value : node.textContent,
      shown: !node.hidden && node.offsetParent !== null,
      enabled: !node.disabled,
      focused: document.activeElement === node,
    };
  }, name);
}

function focusedName(page) {
  return page.evaluate(() => {
    const node = document.activeElement;
    if (!node || node === document.body) return null;
    if (node.closest('dialog')) return 'box';
    return node.id || node.className;
  });
}

// The open box, or null.
function box(page) {
  return page.evaluate(() => {
    // A closed box stays in the readers' tree for a moment, out of sight.
    const dialogs = document.querySelectorAll('dialog.box:not([data-closed])');
    if (dialogs.length === 0) return null;
    const dialog = dialogs[0];
    const rect = dialog.getBoundingClientRect();
    const text = dialog.querySelector('.box-text');
    return {
      count: dialogs.length,
      open: dialog.open,
      caption: dialog.querySelector('.box-title').textContent,
      text: text.textContent,
      stopIcon: dialog.querySelector('.box-icon') !== null,
      okFocused: document.activeElement === dialog.querySelector('.box-ok'),
      role: dialog.getAttribute('role'),
      inViewport: rect.left >= 0 && rect.top >= 0 && rect.right <= innerWidth &&
          rect.bottom <= innerHeight,
      textScrolls: text.scrollHeight > text.clientHeight,
    };
  });
}

// Puts a text into a field as a paste does: one input, the whole text at once.
async function paste(page, name, text) {
  await page.evaluate((id, value) => {
    const field = document.getElementById(id);
    field.focus();
    field.select();
    document.execCommand('insertText', false, value);
  }, name, text);
}

// Types into a field after selecting its whole text, as after entering it with Tab.
async function typeInto(page, name, text) {
  await page.focus(`#${name}`);
  await page.evaluate((id) => document.getElementById(id).select(), name);
  await page.keyboard.type(text);
}

async function setField(page, name, text) {
  if (text === '') {
    await page.focus(`#${name}`);
    await page.evaluate((id) => document.getElementById(id).select(), name);
    await page.keyboard.press('Backspace');
  } else {
    await typeInto(page, name, text);
  }
}

// The faces that the browser drew the texts of the elements matching selector in, by family.
async function facesOf(page, selector) {
  const client = await page.createCDPSession();
  try {
    await client.send('DOM.enable');
    await client.send('CSS.enable');
    const {root} = await client.send('DOM.getDocument', {depth: -1, pierce: true});
    const {nodeIds} = await client.send('DOM.querySelectorAll', {nodeId: root.nodeId, selector});
    const faces = new Set();
    for (const nodeId of nodeIds) {
      const {fonts} = await client.send('CSS.getPlatformFontsForNode', {nodeId});
      for (const font of fonts) faces.add(font.familyName);
    }
    return [...faces].sort();
  } finally {
    await client.detach();
  }
}

async function screenshot(page, name) {
  fs.mkdirSync(screenshots, {recursive: true});
  const file = path.join(screenshots, `${name}.png`);
  await page.screenshot({path: file});
  return file;
}

// Runs body with a fresh browser and server; every check is named in the output.
async function run(body, options = {}) {
  const started = await startServer(options.port);
  let {server} = started;
  const {address} = started;
  const browser = await launchBrowser();
  const errors = [];
  let failed = false;
  let current = null;
  const t = {
    address,
    browser,
    errors,
    open: () => openPage(browser, address, errors),
    stopServer: async () => {
      await stopServer(server);
    },
    restartServer: async () => {
      server = (await startServer(new URL(address).port)).server;
    },
    check: async (name, step) => {
      if (failed) return;
      try {
        await step();
        console.log(`ok: ${name}`);
      } catch (error) {
        failed = true;
        console.log(`FAILED: ${name}\n${error.stack || error}`);
        if (current) {
          const file = await screenshot(current, `failed-${path.basename(process.argv[1], '.cjs')}`)
                           .catch(() => null);
          if (file) console.log(`screenshot: ${file}`);
        }
      }
    },
    use: (page) => {
      current = page;
      return page;
    },
  };
  try {
    await body(t);
    await t.check('no script error, console error or refused load', async () => {
      assert.deepEqual(errors, []);
    });
  } catch (error) {
    failed = true;
    console.log(`FAILED: ${error.stack || error}`);
  } finally {
    await browser.close();
    await stopServer(server);
  }
  process.exitCode = failed ? 1 : 0;
}

module.exports = {
  assert, FSI, PDI, run, control, focusedName, box, paste, typeInto, setField, screenshot,
  waitForState, facesOf,
};
