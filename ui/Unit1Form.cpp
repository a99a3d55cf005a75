/*
 * Holds the layout of the program's window as constant data, so that building it needs no code of
 * its own for each control. Each row of the table ties a pointer to a TForm1 member to the
 * position, text, font, tab order and click or change handler of that control. Description gathers
 * the table, the announcements and the window's own settings, and TForm1's constructor hands it to
 * Load together with the form to fill. A new control needs a member in TForm1, a row here and a
 * higher array size: a row too many does not compile, while one too few leaves an empty row with a
 * null member pointer.
 */
#include "Unit1Form.h"

#include <array>

#include "Unit1.h"

namespace {

// A view of a string literal, whose characters live as long as the program, so fonts built from it
// can't be left with a dangling name.
constexpr std::string_view Face = "MS Sans Serif";

// Character heights of the controls' fonts: 18, 12 and about 10 points at 96 dots per inch.
constexpr TFont Large{Face, -24, clWindowText, false};
// Only the no-harmony message uses this font. That message spans 136 to 803 at top 272, across the
// place of StaticText1 and Label1, so Button1Click hides all three before it shows one outcome.
constexpr TFont LargeRed{Face, -24, clRed, false};
// Shared by StaticText1 and Label1, which read as one line: the heading ends at 128 + 398 = 526
// and the result starts at 536, both at top 272. Change the font, or the heading's text, and the
// gap of 10 has to be checked again.
constexpr TFont LargeRedUnderlined{Face, -24, clRed, true};
// A negative height counts the characters without their internal leading: 16 pixels * 72 / 96 = 12
// points.
constexpr TFont Medium{Face, -16, clWindowText, false};
// Sets the start button apart from the exit button, which uses plain Medium.
constexpr TFont MediumRedUnderlined{Face, -16, clRed, true};
// 13 * 72 / 96 = 9.75 points, small enough for the legend's six labels, which are 16 high and
// stacked 15 or 16 apart.
constexpr TFont Small{Face, -13, clWindowText, false};

using Row = ControlDescription<TForm1>;

// clang-format off
// In the legend the T before 1, 2 and 3 is Cyrillic (Т, U+0422); before 4, 5 and 6 it is Latin.
const std::array<Row, 23> Controls = {{
// member                 name           left top  w    h   caption                                               font                 colour     auto   accessible name           tab order  event                  kind
  {&TForm1::Label2,      {"Label2",      48,  32,  558, 29, "Совместимость партнеров по космобиоритмам",          Large,               clSilver,  true,  ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label3,      {"Label3",      40,  152, 129, 25, "Партнер № 1",                                        Medium,              clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label4,      {"Label4",      40,  194, 129, 25, "Партнер № 2",                                        Medium,              clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label6,      {"Label6",      296, 120, 50,  20, "Месяц",                                              Medium,              clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label7,      {"Label7",      192, 120, 50,  20, "Число",                                              Medium,              clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label8,      {"Label8",      392, 120, 50,  20, "Год",                                                Medium,              clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label9,      {"Label9",      616, 9,   180, 16, "  цикл Т1= 23.69 дня ",                              Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label11,     {"Label11",     616, 25,  180, 16, "  цикл Т2= 28.43 дня",                               Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label12,     {"Label12",     616, 41,  180, 16, "  цикл Т3 = 33.16 дня",                              Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label1,      {"Label1",      536, 272, 73,  29, "Label1",                                             LargeRedUnderlined,  clSilver,  true,  ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label13,     {"Label13",     616, 56,  180, 16, "  цикл T4 =Т1/4 ",                                   Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label14,     {"Label14",     616, 72,  180, 16, "  цикл T5 =Т2/4 ",                                   Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Label15,     {"Label15",     616, 88,  180, 16, "  цикл T6 = Т3/4 ",                                  Small,               clInfoBk,  false, ""},                      NoTabStop, nullptr,               bkCustom},
  {&TForm1::Button1,     {"Button1",     480, 144, 129, 49, "Запуск расчета",                                     MediumRedUnderlined, clBtnFace, false, ""},                      0,         &TForm1::Button1Click, bkCustom},
  {&TForm1::Edit1,       {"Edit1",       192, 153, 50,  21, "Edit1",                                              Medium,              clWindow,  false, "Партнер № 1, Число"},    1,         &TForm1::Edit1Change,  bkCustom},
  {&TForm1::Edit2,       {"Edit2",       296, 153, 50,  28, "Edit2",                                              Medium,              clWindow,  true,  "Партнер № 1, Месяц"},    2,         &TForm1::Edit2Change,  bkCustom},
  {&TForm1::Edit3,       {"Edit3",       392, 153, 50,  28, "Edit3",                                              Medium,              clWindow,  true,  "Партнер № 1, Год"},      3,         nullptr,               bkCustom},
  {&TForm1::Edit5,       {"Edit5",       192, 194, 50,  28, "Edit5",                                              Medium,              clWindow,  true,  "Партнер № 2, Число"},    4,         nullptr,               bkCustom},
  {&TForm1::Edit6,       {"Edit6",       296, 194, 50,  28, "Edit6",                                              Medium,              clWindow,  true,  "Партнер № 2, Месяц"},    5,         nullptr,               bkCustom},
  {&TForm1::Edit7,       {"Edit7",       392, 194, 50,  28, "Edit7",                                              Medium,              clWindow,  true,  "Партнер № 2, Год"},      6,         nullptr,               bkCustom},
  {&TForm1::StaticText1, {"StaticText1", 128, 272, 398, 33, "Ваши биоритмы гармоничны по : ",                     LargeRedUnderlined,  clSilver,  true,  ""},                      7,         nullptr,               bkCustom},
  {&TForm1::StaticText2, {"StaticText2", 136, 272, 667, 33, "Ваши биоритмы не гармоничны ни по одному из циклов", LargeRed,            clSilver,  true,  ""},                      8,         nullptr,               bkCustom},
  {&TForm1::BitBtn1,     {"BitBtn1",     0,   312, 83,  33, "Выход",                                              Medium,              clBtnFace, false, ""},                      9,         &TForm1::BitBtn1Click, bkIgnore},
}};
// clang-format on

// The verdict as screen readers announce it: the result line under its heading, the no-harmony
// message by itself.
const std::array<Announcement, 2> Announced = {{
    {"Label1", "StaticText1"},
    {"StaticText2", ""},
}};

// Stands below Controls and Announced because objects in one source file are initialised in the
// order of their definitions, and this one is built from both. The designated initialisers must
// also keep the order in which FormDescription declares its fields. FormCreate, attached here,
// replaces the edits' placeholder texts, such as "Edit1" with "08", and hides the result controls,
// whose rows don't say that they start hidden.
const FormDescription<TForm1> Description = {
    .Caption = "Совместимость",
    .Left = 196,
    .Top = 114,
    .Width = 845,
    .Height = 380,
    .Color = clActiveCaption,
    .Font = {Face, 28, clWindowText, false},  // a cell height: the reference for scaling
    .PixelsPerInch = 96,
    .OnCreate = &TForm1::FormCreate,
    .Controls = Controls,
    .Announcements = Announced,
};

}  // namespace

// Hands out the same constant object on every call. It holds member pointers rather than control
// addresses, so it isn't bound to one particular form; Load gets the form as a separate argument.
const FormDescription<TForm1>& Form1Description() {
  // The reference stays good until static objects are destroyed at exit. A form shouldn't be
  // constructed from another source file's static initialiser, since the order between files isn't
  // fixed and Description might not be ready yet.
  return Description;
}
