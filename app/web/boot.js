'use strict';
// Starts the program once the page has painted with its font: the labels take the size of
// their text, and the form is in the page's HTML already, whose first paint the program's
// script would hold back were it run first (a tenth of a second on a slow phone). The script
// is preloaded with the page, so this costs no time on the network. Registers the service
// worker that keeps the page for use without a network.
function startProgram() {
  var program = document.createElement('script');
  program.src = 'biocompat.js';
  program.addEventListener('error', sayNotStarted);
  document.head.append(program);
}

// The page already shows the window, which looks ready: a program that could not be loaded or
// started must say so, or the user waits at a window that answers nothing.
function sayNotStarted() {
  say('Программа не загрузилась: проверьте связь с сетью и обновите страницу.');
}

function say(text) {
  // A state is set once the program is ready, and kept when it ends.
  if (document.documentElement.dataset.state || document.querySelector('.not-started')) return;
  var notice = document.createElement('p');
  notice.className = 'noscript not-started';
  notice.setAttribute('role', 'alert');
  notice.textContent = text;
  document.body.prepend(notice);
  var form = document.querySelector('#program > .frame');
  if (form) form.removeAttribute('aria-busy');
}

// The program's start-up fails by an exception or a rejected promise (its .wasm not fetched or
// not compiled); once it is ready these are its own affair.
addEventListener('error', sayNotStarted);
addEventListener('unhandledrejection', sayNotStarted);

function afterNextPaint() {
  requestAnimationFrame(function() {
    setTimeout(startProgram, 0);
  });
}

// The program needs WebAssembly with its own exceptions (Chrome 95, Firefox 100, Safari 15.2
// and later). A browser without them could not compile it and would be sent to check its
// network; it is told what is wrong instead. The probe is the smallest module with a try block.
var exceptions = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0, 6, 64,
                  25, 11, 11];
if (typeof WebAssembly == 'object' && WebAssembly.validate(new Uint8Array(exceptions))) {
  document.fonts.load('16px "Biocompat Sans"').then(afterNextPaint, afterNextPaint);
} else {
  say('Программа не работает в этом браузере: откройте страницу в более новом.');
}

// Once the program is ready, when its files have all come: a worker installed sooner fetches
// them a second time beside the page, on a slow network a second download of the program
// before it can start. The page's load event does not wait for the program's files.
if ('serviceWorker' in navigator) {
  new MutationObserver(function(changes, observer) {
    if (!document.documentElement.dataset.state) return;
    observer.disconnect();
    navigator.serviceWorker.register('sw.js').catch(function() {});
  }).observe(document.documentElement, {attributeFilter: ['data-state']});
}
