#include "shared/NarrowArrangement.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace {

using Index = std::size_t;
constexpr Index None = static_cast<Index>(-1);

int Bottom(const Bounds& b) {
  return b.Top + b.Height;
}
int Right(const Bounds& b) {
  return b.Left + b.Width;
}
bool OverlapVertically(const Bounds& a, const Bounds& b) {
  return a.Top < Bottom(b) && b.Top < Bottom(a);
}
bool OverlapHorizontally(const Bounds& a, const Bounds& b) {
  return a.Left < Right(b) && b.Left < Right(a);
}
bool IsLabel(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::StaticText;
}
Bounds Union(const Bounds& a, const Bounds& b) {
  const int left = std::min(a.Left, b.Left);
  const int top = std::min(a.Top, b.Top);
  return {left, top, std::max(Right(a), Right(b)) - left, std::max(Bottom(a), Bottom(b)) - top};
}

// Equal items keep their order. An insertion sort: a form has tens of controls, and std::sort
// made the page's program 4 KB larger (measured).
template <class Before>
void SortStably(std::vector<Index>& items, Before before) {
  for (Index i = 1; i < items.size(); ++i) {
    for (Index j = i; j > 0 && before(items[j], items[j - 1]); --j) {
      std::swap(items[j], items[j - 1]);
    }
  }
}

// The items in reading order, and the row of each in rowOf: sorted by top, chained while each
// next one starts above the bottom of the row so far, each row then by left edge.
std::vector<Index> ReadingOrder(const std::vector<Bounds>& extents, std::vector<Index> items,
                                std::vector<int>& rowOf) {
  SortStably(items, [&](Index a, Index b) { return extents[a].Top < extents[b].Top; });
  int row = -1;
  int rowBottom = 0;
  for (const Index i : items) {
    if (row < 0 || extents[i].Top >= rowBottom) {
      ++row;
      rowBottom = Bottom(extents[i]);
    }
    rowBottom = std::max(rowBottom, Bottom(extents[i]));
    rowOf[i] = row;
  }
  SortStably(items, [&](Index a, Index b) {
    return std::tie(rowOf[a], extents[a].Left) < std::tie(rowOf[b], extents[b].Left);
  });
  return items;
}

// The column is made of units, each a table, a note or a control alone, that keep their lines
// together; a control has a line in its unit.
class Arranger {
 public:
  explicit Arranger(std::span<const DesignedControl> controls)
      : controls_(controls),
        places_(controls.size()),
        unitOf_(controls.size(), None),
        lineInUnit_(controls.size(), 0) {
    for (const DesignedControl& control : controls) {
      extents_.push_back(control.Place);
    }
  }

  std::vector<NarrowPlace> Arranged() {
    FindTables();
    FindNotes();
    for (Index i = 0; i < controls_.size(); ++i) {
      if (unitOf_[i] == None) {
        Join(i, NewUnit(false), 0);
      }
    }
    std::vector<int> unitStart(units_.size(), 0);
    int line = 0;
    for (const Index unit : UnitsInColumnOrder()) {
      unitStart[unit] = line;
      line += units_[unit].Lines;
    }
    for (Index i = 0; i < controls_.size(); ++i) {
      places_[i].Line = unitStart[unitOf_[i]] + lineInUnit_[i];
      places_[i].Continued = units_[unitOf_[i]].Note && lineInUnit_[i] > 0;
    }
    return places_;
  }

 private:
  struct Unit {
    Bounds Extent;
    int Lines = 0;
    bool Note = false;
  };

  const Bounds& Place(Index i) const { return extents_[i]; }
  bool Free(Index i) const { return unitOf_[i] == None; }

  Index NewUnit(bool note) {
    units_.push_back({{}, 0, note});
    return units_.size() - 1;
  }

  void Join(Index control, Index unit, int line) {
    Unit& joined = units_[unit];
    joined.Extent = joined.Lines == 0 ? Place(control) : Union(joined.Extent, Place(control));
    joined.Lines = std::max(joined.Lines, line + 1);
    unitOf_[control] = unit;
    lineInUnit_[control] = line;
  }

  void JoinTable(Index control, Index table, int line, int column, int columns) {
    Join(control, table, line);
    places_[control].Column = column;
    places_[control].Columns = columns;
  }

  // The nearest control below a label and across its width is a field: the label heads a
  // column.
  bool HeadsAColumn(Index label) const {
    int nearest = 0;
    bool found = false;
    bool field = false;
    for (Index i = 0; i < controls_.size(); ++i) {
      const Bounds& below = Place(i);
      if (i == label || below.Top < Bottom(Place(label)) ||
          !OverlapHorizontally(below, Place(label))) {
        continue;
      }
      const bool edit = controls_[i].Kind == ControlKind::Edit;
      if (!found || below.Top < nearest) {
        nearest = below.Top;
        field = edit;
        found = true;
      } else if (below.Top == nearest) {
        field = field || edit;
      }
    }
    return field;
  }

  // The heading nearest above a field, in its width; None if there is none.
  Index HeadingAbove(Index field, const std::vector<Index>& headings) const {
    Index nearest = None;
    for (const Index heading : headings) {
      if (Bottom(Place(heading)) <= Place(field).Top &&
          OverlapHorizontally(Place(heading), Place(field)) &&
          (nearest == None || Bottom(Place(heading)) > Bottom(Place(nearest)))) {
        nearest = heading;
      }
    }
    return nearest;
  }

