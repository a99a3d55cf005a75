#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "Page.h"
#include "Style.h"
#include "WebForm.h"
#include "shared/BackEnd.h"

namespace {

// A CSS pixel is a pixel of a screen of 96 dots per inch; the browser's zoom and the device's
// pixel ratio scale the page as a whole.
constexpr double CssPixelsPerInch = 96.0;

// A browser tab is the user's and stays once the program has ended: it says so and offers a
// new start.
constexpr char EndedText[] = "Программа завершена.";
constexpr char StartAgainCaption[] = "Запустить снова";

// A page cannot hold its thread: the form is shown, and main ends here with the runtime alive,
// as if the loop ran; the page's events drive the form until Terminate, and the page frees
// the forms once the handler that asked for the end has returned (biocompat_web_end). It ends
// by a JavaScript exception, which with WebAssembly's exceptions runs the destructors of the
// frames it leaves: nothing between main and here may own what the page goes on using.
class WebApplication : public ApplicationPeer {
  void Run(FormPeer& mainForm) override {
    static_cast<WebForm&>(mainForm).Show();
    biocompat_page_ready();
    emscripten_exit_with_live_runtime();
  }
  void Terminate() override { biocompat_page_end_soon(EndedText, StartAgainCaption); }
};

// The program's file is its script, whose name gives the title; the page's own icon stands
// for the program in the browser.
class WebBackEnd : public BackEnd {
  std::string ExecutablePath() const override {
    char* path = biocompat_page_script_path();
    std::string result(path);
    std::free(path);
    return result;
  }
  std::unique_ptr<ApplicationPeer> StartApplication(std::string_view title,
                                                    const ApplicationResources&) override {
    biocompat_page_set_title(std::string(title).c_str());
    return std::make_unique<WebApplication>();
  }
  double ScreenDotsPerInch() const override { return CssPixelsPerInch; }
  int TextHeight(const TFont& font, std::string_view) const override {
    return biocompat_page_line_height(CssFont(font).c_str());
  }
  std::unique_ptr<FormPeer> CreateForm(const FormLook& look, FormEvents& events) override {
    return std::make_unique<WebForm>(look, events);
  }
};

}  // namespace

BackEnd& NativeBackEnd() {
  static WebBackEnd backEnd;
  return backEnd;
}
