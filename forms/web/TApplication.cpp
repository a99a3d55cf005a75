#include "TApplication.h"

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

TApplication::TApplication() = default;

TApplication::~TApplication() {
  Finalize();
}

// The program's file is its script, whose name gives the title; the page's own icon stands
// for the program in the browser.
void TApplication::Initialize(const ApplicationResources&) {
  title_ = ApplicationTitle(ScriptPath());
  biocompat_page_set_title(title_.c_str());
}

// A page cannot hold its thread: the form is shown and the page's events drive it from here.
void TApplication::Run() {
  if (mainForm_ == nullptr) {
    return;
  }
  biocompat_page_show_form();
  if (FormPeer* form = FormPeer::Current()) {
    form->FocusFirstTabStop();
  }
  biocompat_page_ready();
}

// After the handler that asked for it has returned, as a message loop would end: the page
// calls biocompat_web_end.
void TApplication::Terminate() {
  biocompat_page_end_soon();
}

void TApplication::Finalize() {
  mainForm_ = nullptr;
  forms_.clear();
  peer_.reset();
}
