// Print pages: their names, and the per-user folder where the print-all page
// "ALLPRT.htm" is written (WorkBook::printAll).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

// The name of a form's print page (without ".htm") for a province of
// residence: "T1-ON", "S8-QC", "S5-YT", "S6-AB", "SUM-MB", else the form name.
// (Inline: the page generator names the print pages it writes by it.)
inline std::string printPageName(std::string_view form, std::string_view province) {
    auto among = [&](std::initializer_list<std::string_view> codes) {
        for (std::string_view c : codes)
            if (province == c) return true;
        return false;
    };
    bool own = false;  // the province has a page of its own
    if (form == "T1") own = among({"BC", "NL", "NT", "ON", "QC", "SK", "YT"});
    else if (form == "S1" || form == "S2" || form == "S8" || form == "S11" || form == "WS") own = province == "QC";
    else if (form == "S5") own = among({"QC", "YT"});
    else if (form == "S6") own = among({"AB", "BC", "NU", "ON", "QC"});
    else if (form == "SUM") own = !province.empty();
    return own ? std::string(form) + "-" + std::string(province) : std::string(form);
}

// The per-user folder of the print-all page, ending in a slash:
// $XDG_CACHE_HOME/quillmark/Print/, or ~/.cache/quillmark/Print/. It also
// holds copies of the paper pages ("pages/...") that the print-all page shows,
// so the page and its frames load from this one folder.
std::string userPrintFolder();

}  // namespace qm
