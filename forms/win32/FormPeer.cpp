#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "Peers.h"
#include "TApplication.h"
#include "WindowClass.h"
#include "WindowPeer.h"

// The form's life, its controls and fonts, and how it shows and hides; its keys, scrolling,
// activation and messages each have a file of their own.

namespace {

constexpr wchar_t FormClass[] = L"BiocompatForm";

const wchar_t* RegisteredFormClass() {
  static const bool registered =
      RegisterWindowClass(FormClass, PeerWindowProcedure<FormPeer>, true);
  return registered ? FormClass : nullptr;
}

}  // namespace

FormPeer::FormPeer(const std::wstring& caption, RECT outer, TColor background, double scale,
                   BYTE charset)
    : designedBackground_(background),
      background_(CreateSolidBrush(ToColorRef(background))),
      scale_(scale),
      charset_(charset) {
  const ApplicationPeer* application = ApplicationPeer::Current();
  // Owned by the application window, the form has no taskbar button of its own.
  handle_ = CreateWindowExW(0, RegisteredFormClass(), caption.c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top,
                            outer.right - outer.left, outer.bottom - outer.top,
                            application != nullptr ? application->Window() : nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
}

FormPeer::~FormPeer() {
  if (handle_ != nullptr) {
    TieToWindow(handle_, nullptr);
    DestroyWindow(handle_);
  }
  for (const SharedFont& font : fonts_) {
    DeleteObject(font.Handle);
  }
  DeleteObject(background_);
}

void FormPeer::TieTo(HWND window) {
  handle_ = window;
  TieToWindow(window, this);
}

FormPeer* FormPeer::FromWindow(HWND window) {
  if (window == nullptr) {
    return nullptr;
  }
  HWND root = GetAncestor(window, GA_ROOT);
  wchar_t name[32] = {};
  if (root == nullptr || GetClassNameW(root, name, 32) == 0 ||
      std::wstring_view(name) != FormClass) {
    return nullptr;
  }
  return TiedPeer<FormPeer>(root);
}

void FormPeer::Adopt(ControlPeer& control) {
  // A later control lies above an earlier one where they overlap; the form draws its labels
  // below every window. One placed once the windows are made gets its window at once, on top.
  if (controlWindowsMade_) {
    control.CreateWindowNow();
    if (control.Handle() != nullptr) {
      SetWindowPos(control.Handle(), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  controls_.push_back(&control);
  ControlsChanged();
}

void FormPeer::CreateControlWindows() {
  if (controlWindowsMade_ || handle_ == nullptr) {
    return;
  }
  controlWindowsMade_ = true;
  // Made last first, each below those made before it: a later control lies above an earlier one.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    (*control)->CreateWindowNow();
  }
}

HFONT FormPeer::FontFor(const TFont& font) {
  const auto same = [&font](const SharedFont& made) {
    return made.Name == font.Name && made.Height == font.Height && made.Underline == font.Underline;
  };
  if (const auto made = std::find_if(fonts_.begin(), fonts_.end(), same); made != fonts_.end()) {
    return made->Handle;
  }
  return fonts_
      .emplace_back(
          SharedFont{std::string(font.Name), font.Height, font.Underline, MakeFont(font, charset_)})
      .Handle;
}

void FormPeer::Forget(ControlPeer& control) {
  std::erase(controls_, &control);
  std::erase(tabStops_, &control);
}

void FormPeer::SetTabStops(std::vector<ControlPeer*> tabStops) {
  tabStops_ = std::move(tabStops);
}

bool FormPeer::IsMainForm() const {
  const TForm* main = Application->MainForm();
  return main != nullptr && &main->Peer() == this;
}

void FormPeer::ShowAtStart() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const WORD asked =
      (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : WORD{SW_SHOWNORMAL};
  ApplicationPeer* application = ApplicationPeer::Current();
  // Maximized or minimized when the system asks so at start; any other request is ignored.
  if (asked == SW_SHOWMINNOACTIVE && application != nullptr && IsMainForm()) {
    application->ShowOnTaskbar();
    application->Minimize();
    return;
  }
  ShowWindow(handle_, asked == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(handle_);
  // The taskbar button comes once the window is drawn: nobody sees the moment between, and the
  // window is on screen sooner.
  if (application != nullptr) {
    application->ShowOnTaskbar();
  }
}

void FormPeer::Minimize() {
  ApplicationPeer* application = ApplicationPeer::Current();
  if (application != nullptr && IsMainForm()) {
    application->Minimize();
  } else {
    ShowWindow(handle_, SW_MINIMIZE);
  }
}
