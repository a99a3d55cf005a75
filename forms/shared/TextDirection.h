#pragma once

#include <string_view>

// Whether UTF-8 text holds a right-to-left letter or a direction control: only such a text,
// quoted in a message, can reorder the wording around it, and needs direction isolates.
bool CanReorderAroundIt(std::string_view text);

// Whether UTF-8 text holds a direction control (marks, embeddings, overrides, isolates), which
// a text drawn without bidirectional layout would show as a missing glyph.
bool HoldsDirectionControl(std::string_view text);
