// The common controls' header needs the Win32 API's types first.
#include "Windows.h"

#include <commctrl.h>

#include <string>

#include "Fonts.h"
#include "NoWindow.h"
#include "Text.h"
#include "Win32Application.h"
#include "Win32Form.h"
#include "shared/BackEnd.h"

namespace {

class Win32BackEnd final : public BackEnd {
 private:
  std::string ExecutablePath() const override {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
      const DWORD length =
          GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length < path.size()) {
        path.resize(length);
        return Narrow(path);
      }
      path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
    }
  }

  // The icon is the executable's MAINICON resource; the pictures in resources are for systems
  // without icon resources.
  std::unique_ptr<ApplicationPeer> StartApplication(std::string_view title,
                                                    const ApplicationResources&) override {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    auto application = std::make_unique<Win32Application>(std::string(title));
    // Without a window the program would wait, unseen, for messages that never come.
    if (application->Window() == nullptr) {
      EndForWantOfAWindow(title, "its application window");
    }
    return application;
  }

  double ScreenDotsPerInch() const override { return ::ScreenDotsPerInch(); }

  // In the character set of the form's caption, which its every font takes.
  int TextHeight(const TFont& font, std::string_view caption) const override {
    return TextHeightOnScreen(font, CharsetFor(Widen(caption)));
  }

  std::unique_ptr<FormPeer> CreateForm(const FormLook& look, FormEvents& events) override {
    return std::make_unique<Win32Form>(look, events);
  }
};

}  // namespace

BackEnd& NativeBackEnd() {
  static Win32BackEnd backEnd;
  return backEnd;
}
