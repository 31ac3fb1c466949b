// Names and link keys kept once for the whole program. Every copy of a form and
// both returns declare the same field names and link keys over and over: kept
// here, each text costs its bytes once, and a field or a link holds a view of it.
#pragma once

#include <string_view>

namespace qm {

// The text, kept for as long as the program runs: equal texts give the same
// view, and the view ends in a NUL. Safe to call from any thread.
std::string_view keepName(std::string_view text);

// The kept name of a row or a column: `stem` followed by the number ("CCA3").
// Found again by the stem's address without putting the text together, so
// `stem` must stay for the whole run (a literal).
std::string_view keptName(const char* stem, int number);

}  // namespace qm
