'use strict';
// Starts the program once the page has painted with its font: the labels take the size of
// their text, and the form is in the page's HTML already, whose first paint the program's
// script would hold back were it run first (a tenth of a second on a slow phone). The script
// is preloaded with the page, so this costs no time on the network. Registers the service
// worker that keeps the page for use without a network.
function startProgram() {
  var program = document.createElement('script');
  program.src = 'biocompat.js';
  document.head.append(program);
}

function afterNextPaint() {
  requestAnimationFrame(function() {
    setTimeout(startProgram, 0);
  });
}

document.fonts.load('16px "Biocompat Sans"').then(afterNextPaint, afterNextPaint);

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function() {});
}
