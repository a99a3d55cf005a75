#include "shared/NarrowArrangement.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using Index = std::size_t;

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

// Sorted by top, chained while each next one starts above the bottom of the row so far, each
// row then by left edge.
template <class Item, class ExtentOf>
std::vector<std::vector<Item>> ReadingRows(std::vector<Item> items, ExtentOf extentOf) {
  std::stable_sort(items.begin(), items.end(),
                   [&](const Item& a, const Item& b) { return extentOf(a).Top < extentOf(b).Top; });
  std::vector<std::vector<Item>> rows;
  int rowBottom = 0;
  for (const Item& item : items) {
    if (rows.empty() || extentOf(item).Top >= rowBottom) {
      rows.emplace_back();
    }
    rowBottom =
        rows.back().empty() ? Bottom(extentOf(item)) : std::max(rowBottom, Bottom(extentOf(item)));
    rows.back().push_back(item);
  }
  for (std::vector<Item>& row : rows) {
    std::stable_sort(row.begin(), row.end(), [&](const Item& a, const Item& b) {
      return extentOf(a).Left < extentOf(b).Left;
    });
  }
  return rows;
}

Bounds Union(const Bounds& a, const Bounds& b) {
  const int left = std::min(a.Left, b.Left);
  const int top = std::min(a.Top, b.Top);
  return {left, top, std::max(Right(a), Right(b)) - left, std::max(Bottom(a), Bottom(b)) - top};
}

// A table, a note or a control alone: what the column keeps together, in its lines.
struct Unit {
  std::vector<std::vector<Index>> Lines;
  Bounds Extent;
  bool Note = false;
};

class Arranger {
 public:
  explicit Arranger(std::span<const DesignedControl> controls)
      : controls_(controls), places_(controls.size()), taken_(controls.size(), false) {}

  std::vector<NarrowPlace> Arranged() {
    FindTables();
    FindNotes();
    for (Index i = 0; i < controls_.size(); ++i) {
      if (!taken_[i]) {
        units_.push_back({{{i}}, Place(i)});
      }
    }
    int line = 0;
    for (const Unit* unit : InColumnOrder()) {
      for (const std::vector<Index>& members : unit->Lines) {
        for (const Index i : members) {
          places_[i].Line = line;
        }
        ++line;
      }
    }
    return places_;
  }

 private:
  const Bounds& Place(Index i) const { return controls_[i].Place; }

  // The nearest control below a label and across its width is a field: the label heads a
  // column.
  bool HeadsAColumn(Index label) const {
    std::optional<int> nearest;
    bool field = false;
    for (Index i = 0; i < controls_.size(); ++i) {
      const Bounds& below = Place(i);
      if (i == label || below.Top < Bottom(Place(label)) ||
          !OverlapHorizontally(below, Place(label))) {
        continue;
      }
      const bool edit = controls_[i].Kind == ControlKind::Edit;
      if (!nearest || below.Top < *nearest) {
        nearest = below.Top;
        field = edit;
      } else if (below.Top == *nearest) {
        field = field || edit;
      }
    }
    return field;
  }

  std::vector<std::vector<Index>> Rows(std::vector<Index> members) const {
    return ReadingRows(std::move(members), [&](Index i) -> const Bounds& { return Place(i); });
  }

