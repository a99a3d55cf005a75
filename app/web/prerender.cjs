'use strict';
// Puts the form into the page's HTML as the program leaves it once started, so that the first
// paint shows the whole window: the program runs once in Debian's headless Chromium, and its
// own elements are written into index.html, their styles (which the page's policy refuses as
// attributes) as rules by the elements' names at the end of style.css (one request, not two),
// the exit button's glyph into pictures. The browser measured every text as it will for the
// user, so the program, taking these elements over, finds them where it puts them. The rules
// of the narrow arrangement are added under the media query by which the page chooses it, so
// that a phone's first paint has it.
// Until the program is ready the form takes no input and is busy for screen readers (page.js).
// prerender.cjs SITE_FOLDER SERVE_SCRIPT (NODE_PATH finds puppeteer-core; BIOCOMPAT_CHROMIUM,
// the browser, /usr/bin/chromium by default)
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

const [site, serveScript] = process.argv.slice(2);
const indexFile = path.join(site, 'index.html');
const styleSheet = path.join(site, 'style.css');
const emptyForm = '<main id="program"></main>';
const firstSheet = '<link rel="stylesheet" href="style.css">';
// The tests' browser settings: text is laid out as there.
const browserArguments = ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                          '--no-first-run', '--hide-scrollbars', '--font-render-hinting=none'];
// Wide enough for the designed window.
const viewport = {width: 861, height: 396};

async function serve() {
  const server = childProcess.spawn('python3', [serveScript, site],
                                    {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
    readline.createInterface({input: server.stdout}).once('line', resolve);
  });
  server.removeAllListeners('exit');
  return {server, address};
}

async function started(browser, address, deviceScaleFactor, errors) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.setViewport({...viewport, deviceScaleFactor});
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready',
                             {timeout: 30000});
  return page;
}

// In the page: the form as it stands, without its style attributes, which become rules by
// the elements' names; the glyphs' pixels; the narrowest width of the designed window.
function capture() {
  const program = document.getElementById('program');
  const frame = program.querySelector(':scope > .frame');
  const copy = program.cloneNode(true);
  const selectorOf = (node) => node.id ? `#${node.id}` :
      `${selectorOf(node.parentElement)} > ${node.tagName.toLowerCase()}` +
      [...node.classList].map((name) => `.${name}`).join('');
  const liveFields = frame.querySelectorAll('input');
  copy.querySelectorAll('input').forEach((field, i) => field.setAttribute('value',
                                                                          liveFields[i].value));
  // A glyph's canvas becomes a picture in the style sheet (the policy refuses data: images).
  const liveCanvases = frame.querySelectorAll('canvas.glyph');
  const glyphs = [...copy.querySelectorAll('canvas.glyph')].map((canvas, i) => {
    const live = liveCanvases[i];
    const picture = document.createElement('span');
    picture.className = canvas.className;
    picture.setAttribute('aria-hidden', 'true');
    canvas.after(picture);
    return {canvas, picture, owner: live.closest('[id]').id, pixels: live.width,
            cssWidth: live.getBoundingClientRect().width,
            png: live.toDataURL('image/png').split(',')[1]};
  });
  // Style attributes are not set here: the policy refuses that too.
  const rules = [...copy.querySelectorAll('[style]')].map((node) => {
    const glyph = glyphs.find(({canvas}) => canvas === node);
    return {selector: selectorOf(glyph ? glyph.picture : node),
            declarations: node.getAttribute('style')};
  });
  copy.querySelectorAll('[style]').forEach((node) => node.removeAttribute('style'));
  for (const glyph of glyphs) {
    glyph.canvas.remove();
    glyph.selector = selectorOf(glyph.picture);
    delete glyph.canvas;
    delete glyph.picture;
  }
  const unique = rules.concat(glyphs).every(({selector}) =>
      document.querySelectorAll(selector.replace('span.glyph', 'canvas.glyph')).length === 1);
  // The focus that the program gives once ready is seen in the first paint already.
  const focused = document.activeElement;
  let focusRing = null;
  if (frame.contains(focused) && focused.matches(':focus-visible')) {
    const style = getComputedStyle(focused);
    focusRing = {selector: `.frame[aria-busy] ${selectorOf(focused)}`,
                 declarations: `outline: ${style.outlineWidth} ${style.outlineStyle} ` +
                     `${style.outlineColor}; outline-offset: ${style.outlineOffset};`};
  }
  const copiedFrame = copy.querySelector(':scope > .frame');
  copiedFrame.setAttribute('inert', '');
  copiedFrame.setAttribute('aria-busy', 'true');
  const frameStyle = getComputedStyle(frame);
  const designedWidth = frame.getBoundingClientRect().width + parseFloat(frameStyle.marginLeft) +
                        parseFloat(frameStyle.marginRight);
  return {html: copy.outerHTML, rules, glyphs, unique, focusRing, designedWidth};
}

