// Part of the program's script (app/CMakeLists.txt): starts the program once its font is there,
// since the labels take the size of their text; registers the service worker that keeps the
// page for use without a network.
Module['preRun'] = [function() {
  Module.addRunDependency('font');
  document.fonts.load('16px "Biocompat Sans"').then(
      function() { Module.removeRunDependency('font'); },
      function() { Module.removeRunDependency('font'); });
}];

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(function() {});
}
