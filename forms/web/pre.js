// The program's file is this script: its path gives the application title.
if (typeof document != 'undefined' && document.currentScript) {
  Module['scriptPath'] = new URL(document.currentScript.src).pathname;
}
