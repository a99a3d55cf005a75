#pragma once

#include <string>

#include "WindowPeer.h"
#include "Windows.h"
#include "shared/BackEnd.h"

// The hidden application window: it owns the forms and stands for the program on the taskbar
// with the application title and icon.
class Win32Application final : public ApplicationPeer {
 public:
  explicit Win32Application(const std::string& title);
  ~Win32Application() override;

  // The one of the running application; null before Initialize and after Finalize.
  static Win32Application* Current();

  HWND Window() const { return window_; }

  // Shows the taskbar button, as the main form comes on screen.
  void ShowOnTaskbar();
  // The main form hides and the taskbar button shows the program minimized.
  void Minimize();

 private:
  friend LRESULT CALLBACK PeerWindowProcedure<Win32Application>(HWND, UINT, WPARAM, LPARAM);

  // The contract.
  void Run(FormPeer& mainForm) override;
  void Terminate() override;

  void TieTo(HWND window);
  LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
  void RestoreMainForm();

  std::string title_;
  HWND window_ = nullptr;
};
