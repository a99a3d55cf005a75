// Each REFUSED_SETTING gives one description row that must not compile; the test expects the
// compiler's message to name the refusal.
#include "FormDescription.h"
#include "Unit1.h"

namespace {

using Row = ControlDescription<TForm1>;

#if REFUSED_SETTING == 1
constexpr Row Refused{
    &TForm1::Label2, {.Name = "Label2"}, NoTabStop, &TForm1::Edit1Change, bkCustom};
#elif REFUSED_SETTING == 2
constexpr Row Refused{
    &TForm1::Button1, {.Name = "Button1", .AutoSize = true}, 0, nullptr, bkCustom};
#elif REFUSED_SETTING == 3
constexpr Row Refused{&TForm1::Label3, {.Name = "Label3"}, 4, nullptr, bkCustom};
#elif REFUSED_SETTING == 4
constexpr Row Refused{&TForm1::Edit2, {.Name = "Edit2"}, 2, nullptr, bkIgnore};
#else
constexpr Row Refused{&TForm1::BitBtn1, {.Name = "BitBtn1"}, 9, &TForm1::BitBtn1Click, bkIgnore};
#endif

}  // namespace

const Row& RefusedRow() {
  return Refused;
}
