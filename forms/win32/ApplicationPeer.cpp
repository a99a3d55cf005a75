/*
 * Keeps a window without size that stands for the program on the taskbar, and passes what the user
 * asks of its button on to the main form. Messages come to Answer: restoring, activating and
 * closing end at the main form's window, and what is not handled goes to the system. The main form
 * is looked up anew at each use, because there may be none.
 */
#include "Peers.h"
#include "TApplication.h"
#include "WindowClass.h"
#include "WindowPeer.h"

namespace {

constexpr wchar_t ApplicationClass[] = L"BiocompatApplication";

ApplicationPeer*& CurrentPeer() {
  static ApplicationPeer* current = nullptr;
  return current;
}

FormPeer* MainFormPeer() {
  const TForm* main = Application->MainForm();
  return main != nullptr ? &main->Peer() : nullptr;
}

}  // namespace

ApplicationPeer::ApplicationPeer(const std::wstring& title) {
  RegisterWindowClass(ApplicationClass, PeerWindowProcedure<ApplicationPeer>, true);
  // Set before the window is made, so that Current already answers while CreateWindowExW sends its
  // first messages.
  CurrentPeer() = this;
  // No size of its own, at the middle of the screen: only its taskbar button shows.
  window_ = CreateWindowExW(0, ApplicationClass, title.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

ApplicationPeer::~ApplicationPeer() {
  if (window_ != nullptr) {
    // The tie is cut first: DestroyWindow sends messages, and they must not reach an object that
    // is going away.
    TieToWindow(window_, nullptr);
    DestroyWindow(window_);
  }
  UnregisterClassW(ApplicationClass, GetModuleHandleW(nullptr));
  CurrentPeer() = nullptr;
}

ApplicationPeer* ApplicationPeer::Current() {
  return CurrentPeer();
}

void ApplicationPeer::ShowOnTaskbar() {
  // Shown without activation, so the form that ShowAtStart has just put on screen keeps the focus.
  ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void ApplicationPeer::Minimize() {
  if (FormPeer* main = MainFormPeer()) {
    // Hidden here and not by the system, so RestoreMainForm has to show it again.
    ShowWindow(main->Handle(), SW_HIDE);
  }
  ShowWindow(window_, SW_MINIMIZE);
}

void ApplicationPeer::RestoreMainForm() {
  if (FormPeer* main = MainFormPeer()) {
    ShowWindow(main->Handle(), SW_SHOW);
    SetActiveWindow(main->Handle());
  }
}

void ApplicationPeer::TieTo(HWND window) {
  // Answer reads window_, so it must be set before the first message is answered, while
  // CreateWindowExW is still running.
  window_ = window;
  TieToWindow(window, this);
}

LRESULT ApplicationPeer::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself: 0xF122 masked gives 0xF120, which is SC_RESTORE.
      if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window_)) {
        // This window is restored first, so that it is no longer iconic when the main form is
        // activated.
        DefWindowProcW(window_, message, wParam, lParam);
        RestoreMainForm();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // The taskbar button activates the program: the main form takes it.
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window_)) {
        if (FormPeer* main = MainFormPeer(); main != nullptr && IsWindowVisible(main->Handle())) {
          SetActiveWindow(main->Handle());
        }
      }
      return 0;
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(MainIcon(wParam));
    case WM_CLOSE:
      // Close from the taskbar button's menu closes the main form, as its close box does.
      if (const TForm* main = Application->MainForm()) {
        SendMessageW(main->Peer().Handle(), WM_CLOSE, 0, 0);
      }
      // DefWindowProcW would destroy this window on WM_CLOSE; that is left to the destructor.
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}
