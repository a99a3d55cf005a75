// A form arranged for a narrow screen from its description: rows in reading order, a table's
// rows kept under their column headings, a note before the last row.

#include "shared/NarrowArrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "NullBackEnd.h"
#include "RecordedForm.h"

void PrintTo(const NarrowPlace& p, std::ostream* out) {
  *out << "line " << p.Line << " column " << p.Column << " of " << p.Columns
       << (p.Continued ? ", continued" : "");
}

namespace {

constexpr ControlKind Label = ControlKind::Label;
constexpr ControlKind Edit = ControlKind::Edit;
constexpr ControlKind Button = ControlKind::Button;

// The place of each control as "line", "line:column/columns" for a table's, with "+" for a
// note's line after its first; in input order.
std::vector<std::string> Arranged(const std::vector<DesignedControl>& controls) {
  std::vector<std::string> places;
  for (const NarrowPlace& place : NarrowArrangement(controls)) {
    std::string text = std::to_string(place.Line);
    if (place.Columns != 1) {
      // Appended piece by piece: GCC 12 warns of a false overlap in the chained form.
      text += ':';
      text += std::to_string(place.Column);
      text += '/';
      text += std::to_string(place.Columns);
    }
    places.push_back(place.Continued ? text + "+" : text);
  }
  return places;
}

// The program's own window, in the order a reader takes it in: the heading; the dates' table
// (the column headings as they stand, "Число" before "Месяц" though made after it; each
// partner's fields under them, the partner's label in front); the start button beside the
// table after it; the result area; the legend; the exit button last.
TEST(NarrowArrangement, TheProgramsWindowInOneColumn) {
  NullBackEnd backEnd;
  UseBackEnd(&backEnd);
  {
    RecordedForm recorded;
    std::vector<std::pair<std::string, NarrowPlace>> places;
    for (const NullControl* control : backEnd.LastForm().Controls) {
      places.emplace_back(control->Name, control->Narrow);
    }
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
      return std::pair(a.second.Line, a.second.Column) < std::pair(b.second.Line, b.second.Column);
    });
    const std::vector<std::pair<std::string, NarrowPlace>> expected = {
        {"Label2", {0, 0, 1}},         {"Label7", {1, 1, 4}},         {"Label6", {1, 2, 4}},
        {"Label8", {1, 3, 4}},         {"Label3", {2, 0, 4}},         {"Edit1", {2, 1, 4}},
        {"Edit2", {2, 2, 4}},          {"Edit3", {2, 3, 4}},          {"Label4", {3, 0, 4}},
        {"Edit5", {3, 1, 4}},          {"Edit6", {3, 2, 4}},          {"Edit7", {3, 3, 4}},
        {"Button1", {4, 0, 1}},        {"StaticText1", {5, 0, 1}},    {"StaticText2", {6, 0, 1}},
        {"Label1", {7, 0, 1}},         {"Label9", {8, 0, 1}},         {"Label11", {9, 0, 1, true}},
        {"Label12", {10, 0, 1, true}}, {"Label13", {11, 0, 1, true}}, {"Label14", {12, 0, 1, true}},
        {"Label15", {13, 0, 1, true}}, {"BitBtn1", {14, 0, 1}},
    };
    EXPECT_EQ(places, expected);
  }
  UseBackEnd(nullptr);
}

struct ArrangementCase {
  const char* Name;
  std::vector<DesignedControl> Controls;
  std::vector<std::string> Places;

  friend void PrintTo(const ArrangementCase& c, std::ostream* out) { *out << c.Name; }
};

class Arrangements : public testing::TestWithParam<ArrangementCase> {};

TEST_P(Arrangements, InReadingOrder) {
  EXPECT_EQ(Arranged(GetParam().Controls), GetParam().Places);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arrangements,
    testing::Values(
        ArrangementCase{"Empty", {}, {}},
        // Made right to left and a little out of line: read left to right, then the next row.
        ArrangementCase{"RowsByLeftEdge",
                        {{Button, {200, 12, 80, 30}},
                         {Label, {10, 10, 80, 20}},
                         {Label, {10, 50, 80, 20}},
                         {Edit, {100, 15, 80, 20}}},
                        {"2", "0", "3", "1"}},
        // A label above a label heads nothing; a field with no label above it is alone.
        ArrangementCase{
            "NoTableWithoutAFieldUnderALabel",
            {{Label, {10, 10, 200, 20}}, {Label, {10, 40, 80, 20}}, {Edit, {300, 40, 80, 20}}},
            {"0", "1", "2"}},
        // A button as tall as both rows beside them neither joins nor merges them.
        ArrangementCase{"ButtonBesideATableFollowsIt",
                        {{Button, {200, 30, 80, 60}},
                         {Label, {10, 10, 40, 15}},
                         {Label, {60, 10, 40, 15}},
                         {Edit, {10, 30, 40, 20}},
                         {Edit, {60, 30, 40, 20}},
                         {Edit, {10, 65, 40, 20}},
                         {Edit, {60, 65, 40, 20}}},
                        {"3", "0:1/3", "0:2/3", "1:1/3", "1:2/3", "2:1/3", "2:2/3"}},
        // A row heading is the nearest label left of the row, level with it; one further left
        // is read first.
        ArrangementCase{"RowHeadings",
                        {{Label, {100, 10, 40, 15}},
                         {Label, {0, 30, 40, 20}},
                         {Label, {50, 30, 40, 20}},
                         {Edit, {100, 30, 40, 20}}},
                        {"1:1/2", "0", "2:0/2", "2:1/2"}},
        // Two tables one above the other: each field under the nearest heading above it.
        ArrangementCase{"StackedTables",
                        {{Label, {10, 10, 40, 15}},
                         {Edit, {10, 30, 40, 20}},
                         {Label, {10, 60, 40, 15}},
                         {Edit, {10, 80, 40, 20}}},
                        {"0:1/2", "1:1/2", "2:1/2", "3:1/2"}},
        // Lines of one edge and width that touch or overlap by a pixel are a note, before the
        // last row; a gap ends it, and a label of another width is no part of it.
        ArrangementCase{"NoteBeforeTheLastRow",
                        {{Label, {300, 0, 100, 16}},
                         {Label, {300, 16, 100, 16}},
                         {Label, {300, 31, 100, 16}},
                         {Label, {10, 10, 200, 30}},
                         {Label, {300, 60, 100, 16}},
                         {Button, {10, 100, 80, 30}},
                         {Button, {10, 200, 80, 30}}},
                        {"3", "4+", "5+", "0", "1", "2", "6"}},
        ArrangementCase{
            "OnlyANote", {{Label, {0, 16, 100, 16}}, {Label, {0, 0, 100, 16}}}, {"1+", "0"}}));

}  // namespace
