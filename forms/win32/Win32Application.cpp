/*
 * Keeps a window of no size that stands for the program and passes on to the main form what is
 * done to its taskbar button: restoring, activating and closing. Its messages are handled in
 * Answer, which finds the form through Win32Form::Main at each use and does without when there is
 * none. Run shows the form and enters the message loop; Terminate posts the quit message.
 */
#include "Win32Application.h"

#include "MessageLoop.h"
#include "NoWindow.h"
#include "Text.h"
#include "Win32Form.h"
#include "WindowClass.h"
#include "WindowPeer.h"

namespace {

constexpr wchar_t ApplicationClass[] = L"BiocompatApplication";

Win32Application*& CurrentPeer() {
  static Win32Application* current = nullptr;
  return current;
}

}  // namespace

Win32Application::Win32Application(const std::string& title) : title_(title) {
  RegisterWindowClass(ApplicationClass, PeerWindowProcedure<Win32Application>, true);
  // Set before the window is made, because CreateWindowExW already sends messages, and code they
  // run may ask for Current.
  CurrentPeer() = this;
  // No size of its own, at the middle of the screen: only its taskbar button shows.
  window_ = CreateWindowExW(0, ApplicationClass, Widen(title).c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

Win32Application::~Win32Application() {
  if (window_ != nullptr) {
    // Untied first, so that the messages DestroyWindow sends no longer find this half-destroyed
    // object. The class can be unregistered only after its window is gone.
    TieToWindow(window_, nullptr);
    DestroyWindow(window_);
  }
  UnregisterClassW(ApplicationClass, GetModuleHandleW(nullptr));
  CurrentPeer() = nullptr;
}

Win32Application* Win32Application::Current() {
  return CurrentPeer();
}

void Win32Application::Run(FormPeer& mainForm) {
  auto& form = static_cast<Win32Form&>(mainForm);
  if (form.Handle() == nullptr) {
    EndForWantOfAWindow(title_, "its main window");
  }
  form.ShowAtStart();
  RunMessageLoop();
}

void Win32Application::Terminate() {
  PostQuitMessage(0);
}

void Win32Application::ShowOnTaskbar() {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void Win32Application::Minimize() {
  if (Win32Form* main = Win32Form::Main()) {
    ShowWindow(main->Handle(), SW_HIDE);
  }
  ShowWindow(window_, SW_MINIMIZE);
}

void Win32Application::RestoreMainForm() {
  if (Win32Form* main = Win32Form::Main()) {
    ShowWindow(main->Handle(), SW_SHOW);
    SetActiveWindow(main->Handle());
  }
}

// Answer hands window_ to DefWindowProcW, so it must be set before the first message is answered,
// which can be before CreateWindowExW returns.
void Win32Application::TieTo(HWND window) {
  window_ = window;
  TieToWindow(window, this);
}

LRESULT Win32Application::Answer(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself: 0xF122 masked gives 0xF120,
      // SC_RESTORE. The default handling runs first, so this window is no longer minimized when
      // the form is shown and activated.
      if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window_)) {
        DefWindowProcW(window_, message, wParam, lParam);
        RestoreMainForm();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // The taskbar button activates the program: the main form takes it.
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window_)) {
        // A hidden main form is not given the activation.
        if (Win32Form* main = Win32Form::Main();
            main != nullptr && IsWindowVisible(main->Handle())) {
          SetActiveWindow(main->Handle());
        }
      }
      return 0;
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(MainIcon(wParam));
    case WM_CLOSE:
      // Close from the taskbar button's menu closes the main form, as its close box does.
      if (const Win32Form* main = Win32Form::Main()) {
        SendMessageW(main->Handle(), WM_CLOSE, 0, 0);
      }
      // DefWindowProcW would answer WM_CLOSE by destroying this window, so the message stops here
      // even without a main form.
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}