  void FindTables() {
    std::vector<Index> headings;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (IsLabel(controls_[i].Kind) && HeadsAColumn(i)) {
        headings.push_back(i);
      }
    }
    const std::vector<std::vector<Index>> headingRows = Rows(headings);
    // Each field belongs to the nearest heading above it, in its width.
    std::vector<std::vector<Index>> cells(headingRows.size());
    for (Index i = 0; i < controls_.size(); ++i) {
      if (controls_[i].Kind != ControlKind::Edit) {
        continue;
      }
      std::optional<Index> row;
      int rowBottom = 0;
      for (Index r = 0; r < headingRows.size(); ++r) {
        for (const Index heading : headingRows[r]) {
          const int bottom = Bottom(Place(heading));
          if (bottom <= Place(i).Top && OverlapHorizontally(Place(heading), Place(i)) &&
              (!row || bottom > rowBottom)) {
            row = r;
            rowBottom = bottom;
          }
        }
      }
      if (row) {
        cells[*row].push_back(i);
      }
    }
    for (Index r = 0; r < headingRows.size(); ++r) {
      AddTable(headingRows[r], cells[r]);
    }
  }

  void AddTable(const std::vector<Index>& headings, const std::vector<Index>& cells) {
    const int columns = static_cast<int>(headings.size()) + 1;
    Unit table;
    table.Extent = Place(headings.front());
    const auto take = [&](Index i, int column) {
      taken_[i] = true;
      places_[i].Column = column;
      places_[i].Columns = columns;
      table.Extent = Union(table.Extent, Place(i));
    };
    for (Index h = 0; h < headings.size(); ++h) {
      take(headings[h], static_cast<int>(h) + 1);
    }
    table.Lines.push_back(headings);
    for (std::vector<Index> row : Rows(cells)) {
      for (const Index cell : row) {
        const auto heading = std::find_if(headings.begin(), headings.end(), [&](Index heading) {
          return OverlapHorizontally(Place(heading), Place(cell));
        });
        take(cell, static_cast<int>(heading - headings.begin()) + 1);
      }
      if (const std::optional<Index> heading = RowHeading(row)) {
        take(*heading, 0);
        row.insert(row.begin(), *heading);
      }
      table.Lines.push_back(row);
    }
    units_.push_back(table);
  }

  // The nearest free label left of a row's first cell, level with the row.
  std::optional<Index> RowHeading(const std::vector<Index>& row) const {
    Bounds extent = Place(row.front());
    for (const Index cell : row) {
      extent = Union(extent, Place(cell));
    }
    std::optional<Index> heading;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (taken_[i] || !IsLabel(controls_[i].Kind) || Right(Place(i)) > extent.Left ||
          !OverlapVertically(Place(i), extent)) {
        continue;
      }
      if (!heading || Right(Place(i)) > Right(Place(*heading))) {
        heading = i;
      }
    }
    return heading;
  }

  // Free labels of one left edge and width, each starting within a pixel of where the one
  // above it ends.
  void FindNotes() {
    std::vector<Index> labels;
    for (Index i = 0; i < controls_.size(); ++i) {
      if (!taken_[i] && IsLabel(controls_[i].Kind)) {
        labels.push_back(i);
      }
    }
    std::stable_sort(labels.begin(), labels.end(), [&](Index a, Index b) {
      const Bounds &pa = Place(a), &pb = Place(b);
      if (pa.Left != pb.Left) {
        return pa.Left < pb.Left;
      }
      if (pa.Width != pb.Width) {
        return pa.Width < pb.Width;
      }
      return pa.Top < pb.Top;
    });
    std::vector<Index> stack;
    const auto finish = [&] {
      if (stack.size() >= 2) {
        Unit note{{}, Place(stack.front()), true};
        for (const Index i : stack) {
          taken_[i] = true;
          places_[i].Continued = i != stack.front();
          note.Lines.push_back({i});
          note.Extent = Union(note.Extent, Place(i));
        }
        units_.push_back(note);
      }
      stack.clear();
    };
    for (const Index i : labels) {
      if (!stack.empty()) {
        const Bounds& last = Place(stack.back());
        const bool continues = Place(i).Left == last.Left && Place(i).Width == last.Width &&
                               std::abs(Place(i).Top - Bottom(last)) <= 1;
        if (!continues) {
          finish();
        }
      }
      stack.push_back(i);
    }
    finish();
  }

  // Rows of units in reading order; the notes before the last row.
  std::vector<const Unit*> InColumnOrder() const {
    std::vector<const Unit*> used;
    std::vector<const Unit*> notes;
    for (const Unit& unit : units_) {
      (unit.Note ? notes : used).push_back(&unit);
    }
    const auto extentOf = [](const Unit* unit) -> const Bounds& { return unit->Extent; };
    std::vector<const Unit*> order;
    std::size_t lastRow = 0;
    for (const std::vector<const Unit*>& row : ReadingRows(used, extentOf)) {
      lastRow = order.size();
      order.insert(order.end(), row.begin(), row.end());
    }
    std::vector<const Unit*> noteOrder;
    for (const std::vector<const Unit*>& row : ReadingRows(notes, extentOf)) {
      noteOrder.insert(noteOrder.end(), row.begin(), row.end());
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(lastRow), noteOrder.begin(),
                 noteOrder.end());
    return order;
  }

  std::span<const DesignedControl> controls_;
  std::vector<NarrowPlace> places_;
  std::vector<bool> taken_;
  std::vector<Unit> units_;
};

}  // namespace

std::vector<NarrowPlace> NarrowArrangement(std::span<const DesignedControl> controls) {
  return Arranger(controls).Arranged();
}
