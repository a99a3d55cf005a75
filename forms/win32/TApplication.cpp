#include "TApplication.h"

// The common controls' header needs the Win32 API's types first.
#include "Windows.h"

#include <commctrl.h>

#include <string>

#include "MessageLoop.h"
#include "NoWindow.h"
#include "Peers.h"
#include "Text.h"
#include "shared/ApplicationTitle.h"

namespace {

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
  }
}

}  // namespace

void ApplicationPeerDeleter::operator()(ApplicationPeer* peer) const {
  delete peer;
}

// The icon is the executable's MAINICON resource; the pictures in resources are for systems
// without icon resources.
void TApplication::Initialize(const ApplicationResources&) {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  title_ = ApplicationTitle(Narrow(ExecutablePath()));
  peer_.reset(new ApplicationPeer(Widen(title_)));
  // Without a window the program would wait, unseen, for messages that never come.
  if (peer_->Window() == nullptr) {
    EndForWantOfAWindow(title_, "its application window");
  }
}

void TApplication::RunMainForm(TForm& mainForm) {
  if (mainForm.Peer().Handle() == nullptr) {
    EndForWantOfAWindow(title_, "its main window");
  }
  mainForm.Peer().ShowAtStart();
  RunMessageLoop();
}

void TApplication::Terminate() {
  PostQuitMessage(0);
}
