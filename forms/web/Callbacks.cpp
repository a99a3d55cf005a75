/*
 * Entry points by which the page's script drives the program: a control's number or a key's DOM
 * name comes in as a plain C value, is turned into a live WebControl or goes to the current
 * WebForm, and is handed to that object's events. A number or form that is no longer there is
 * passed over in silence.
 */
#include <emscripten/emscripten.h>

#include <string_view>

#include "Page.h"
#include "TApplication.h"
#include "WebControl.h"
#include "WebForm.h"
#include "shared/BoxModality.h"

namespace {

KeyEvent::Key KeyNamed(std::string_view key) {
  if (key == "Tab") {
    return KeyEvent::Key::Tab;
  }
  if (key == "Enter") {
    return KeyEvent::Key::Enter;
  }
  if (key == " ") {
    return KeyEvent::Key::Space;
  }
  if (key == "Escape") {
    return KeyEvent::Key::Escape;
  }
  return KeyEvent::Key::Other;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void biocompat_web_click(int id) {
  if (WebControl* control = WebControl::FromId(id)) {
    control->Events().Clicked();
  }
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_input(int id) {
  if (WebControl* control = WebControl::FromId(id)) {
    control->Events().TextEdited();
  }
}

// Zero tells the page that the form left the key alone, which is also the answer while there is no
// form.
EMSCRIPTEN_KEEPALIVE int biocompat_web_key(const char* key, int down, int repeat, int shift,
                                           int control, int alt, int meta) {
  WebForm* form = WebForm::Current();
  if (form == nullptr) {
    return 0;
  }
  const KeyEvent event{KeyNamed(key), down != 0, repeat != 0, shift != 0,
                       control != 0,  alt != 0,  meta != 0};
  return form->Events().KeyReported(event) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_close() {
  if (WebForm* form = WebForm::Current()) {
    form->Events().Closed();
  }
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_box_closed() {
  MessageBoxClosed();
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_end() {
  Application->Finalize();
}
}
