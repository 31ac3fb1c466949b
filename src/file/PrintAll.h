// Print pages: their names, and the per-user folder where the print-all page
// "ALLPRT.htm" is written (WorkBook::printAll).
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The name of a form's print page (without ".htm") for a province of
// residence: "T1-ON", "S8-QC", "S5-YT", "S6-AB", "SUM-MB", else the form name.
std::string printPageName(std::string_view form, std::string_view province);

// The per-user folder of the print-all page, ending in a slash:
// $XDG_CACHE_HOME/quillmark/Print/, or ~/.cache/quillmark/Print/. It also
// holds copies of the paper pages ("pages/...") that the print-all page shows,
// so the page and its frames load from this one folder.
std::string userPrintFolder();

}  // namespace qm
