// Print pages: their names, the per-user folder where the print-all page
// "ALLPRT.htm" is written, and the print-all run that writes it.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FormData;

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

// Printing the whole return: the copies collected for the print-all page and
// the folders it is built from and written to.
class PrintRun {
public:
    // Forms collected for printing the whole return.
    std::vector<FormData*> formCol;
    bool inPrint = false;
    // The print pages' folder (the data folder's "Print/" when empty) and the
    // per-user folder the print-all page is written to (userPrintFolder() when
    // empty); both end in a slash. The editor sets them.
    std::string printDir, printOutDir;
    // Builds the print-all page of the current return into printOutDir +
    // "ALLPRT.htm"; false, after a message, when it could not be written.
    bool printAll();
    // Where printAll writes: printOutDir, or userPrintFolder() when empty.
    std::string printAllFolder() const;
};

// The print-all run of the open file, made anew with each work book.
extern std::unique_ptr<PrintRun> thisPrintRun;
// Makes each new work book start a new print-all run. Called once, before the
// model is started, by what starts it (the programs, the test support); a
// second call does nothing.
void installPrintRun();

}  // namespace qm
