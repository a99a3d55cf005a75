#include "Win32Form.h"

#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "TApplication.h"
#include "Text.h"
#include "Win32Application.h"
#include "Win32Control.h"
#include "WindowClass.h"
#include "WindowPeer.h"

// The form's life, its controls and fonts, and how it shows and hides; its keys, scrolling,
// painting and messages each have a file of their own.

namespace {

constexpr wchar_t FormClass[] = L"BiocompatForm";

const wchar_t* RegisteredFormClass() {
  static const bool registered =
      RegisterWindowClass(FormClass, PeerWindowProcedure<Win32Form>, true);
  return registered ? FormClass : nullptr;
}

}  // namespace

Win32Form::Win32Form(const FormLook& look, FormEvents& events)
    : events_(events),
      designedBackground_(look.Color),
      background_(CreateSolidBrush(ToColorRef(look.Color))),
      scale_(look.Scale) {
  const std::wstring caption = Widen(look.Caption);
  charset_ = CharsetFor(caption);
  const Win32Application* application = Win32Application::Current();
  // Owned by the application window, the form has no taskbar button of its own. The designed
  // size is the outer one, frame and title bar included, as the system takes it.
  handle_ = CreateWindowExW(0, RegisteredFormClass(), caption.c_str(),
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, look.Outer.Left, look.Outer.Top,
                            look.Outer.Width, look.Outer.Height,
                            application != nullptr ? application->Window() : nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
}

Win32Form::~Win32Form() {
  if (handle_ != nullptr) {
    TieToWindow(handle_, nullptr);
    DestroyWindow(handle_);
  }
  for (const SharedFont& font : fonts_) {
    DeleteObject(font.Handle);
  }
  DeleteObject(background_);
}

void Win32Form::TieTo(HWND window) {
  handle_ = window;
  TieToWindow(window, this);
}

Win32Form* Win32Form::FromWindow(HWND window) {
  if (window == nullptr) {
    return nullptr;
  }
  HWND root = GetAncestor(window, GA_ROOT);
  wchar_t name[32] = {};
  if (root == nullptr || GetClassNameW(root, name, 32) == 0 ||
      std::wstring_view(name) != FormClass) {
    return nullptr;
  }
  return TiedPeer<Win32Form>(root);
}

Win32Form* Win32Form::Main() {
  const TForm* main = Application->MainForm();
  return main != nullptr ? dynamic_cast<Win32Form*>(&main->Peer()) : nullptr;
}

const AccessibleElements* AccessibleElementsOf(HWND form) {
  return Win32Form::FromWindow(form);
}

std::unique_ptr<ControlPeer> Win32Form::CreateControl(const ControlLook& look,
                                                      ControlEvents& events) {
  auto control = std::make_unique<Win32Control>(*this, look, events);
  // A later control lies above an earlier one where they overlap; the form draws its labels
  // below every window. One placed once the windows are made gets its window at once, on top.
  if (controlWindowsMade_) {
    control->CreateWindowNow();
    if (control->Handle() != nullptr) {
      SetWindowPos(control->Handle(), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  controls_.push_back(control.get());
  ControlsChanged();
  return control;
}

void Win32Form::CreateControlWindows() {
  if (controlWindowsMade_ || handle_ == nullptr) {
    return;
  }
  controlWindowsMade_ = true;
  // Made last first, each below those made before it: a later control lies above an earlier one.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    (*control)->CreateWindowNow();
  }
}

HFONT Win32Form::FontFor(const TFont& font) {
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

void Win32Form::Forget(Win32Control& control) {
  std::erase(controls_, &control);
}

ControlPeer* Win32Form::Focused() const {
  Win32Control* focused = Win32Control::FromHandle(GetFocus());
  return focused != nullptr && &focused->Form() == this ? focused : nullptr;
}

void Win32Form::Close() {
  if (handle_ != nullptr) {
    SendMessageW(handle_, WM_CLOSE, 0, 0);
  } else {
    events_.Closed();
  }
}

LONG Win32Form::ChildIdOf(const Win32Control& control) const {
  const auto found = std::find(controls_.begin(), controls_.end(), &control);
  return found != controls_.end() ? static_cast<LONG>(found - controls_.begin() + 1) : CHILDID_SELF;
}

const AccessibleElement* Win32Form::ElementAt(std::size_t index) const {
  return index < controls_.size() ? controls_[index] : nullptr;
}

long Win32Form::FocusedChild() const {
  const auto* focused = static_cast<const Win32Control*>(Focused());
  return focused != nullptr ? ChildIdOf(*focused) : 0;
}

bool Win32Form::IsMainForm() const {
  return Main() == this;
}

void Win32Form::ShowAtStart() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const WORD asked =
      (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : WORD{SW_SHOWNORMAL};
  Win32Application* application = Win32Application::Current();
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

void Win32Form::Minimize() {
  Win32Application* application = Win32Application::Current();
  if (application != nullptr && IsMainForm()) {
    application->Minimize();
  } else {
    ShowWindow(handle_, SW_MINIMIZE);
  }
}
