#include <cmath>
#include <cstdlib>
#include <string>

#include "Page.h"
#include "Style.h"
#include "shared/BoxRoom.h"
#include "shared/BoxText.h"
#include "shared/BoxTextFitting.h"
#include "shared/IsolatedLines.h"
#include "shared/Native.h"

namespace {

// The box's text in the message-box font of the page; on a narrow screen at least the 16
// pixels of all the page's text there.
const TFont BoxFont{"MS Sans Serif", -15, clWindowText, false};
const TFont NarrowBoxFont{"MS Sans Serif", -16, clWindowText, false};
// The box's one button, which Enter and Escape press too.
constexpr char BoxButtonCaption[] = "OK";

class PageMetrics : public BoxTextMetrics {
 public:
  explicit PageMetrics(std::string font)
      : font_(std::move(font)), lineHeight_(biocompat_page_line_height(font_.c_str())) {}
  // Rounded up: a line a fraction wider than the box's room would wrap in the page.
  int Width(std::string_view line) const override {
    return static_cast<int>(
        std::ceil(biocompat_page_text_width(font_.c_str(), std::string(line).c_str())));
  }
  int LineHeight() const override { return lineHeight_; }

 private:
  std::string font_;
  int lineHeight_;
};

}  // namespace

std::string_view NativeDirectorySeparators() {
  return "/";
}

std::string NativeLowerCase(std::string_view text) {
  char* lower = biocompat_page_lower_case(std::string(text).c_str());
  std::string result(lower);
  std::free(lower);
  return result;
}

// The box is modal in the page and this returns at once: nothing in a handler follows a box,
// and keys typed meanwhile reach the box, then the form, in order. The page reports its
// closing.
BoxClosing NativeBoxClosing() {
  return BoxClosing::Reported;
}

// Long texts are fitted to the viewport as on the desktop.
void ShowNativeMessageBox(const MessageBoxRequest& request) {
  const bool stopIcon = request.Icon == MessageBoxIcon::Stop;
  const std::string font = CssFont(biocompat_page_narrow() != 0 ? NarrowBoxFont : BoxFont);
  const PageMetrics metrics(font);
  PageBoxMeasures measures{};
  biocompat_page_box_measures(request.Caption.c_str(), BoxButtonCaption, stopIcon ? 1 : 0,
                              &measures);
  const BoxTextRoom room =
      WholeWidthBoxTextRoomOf({measures.ViewportWidth, measures.ViewportHeight}, measures.WidestBox,
                              {measures.SurroundingsWidth, measures.SurroundingsHeight});
  // The page's line breaks end bidi paragraphs.
  const std::string text =
      IsolatedLines(FittedBoxText(BoxTextOf(request), metrics, room, "\n"), "\n");
  biocompat_page_box(request.Caption.c_str(), text.c_str(), BoxButtonCaption, stopIcon ? 1 : 0,
                     font.c_str(), metrics.LineHeight());
}
