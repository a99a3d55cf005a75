// The DOM's properties that page.js uses and that the Closure compiler's own declarations lack:
// it would rename them otherwise. Each is read or set by name in the browser.
/** @type {string} */
CSSStyleDeclaration.prototype.gridRow;
/** @type {string} */
CSSStyleDeclaration.prototype.gridColumn;
/** @type {string} */
CSSStyleDeclaration.prototype.gridTemplateColumns;
/** @type {string} */
HTMLElement.prototype.inputMode;
/** @type {number} */
TextMetrics.prototype.fontBoundingBoxAscent;
/** @type {number} */
TextMetrics.prototype.fontBoundingBoxDescent;
/** @param {...(Node|string)} nodes */
Element.prototype.replaceChildren = function(nodes) {};
