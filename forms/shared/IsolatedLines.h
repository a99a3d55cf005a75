#pragma once

#include <string>
#include <string_view>

// Where a back end's line break ends a bidi paragraph (a page's "\n"), an isolate that a line
// break cuts would leave its lines reordered: it is closed (PDI) at the end of its line and
// opened again (FSI) at the start of the next. Where a break keeps the paragraph (U+2028), the
// text needs none of this.
std::string IsolatedLines(std::string_view text, std::string_view lineBreak);
