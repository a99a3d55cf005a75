/*
 * Entry points exported to the page's script. A command goes to the control with the given id, Tab
 * and closing go to the current form, and an event whose target is gone does nothing.
 */
#include <emscripten/emscripten.h>

#include "Page.h"
#include "Peers.h"
#include "TApplication.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void biocompat_web_command(int id) {
  ControlPeer* control = ControlPeer::FromId(id);
  if (control != nullptr && control->OnCommand) {
    control->OnCommand();
  }
}

EMSCRIPTEN_KEEPALIVE int biocompat_web_tab(int forward) {
  FormPeer* form = FormPeer::Current();
  return form != nullptr && form->Tab(forward != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_close() {
  if (FormPeer* form = FormPeer::Current()) {
    form->Close();
  }
}

EMSCRIPTEN_KEEPALIVE void biocompat_web_end() {
  Application->Finalize();
}
}
