#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The byte offsets in UTF-8 text at which the characters a reader sees begin, and the text's
// end: a letter with its combining marks, an emoji with its modifiers, variation selectors and
// joined parts, a flag's two letters and CR LF count as one. A byte that is not UTF-8 counts
// alone. No cut at these offsets splits what a reader takes for one character.
std::vector<std::size_t> CharacterBoundaries(std::string_view text);