  // Each row of headings heads a table; each field belongs to the heading nearest above it.
  void FindTables() {
    std::vector<Index> headings;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (IsLabel(controls_[i].Kind) && HeadsAColumn(i)) {
        headings.push_back(i);
      }
    }
    std::vector<int> rowOf(controls_.size(), -1);
    headings = ReadingOrder(extents_, headings, rowOf);
    std::vector<int> columnOf(controls_.size(), 0);
    std::vector<Index> tableOfRow;
    std::vector<int> columns;
    for (const Index heading : headings) {
      if (static_cast<Index>(rowOf[heading]) == tableOfRow.size()) {
        tableOfRow.push_back(NewUnit(false));
        columns.push_back(1);
      }
      columnOf[heading] = columns[static_cast<Index>(rowOf[heading])]++;
    }
    for (const Index heading : headings) {
      const auto row = static_cast<Index>(rowOf[heading]);
      JoinTable(heading, tableOfRow[row], 0, columnOf[heading], columns[row]);
    }

    std::vector<Index> cells;
    std::vector<Index> headingOf(controls_.size(), None);
    for (Index i = 0; i < controls_.size(); ++i) {
      if (controls_[i].Kind == ControlKind::Edit) {
        headingOf[i] = HeadingAbove(i, headings);
        if (headingOf[i] != None) {
          cells.push_back(i);
        }
      }
    }
    // A table's lines after its headings: its cells' rows, each with the label in front.
    std::vector<int> cellRowOf(controls_.size(), -1);
    std::vector<int> lastRow(tableOfRow.size(), -1);
    std::vector<int> lines(tableOfRow.size(), 0);
    for (const Index cell : ReadingOrder(extents_, cells, cellRowOf)) {
      const auto row = static_cast<Index>(rowOf[headingOf[cell]]);
      if (cellRowOf[cell] != lastRow[row]) {
        lastRow[row] = cellRowOf[cell];
        ++lines[row];
      }
      JoinTable(cell, tableOfRow[row], lines[row], columnOf[headingOf[cell]], columns[row]);
    }
    for (Index row = 0; row < tableOfRow.size(); ++row) {
      for (int line = 1; line <= lines[row]; ++line) {
        AddRowHeading(tableOfRow[row], line, columns[row]);
      }
    }
  }

  // The nearest free label left of a table's line of cells, level with it.
  void AddRowHeading(Index table, int line, int columns) {
    Bounds cells{};
    bool any = false;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (unitOf_[i] == table && lineInUnit_[i] == line) {
        cells = any ? Union(cells, Place(i)) : Place(i);
        any = true;
      }
    }
    Index heading = None;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (Free(i) && IsLabel(controls_[i].Kind) && Right(Place(i)) <= cells.Left &&
          OverlapVertically(Place(i), cells) &&
          (heading == None || Right(Place(i)) > Right(Place(heading)))) {
        heading = i;
      }
    }
    if (heading != None) {
      JoinTable(heading, table, line, 0, columns);
    }
  }

  // Free labels of one left edge and width, each starting within a pixel of where the one
  // above it ends.
  void FindNotes() {
    std::vector<Index> labels;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (Free(i) && IsLabel(controls_[i].Kind)) {
        labels.push_back(i);
      }
    }
    const auto column = [&](Index i) { return std::tie(Place(i).Left, Place(i).Width); };
    SortStably(labels, [&](Index a, Index b) {
      return std::tuple_cat(column(a), std::tie(Place(a).Top)) <
             std::tuple_cat(column(b), std::tie(Place(b).Top));
    });
    for (Index first = 0; first < labels.size();) {
      Index end = first + 1;
      while (end < labels.size() && column(labels[end]) == column(labels[first]) &&
             std::abs(Place(labels[end]).Top - Bottom(Place(labels[end - 1]))) <= 1) {
        ++end;
      }
      if (end - first >= 2) {
        const Index note = NewUnit(true);
        for (Index k = first; k < end; ++k) {
          Join(labels[k], note, static_cast<int>(k - first));
        }
      }
      first = end;
    }
  }

  // Rows of units in reading order; the notes before the last row.
  std::vector<Index> UnitsInColumnOrder() const {
    std::vector<Bounds> extents;
    std::vector<Index> used;
    std::vector<Index> notes;
    for (Index u = 0; u < units_.size(); ++u) {
      extents.push_back(units_[u].Extent);
      (units_[u].Note ? notes : used).push_back(u);
    }
    std::vector<int> rowOf(units_.size(), -1);
    std::vector<Index> order = ReadingOrder(extents, used, rowOf);
    const int last = order.empty() ? -1 : rowOf[order.back()];
    const auto lastRow =
        std::find_if(order.begin(), order.end(), [&](Index u) { return rowOf[u] == last; });
    notes = ReadingOrder(extents, notes, rowOf);
    order.insert(lastRow, notes.begin(), notes.end());
    return order;
  }

  std::span<const DesignedControl> controls_;
  std::vector<Bounds> extents_;
  std::vector<NarrowPlace> places_;
  std::vector<Index> unitOf_;
  std::vector<int> lineInUnit_;
  std::vector<Unit> units_;
};

}  // namespace

std::vector<NarrowPlace> NarrowArrangement(std::span<const DesignedControl> controls) {
  return Arranger(controls).Arranged();
}