// The rules of the style sheet's text that hold for html.narrow, each as written, with :root
// (of the same weight) for .narrow, so that they hold under a media query as well.
function narrowRules(sheet) {
  const text = sheet.replace(/\/\*[\s\S]*?\*\//g, '');
  const rules = [];
  let depth = 0;
  let start = 0;
  let prelude = '';
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === '{') {
      if (depth === 0) {
        prelude = text.slice(start, i).trim();
        start = i + 1;
      }
      ++depth;
    } else if (text[i] === '}') {
      --depth;
      if (depth === 0) {
        if (/\.narrow\b/.test(prelude)) {
          if (prelude.startsWith('@')) throw new Error(`a narrow rule inside ${prelude}`);
          const body = text.slice(start, i).trim().replace(/\s+/g, ' ');
          rules.push(`  ${prelude.replace(/\.narrow\b/g, ':root').replace(/\s+/g, ' ')} { ${body} }`);
        }
        start = i + 1;
      }
    }
  }
  return rules;
}

async function main() {
  const template = fs.readFileSync(indexFile, 'utf8');
  for (const part of [emptyForm, firstSheet]) {
    if (!template.includes(part)) throw new Error(`index.html holds no ${part}`);
  }
  const style = fs.readFileSync(styleSheet, 'utf8');
  // The program's own run registers the page's worker, which comes later.
  const worker = path.join(site, 'sw.js');
  if (!fs.existsSync(worker)) fs.writeFileSync(worker, '');
  const {server, address} = await serve();
  const browser = await puppeteer.launch({
    executablePath: process.env.BIOCOMPAT_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: browserArguments,
  });
  const errors = [];
  try {
    const page = await started(browser, address, 1, errors);
    const form = await page.evaluate(capture);
    if (!form.unique) throw new Error('an element\'s rule would hold for others too');
    // The narrow arrangement's query must be the one by which the program chooses it.
    const narrowQuery = `not all and (min-width: ${form.designedWidth}px)`;
    for (const [width, narrow] of [[form.designedWidth - 1, true], [form.designedWidth, false]]) {
      await page.setViewport({...viewport, width});
      // The page hears of the new width at its next frame.
      const chosen = await page.evaluate(async (query) => {
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        return [document.documentElement.classList.contains('narrow'), matchMedia(query).matches];
      }, narrowQuery);
      if (chosen[0] !== narrow || chosen[1] !== narrow) {
        throw new Error(`at ${width} px the program's arrangement and ${narrowQuery} differ`);
      }
    }
    // Where the device has more pixels than the designed glyph, the program draws the large one.
    const sharp = await started(browser, address, 2, errors);
    const large = await sharp.evaluate(capture);

    // The glyph is asked for with the style sheets, not once they are read: it is in the first
    // paint too.
    const preloads = [];
    const sheet = ['/* The form as the program leaves it once started (prerender.cjs). */'];
    for (const {selector, declarations} of form.rules) sheet.push(`${selector} { ${declarations} }`);
    if (form.focusRing) sheet.push(`${form.focusRing.selector} { ${form.focusRing.declarations} }`);
    form.glyphs.forEach((glyph, i) => {
      const name = `${glyph.owner}-glyph.png`;
      fs.writeFileSync(path.join(site, name), Buffer.from(glyph.png, 'base64'));
      sheet.push(`${glyph.selector} { background: url("${name}") 0 0 / 100% 100% no-repeat; }`);
      const preload = (file, media) => preloads.push(
          `<link rel="preload" href="${file}" as="image" media="${media}" fetchpriority="high">`);
      if (large.glyphs[i].pixels > glyph.pixels) {
        const largeName = `${glyph.owner}-glyph-large.png`;
        const sharp = `(resolution > ${glyph.pixels / glyph.cssWidth}dppx)`;
        fs.writeFileSync(path.join(site, largeName), Buffer.from(large.glyphs[i].png, 'base64'));
        sheet.push(`@media ${sharp} {`,
                   `  ${glyph.selector} { background-image: url("${largeName}"); }`, '}');
        preload(name, `not all and ${sharp}`);
        preload(largeName, sharp);
      } else {
        preload(name, 'all');
      }
    });
    sheet.push(`@media ${narrowQuery} {`,
               ...narrowRules(style), '}');
    fs.writeFileSync(styleSheet, `${style}\n${sheet.join('\n')}\n`);
    fs.writeFileSync(indexFile, template.replace(emptyForm, form.html)
                                    .replace(firstSheet, [...preloads, firstSheet].join('\n')));
    if (errors.length > 0) throw new Error(`the program's run: ${errors.join('; ')}`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((error) => {
  console.error(`prerender.cjs: ${error.stack || error}`);
  process.exitCode = 1;
});
