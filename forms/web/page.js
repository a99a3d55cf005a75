// The window layer's side in the page: the form's frame, its controls and the boxes as DOM
// elements, which the C++ side creates and changes by number and which report back to it.
// Everything is built with the DOM's own calls, so the page's Content-Security-Policy needs no
// inline script or style. The page's HTML holds the form as it stands once started, made at
// build time from this program's own run (app/web/prerender.cjs): the program takes those
// elements over rather than making new ones, so that nothing moves when it is ready.

mergeInto(LibraryManager.library, {
  $BiocompatPage__deps: ['malloc'],
  $BiocompatPage: {
    controls: {},
    program: null,
    frame: null,
    client: null,
    announcer: null,
    openBox: null,
    canvas: null,
    canvasFont: '',
    lineHeights: {},
    boxCount: 0,
    // Milliseconds: far more than a screen reader takes to handle the focus's return.
    closedBoxLingers: 2000,
    narrowColumns: 1,

    // Narrower than the designed frame with its margin, the page shows the form arranged for a
    // narrow screen (style.css, html.narrow): the controls in one column, each on its line.
    watchWidth: function(designedWidth) {
      var query = window.matchMedia('not all and (min-width: ' + designedWidth + 'px)');
      var apply = function() {
        document.documentElement.classList.toggle('narrow', query.matches);
      };
      apply();
      query.addEventListener('change', apply);
    },

    element: function(tag, className, parent) {
      var node = document.createElement(tag);
      if (className) node.className = className;
      if (parent) parent.appendChild(node);
      return node;
    },

    // The page's own element of that kind in parent, or else a new one. A control is found by
    // its name, any other part by its class.
    adopted: function(tag, className, parent, id) {
      var found = id ? document.getElementById(id) :
                       parent.querySelector(':scope > .' + className.split(' ')[0]);
      if (found && found.parentNode === parent && found.tagName == tag.toUpperCase()) return found;
      var node = BiocompatPage.element(tag, className, parent);
      if (id) node.id = id;
      return node;
    },

    // Only when it differs: the page's own elements have their texts, and a text set again is
    // laid out again, which the program's start would wait for.
    setText: function(node, text) {
      if (node.textContent !== text) node.textContent = text;
    },

    // A text for the C++ side, which frees it.
    cString: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    },

    context: function(font) {
      if (!BiocompatPage.canvas) BiocompatPage.canvas = document.createElement('canvas');
      var context = BiocompatPage.canvas.getContext('2d');
      // A font is parsed anew each time it is set, and the form's texts share a few.
      if (BiocompatPage.canvasFont !== font) {
        context.font = font;
        BiocompatPage.canvasFont = font;
      }
      return context;
    },

    // The stop icon of the error box: a red disc with a white cross.
    stopIcon: function(parent) {
      var ns = 'http://www.w3.org/2000/svg';
      var svg = document.createElementNS(ns, 'svg');
      svg.setAttribute('class', 'box-icon');
      svg.setAttribute('viewBox', '0 0 32 32');
      svg.setAttribute('width', '32');
      svg.setAttribute('height', '32');
      svg.setAttribute('aria-hidden', 'true');
      var disc = document.createElementNS(ns, 'circle');
      disc.setAttribute('cx', '16');
      disc.setAttribute('cy', '16');
      disc.setAttribute('r', '15');
      disc.setAttribute('fill', '#d40000');
      svg.appendChild(disc);
      var cross = document.createElementNS(ns, 'path');
      cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
      cross.setAttribute('stroke', '#ffffff');
      cross.setAttribute('stroke-width', '3.5');
      cross.setAttribute('stroke-linecap', 'round');
      svg.appendChild(cross);
      parent.appendChild(svg);
    },

    // A box's elements, not yet in the page; its id names its caption and text for readers.
    buildBox: function(box, id) {
      var page = BiocompatPage;
      var dialog = page.element('dialog', 'box');
      dialog.setAttribute('role', 'dialog');
      dialog.setAttribute('aria-modal', 'true');
      dialog.setAttribute('aria-labelledby', id + '-caption');
      dialog.setAttribute('aria-describedby', id + '-text');
      var title = page.element('div', 'box-title', dialog);
      title.id = id + '-caption';
      title.textContent = box.caption;
      var body = page.element('div', 'box-body', dialog);
      if (box.stop) page.stopIcon(body);
      var text = page.element('p', 'box-text', body);
      text.id = id + '-text';
      var buttons = page.element('div', 'box-buttons', dialog);
      var ok = page.element('button', 'box-ok', buttons);
      ok.type = 'button';
      ok.textContent = box.button;
      return {dialog: dialog, text: text, ok: ok};
    },

    // What a box takes around its text, and the widest the style lets a box be in this
    // viewport, from an empty box of that kind, measured once and again after a resize, which
    // can change both (html.narrow).
    boxFrames: {},
    boxFramesWatched: false,
    boxFrame: function(box) {
      var page = BiocompatPage;
      var kind = [box.stop, box.caption, box.button].join('\n');
      if (page.boxFrames[kind]) return page.boxFrames[kind];
      if (!page.boxFramesWatched) {
        page.boxFramesWatched = true;
        addEventListener('resize', function() {
          page.boxFrames = {};
        });
      }
      var probe = page.buildBox(box, 'box-probe');
      var dialog = probe.dialog;
      // Out of sight and out of the readers' tree, laid out as a box in the viewport is.
      var unseen = page.element('div');
      unseen.setAttribute('aria-hidden', 'true');
      unseen.style.visibility = 'hidden';
      unseen.append(dialog);
      // A text of a known size, the limits lifted, so that all else is the surroundings.
      var known = 1000;
      probe.text.style.width = probe.text.style.height = known + 'px';
      probe.text.style.maxHeight = 'none';
      dialog.style.minWidth = '0';
      dialog.style.maxWidth = dialog.style.maxHeight = 'none';
      // Open without show(), which would take the focus.
      dialog.setAttribute('open', '');
      document.body.append(unseen);
      var around = dialog.getBoundingClientRect();
      dialog.style.maxWidth = '';
      var widest = dialog.getBoundingClientRect().width;
      unseen.remove();
      page.boxFrames[kind] = {width: Math.ceil(around.width) - known,
                              height: Math.ceil(around.height) - known,
                              widest: Math.floor(widest)};
      return page.boxFrames[kind];
    },

    // Modal in the page: a cover takes the pointer and the box keeps the keyboard, so the rest
    // of the page takes no input meanwhile. Not showModal(): the page it makes inert leaves the
    // screen readers' tree, and a reader then says nothing when the focus goes into the box or
    // back, and reads the page's live region again as new. The program shows the next box, or
    // gives the focus back, once it is told of the closing.
    showBox: function(box) {
      var page = BiocompatPage;
      page.boxCount += 1;
      var cover = page.element('div', 'box-cover');
      var built = page.buildBox(box, 'box-' + page.boxCount);
      var dialog = built.dialog;
      var ok = built.ok;
      built.text.style.font = box.font;
      built.text.style.lineHeight = box.lineHeight + 'px';
      built.text.textContent = box.text;

      var close = function() {
        if (page.openBox !== dialog) return;
        page.openBox = null;
        cover.remove();
        // The box goes from sight at once but from the readers' tree only at the next key or
        // click, or a while later: a reader that finds the focus's last place gone says nothing
        // of its new one.
        dialog.dataset.closed = '';
        var timer = setTimeout(removeClosed, page.closedBoxLingers);
        function removeClosed() {
          clearTimeout(timer);
          removeEventListener('keydown', removeClosed, true);
          removeEventListener('mousedown', removeClosed, true);
          dialog.remove();
        }
        addEventListener('keydown', removeClosed, true);
        addEventListener('mousedown', removeClosed, true);
        _biocompat_web_box_closed();
      };
      ok.addEventListener('click', close);
      // The box's one button keeps the focus, also when the pointer presses elsewhere; Escape
      // closes the box as its OK button does.
      dialog.addEventListener('keydown', function(event) {
        if (event.key == 'Tab') event.preventDefault();
        if (event.key == 'Escape') {
          event.preventDefault();
          close();
        }
      });
      var keepFocus = function(event) {
        if (event.target !== ok) event.preventDefault();
      };
      dialog.addEventListener('mousedown', keepFocus);
      cover.addEventListener('mousedown', keepFocus);
      page.openBox = dialog;
      document.body.append(cover, dialog);
      dialog.show();
      ok.focus();
    },

    // The program has ended. An installed program's own window closes, as on the desktop; a
    // browser tab is the user's and stays, saying so and offering a new start.
    showEnded: function(endedText, startAgain) {
      var page = BiocompatPage;
      document.documentElement.dataset.state = 'ended';
      if (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) {
        window.close();
      }
      var ended = page.element('section', 'ended', page.program);
      ended.setAttribute('aria-labelledby', 'ended-text');
      var text = page.element('h1', 'ended-text', ended);
      text.id = 'ended-text';
      text.textContent = endedText;
      var again = page.element('button', 'ended-again', ended);
      again.type = 'button';
      again.textContent = startAgain;
      // The focus lands on the button; screen readers read the end with it.
      again.setAttribute('aria-describedby', 'ended-text');
      again.addEventListener('click', function() {
        location.reload();
      });
      again.focus();
    }
  },

  biocompat_page_form__deps: ['$BiocompatPage'],
  biocompat_page_form: function(caption, closeBoxName, width, height, background) {
    var page = BiocompatPage;
    page.program = document.getElementById('program');
    var frame = page.adopted('div', 'frame', page.program);
    frame.style.width = width + 'px';
    frame.style.height = height + 'px';
    var bar = page.adopted('div', 'title-bar', frame);
    var icon = page.adopted('img', 'title-icon', bar);
    // Set again, the same picture would be decoded again.
    if (icon.getAttribute('src') !== 'biocompat.svg') icon.src = 'biocompat.svg';
    icon.alt = '';
    var title = page.adopted('h1', 'caption', bar, 'form-caption');
    page.setText(title, UTF8ToString(caption));
    var closeBox = page.adopted('button', 'close-box', bar);
    closeBox.type = 'button';
    closeBox.tabIndex = -1;
    closeBox.setAttribute('aria-label', UTF8ToString(closeBoxName));
    // The pointer's, like a desktop window's frame, which screen readers do not read as content.
    closeBox.setAttribute('aria-hidden', 'true');
    page.setText(closeBox, '\u00d7');
    closeBox.addEventListener('click', function() {
      _biocompat_web_close();
    });
    var client = page.adopted('div', 'client', frame);
    client.style.backgroundColor = UTF8ToString(background);
    // The form decides what each key does; what it uses up, the browser does not see.
    var forward = function(event) {
      var key = page.cString(event.key);
      var used = _biocompat_web_key(key, event.type == 'keydown' ? 1 : 0, event.repeat ? 1 : 0,
                                    event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0,
                                    event.altKey ? 1 : 0, event.metaKey ? 1 : 0);
      _free(key);
      if (used) event.preventDefault();
    };
    client.addEventListener('keydown', forward);
    client.addEventListener('keyup', forward);
    // Out of the readers' way while it has nothing to say: an empty status bar is still named.
    var announcer = page.adopted('div', 'announcer', frame);
    announcer.setAttribute('role', 'status');
    announcer.setAttribute('aria-live', 'polite');
    announcer.setAttribute('aria-hidden', 'true');
    page.program.setAttribute('aria-labelledby', 'form-caption');
    page.frame = frame;
    page.client = client;
    page.announcer = announcer;
    // The frame's margin on either side (style.css).
    page.watchWidth(width + 2 * 4);
  },

  // Until now the page's form took no input and told screen readers it was busy: keys and taps
  // made before the program ran cannot be replayed as they would have acted (a key's effect
  // depends on the focus and the text that earlier ones left), so none is taken.
  biocompat_page_show_form__deps: ['$BiocompatPage'],
  biocompat_page_show_form: function() {
    var page = BiocompatPage;
    if (!page.frame) return;
    page.frame.inert = false;
    page.frame.removeAttribute('aria-busy');
  },

  biocompat_page_remove_form__deps: ['$BiocompatPage'],
  biocompat_page_remove_form: function() {
    var page = BiocompatPage;
    if (page.frame) page.frame.remove();
    page.frame = page.client = page.announcer = null;
  },

  biocompat_page_control__deps: ['$BiocompatPage'],
  biocompat_page_control: function(id, kind, name, caption, padding, font, underline, colour,
                                   background, accessibleName) {
    var page = BiocompatPage;
    var text = UTF8ToString(caption);
    var node;
    var elementId = UTF8ToString(name);
    kind = UTF8ToString(kind);
    if (kind == 'edit') {
      node = page.adopted('input', 'edit', page.client, elementId);
      node.type = 'text';
      node.value = text;
      node.spellcheck = false;
      node.autocomplete = 'off';
      // A phone's text keyboard, not its number pad: the fields also take a sign, leading
      // blanks and hexadecimal ("$1F", "0x1F"), which a number pad cannot type.
      node.inputMode = 'text';
      node.addEventListener('input', function() {
        _biocompat_web_input(id);
      });
    } else if (kind == 'button' || kind == 'bitbtn') {
      node = page.adopted('button', kind == 'bitbtn' ? 'button bitbtn' : 'button', page.client,
                          elementId);
      node.type = 'button';
      var label = page.adopted('span', 'button-caption', node);
      page.setText(label, text);
      node.addEventListener('click', function() {
        _biocompat_web_click(id);
      });
    } else {
      node = page.adopted('div', 'label', page.client, elementId);
      page.setText(node, text);
    }
    var accessible = UTF8ToString(accessibleName);
    if (accessible) node.setAttribute('aria-label', accessible);
    node.style.font = UTF8ToString(font);
    // Enlarged on a narrow screen, where a phone would zoom into a field of smaller text.
    if (parseFloat(node.style.fontSize) < 16) node.classList.add('fine-print');
    if (padding) node.style.padding = padding + 'px';
    node.style.textDecoration = underline ? 'underline' : 'none';
    node.style.color = UTF8ToString(colour);
    node.style.backgroundColor = UTF8ToString(background);
    page.controls[id] = node;
  },

  biocompat_page_remove_control__deps: ['$BiocompatPage'],
  biocompat_page_remove_control: function(id) {
    var node = BiocompatPage.controls[id];
    if (node) node.remove();
    delete BiocompatPage.controls[id];
  },

  biocompat_page_set_bounds__deps: ['$BiocompatPage'],
  biocompat_page_set_bounds: function(id, left, top, width, height) {
    var node = BiocompatPage.controls[id];
    var style = node.style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
    // Screen readers read in the page's order: the controls of one row go left to right, as
    // seen, whatever the order they were made in.
    var rightOfIt = Array.prototype.filter.call(node.parentNode.children, function(other) {
      return other.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING &&
             other.style.top == style.top && parseInt(other.style.left, 10) > left;
    });
    var after = node;
    rightOfIt.forEach(function(other) {
      after.after(other);
      after = other;
    });
  },

  // Its line and column when the form is arranged for a narrow screen: a grid whose columns are
  // those of the widest table, which any other line spans.
  biocompat_page_narrow_place__deps: ['$BiocompatPage'],
  biocompat_page_narrow_place: function(id, line, column, columns, continued) {
    var page = BiocompatPage;
    var node = page.controls[id];
    var style = node.style;
    node.classList.toggle('continued', continued != 0);
    style.gridRow = String(line + 1);
    style.gridColumn = columns > 1 ? String(column + 1) : '1 / -1';
    if (columns > page.narrowColumns) {
      page.narrowColumns = columns;
      page.client.style.gridTemplateColumns =
          'auto repeat(' + (columns - 1) + ', minmax(0, 1fr))';
    }
  },

  biocompat_page_narrow: function() {
    return document.documentElement.classList.contains('narrow') ? 1 : 0;
  },

  // Scrolled only as far as it takes to see it whole.
  biocompat_page_bring_into_view__deps: ['$BiocompatPage'],
  biocompat_page_bring_into_view: function(id) {
    BiocompatPage.controls[id].scrollIntoView({block: 'nearest'});
  },

  biocompat_page_set_shown__deps: ['$BiocompatPage'],
  biocompat_page_set_shown: function(id, shown) {
    BiocompatPage.controls[id].hidden = !shown;
  },

  biocompat_page_set_enabled__deps: ['$BiocompatPage'],
  biocompat_page_set_enabled: function(id, enabled) {
    BiocompatPage.controls[id].disabled = !enabled;
  },

  biocompat_page_set_caption__deps: ['$BiocompatPage'],
  biocompat_page_set_caption: function(id, caption) {
    var node = BiocompatPage.controls[id];
    var target = node.querySelector('.button-caption') || node;
    BiocompatPage.setText(target, UTF8ToString(caption));
  },

  biocompat_page_set_pressed__deps: ['$BiocompatPage'],
  biocompat_page_set_pressed: function(id, pressed) {
    BiocompatPage.controls[id].classList.toggle('pressed', pressed != 0);
  },

  biocompat_page_edit_text__deps: ['$BiocompatPage'],
  biocompat_page_edit_text: function(id) {
    return BiocompatPage.cString(BiocompatPage.controls[id].value);
  },

  biocompat_page_set_edit_text__deps: ['$BiocompatPage'],
  biocompat_page_set_edit_text: function(id, text) {
    BiocompatPage.controls[id].value = UTF8ToString(text);
  },

  biocompat_page_glyph__deps: ['$BiocompatPage'],
  biocompat_page_glyph: function(id, width, height, rgba) {
    var node = BiocompatPage.controls[id];
    // The page's picture of it, from this program's drawing at build time, stays: a canvas
    // scaled to a screen of 3 device pixels a pixel draws other pixels than a picture does.
    if (node.querySelector(':scope > .glyph')) return;
    var canvas = document.createElement('canvas');
    canvas.className = 'glyph';
    canvas.width = width;
    canvas.height = height;
    canvas.setAttribute('aria-hidden', 'true');
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)),
                              width, height);
    canvas.getContext('2d').putImageData(image, 0, 0);
    node.insertBefore(canvas, node.firstChild);
  },

  // The glyph's and the caption's boxes in the button, from its outer edge (style.css).
  biocompat_page_bitbtn_face__deps: ['$BiocompatPage'],
  biocompat_page_bitbtn_face: function(id, glyphLeft, glyphTop, glyphSize, captionLeft,
                                       captionTop, captionWidth, captionHeight) {
    var node = BiocompatPage.controls[id];
    var place = function(element, left, top, width, height) {
      if (!element) return;
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
    };
    place(node.querySelector('.glyph'), glyphLeft, glyphTop, glyphSize, glyphSize);
    place(node.querySelector('.button-caption'), captionLeft, captionTop, captionWidth,
          captionHeight);
  },

  biocompat_page_pixel_ratio: function() {
    return window.devicePixelRatio || 1;
  },

  biocompat_page_text_width__deps: ['$BiocompatPage'],
  biocompat_page_text_width: function(font, text) {
    return BiocompatPage.context(UTF8ToString(font)).measureText(UTF8ToString(text)).width;
  },

  // The font's full line: its ascent and descent, each to whole pixels.
  biocompat_page_line_height__deps: ['$BiocompatPage'],
  biocompat_page_line_height: function(font) {
    var page = BiocompatPage;
    var name = UTF8ToString(font);
    if (!(name in page.lineHeights)) {
      var metrics = page.context(name).measureText('0');
      page.lineHeights[name] =
          Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
    }
    return page.lineHeights[name];
  },

  biocompat_page_focus__deps: ['$BiocompatPage'],
  biocompat_page_focus: function(id, selectAll) {
    var node = BiocompatPage.controls[id];
    node.focus();
    if (selectAll) node.select();
  },

  biocompat_page_focused__deps: ['$BiocompatPage'],
  biocompat_page_focused: function() {
    var controls = BiocompatPage.controls;
    for (var id in controls) {
      if (controls[id] === document.activeElement) return Number(id);
    }
    return -1;
  },

  // Read once for each time it is set, also when the text is the same as the last one.
  biocompat_page_announce__deps: ['$BiocompatPage'],
  biocompat_page_announce: function(text) {
    var announcer = BiocompatPage.announcer;
    if (!announcer) return;
    var line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    announcer.removeAttribute('aria-hidden');
    announcer.replaceChildren(line);
  },

  biocompat_page_unannounce__deps: ['$BiocompatPage'],
  biocompat_page_unannounce: function() {
    var announcer = BiocompatPage.announcer;
    if (!announcer) return;
    announcer.replaceChildren();
    announcer.setAttribute('aria-hidden', 'true');
  },

  biocompat_page_box__deps: ['$BiocompatPage'],
  biocompat_page_box: function(caption, text, button, stopIcon, font, lineHeight) {
    BiocompatPage.showBox({caption: UTF8ToString(caption), text: UTF8ToString(text),
                           button: UTF8ToString(button), stop: stopIcon != 0,
                           font: UTF8ToString(font), lineHeight: lineHeight});
  },

  biocompat_page_box_measures__deps: ['$BiocompatPage'],
  biocompat_page_box_measures: function(caption, button, stopIcon, measures) {
    var frame = BiocompatPage.boxFrame({caption: UTF8ToString(caption),
                                        button: UTF8ToString(button), stop: stopIcon != 0});
    [innerWidth, innerHeight, frame.widest, frame.width, frame.height].forEach(function(value, i) {
      HEAP32[(measures >> 2) + i] = value;
    });
  },

  biocompat_page_script_path__deps: ['$BiocompatPage'],
  biocompat_page_script_path: function() {
    return BiocompatPage.cString(Module['scriptPath'] || '');
  },

  biocompat_page_set_title: function(title) {
    document.title = UTF8ToString(title);
  },

  biocompat_page_lower_case__deps: ['$BiocompatPage'],
  biocompat_page_lower_case: function(text) {
    return BiocompatPage.cString(UTF8ToString(text).toLowerCase());
  },

  biocompat_page_ready: function() {
    document.documentElement.dataset.state = 'ready';
    performance.mark('biocompat-ready');
  },

  biocompat_page_end_soon__deps: ['$BiocompatPage'],
  biocompat_page_end_soon: function(ended, startAgain) {
    var endedText = UTF8ToString(ended);
    var startAgainText = UTF8ToString(startAgain);
    setTimeout(function() {
      _biocompat_web_end();
      BiocompatPage.showEnded(endedText, startAgainText);
    }, 0);
  }
});
