#pragma once

#include <span>
#include <vector>

#include "shared/ControlPeer.h"

// A form's controls arranged for a screen too narrow for the designed layout: one column of
// lines, in the order a reader takes the designed window in.
//
// - Rows in reading order: controls whose designed vertical extents overlap stand in one row,
//   rows top to bottom, each row by left edge; every control then gets a line of its own.
// - A table keeps its rows: labels that stand right above fields are its column headings, the
//   fields under them its cells, and a label left of a row of cells that row's heading. What
//   stands beside the table in its rows (a button at its right) follows it.
// - A note, labels of one left edge and width laid one under the other (a legend), keeps its
//   lines together and follows the controls that are used, before the form's last row, so that
//   the form still ends with its bottom row.

struct DesignedControl {
  ControlKind Kind = ControlKind::Label;
  Bounds Place;
};

// The place of each control, in the order given.
std::vector<NarrowPlace> NarrowArrangement(std::span<const DesignedControl> controls);
