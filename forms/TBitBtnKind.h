#pragma once

// Stock kinds of bitmap buttons; each gives the button its glyph.
enum TBitBtnKind {
  bkCustom,
  bkIgnore,
};
