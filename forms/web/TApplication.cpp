#include "TApplication.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "Page.h"
#include "Peers.h"
#include "shared/ApplicationTitle.h"

namespace {

std::string ScriptPath() {
  char* path = biocompat_page_script_path();
  std::string result(path);
  std::free(path);
  return result;
}

}  // namespace

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const {
  delete peer;
}

// The program's file is its script, whose name gives the title; the page's own icon stands
// for the program in the browser.
void TApplication::Initialize(const ApplicationResources&) {
  title_ = ApplicationTitle(ScriptPath());
  biocompat_page_set_title(title_.c_str());
}

// A page cannot hold its thread: the form is shown, and main ends here with the runtime alive,
// as if the loop ran; the page's events drive the form until Terminate, and the page frees
// the forms once the handler that asked for the end has returned (biocompat_web_end).
void TApplication::RunMainForm(TForm&) {
  biocompat_page_show_form();
  if (FormPeer* form = FormPeer::Current()) {
    form->FocusFirstTabStop();
  }
  biocompat_page_ready();
  emscripten_exit_with_live_runtime();
}

void TApplication::Terminate() {
  biocompat_page_end_soon();
}
