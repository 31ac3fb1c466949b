// The print-all page: the print pages of every printed form copy of the
// current return, joined into one page.
//
// The page is built from the template "ALL.htm" and the print pages of the
// print folder, and written into a per-user folder (the data folder may not
// be writable, and two users must not share one page). The IFRAMEs of the
// print pages name their paper pages relative to the print page
// ("pages/T1.htm"); those pages are copied beside the print-all page, so it
// loads with all its frames from the per-user folder.
#include "file/PrintAll.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "platform/Foundation.h"
#include "model/FormBase.h"
#include "model/LifeCycle.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Files.h"
#include "platform/UserDefaults.h"

namespace qm {

namespace {

bool startsWith(const std::string& line, std::string_view prefix) { return line.compare(0, prefix.size(), prefix) == 0; }

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The frame address of an IFRAME line, when it is a plain path below the
// print folder ("pages/T1.htm"); empty otherwise.
std::string frameSource(const std::string& line) {
    std::size_t at = line.find(" src=\"");
    if (at == std::string::npos) return {};
    at += 6;
    std::size_t end = line.find('"', at);
    if (end == std::string::npos) return {};
    std::string src = line.substr(at, end - at);
    if (src.empty() || src.front() == '/' || src.find("://") != std::string::npos || src.find('\\') != std::string::npos ||
        src.find_first_of("?#") != std::string::npos)
        return {};
    for (const std::string& seg : splitText(src, "/"))
        if (seg.empty() || seg == "." || seg == "..") return {};
    return src;
}

}  // namespace

std::unique_ptr<PrintRun> thisPrintRun;

// A new work book starts a new run; clearing every form drops the copies collected.
void installPrintRun() {
    [[maybe_unused]] static const bool installed = [] {
        whenWorkBookStarts([] {
            thisPrintRun = std::make_unique<PrintRun>();
            formsClearedHandler = [] { thisPrintRun->formCol.clear(); };
        });
        return true;
    }();
}

std::string userPrintFolder() { return userCacheFolder() + "Print/"; }

std::string PrintRun::printAllFolder() const {
    return withSlash(printOutDir.empty() ? userPrintFolder() : printOutDir);
}

bool PrintRun::printAll() {
    formCol.clear();
    std::string inDir = withSlash(printDir.empty() ? dataFolder() + "Print/" : printDir);
    std::string outDir = printAllFolder();

    // The template: its lines before the first "</body" line open the page, the rest close it.
    std::string text;
    std::vector<std::string> templ;
    if (readWholeFile(inDir + "ALL.htm", text)) templ = splitText(text, "\r\n");
    std::size_t close = 0;
    while (close < templ.size() && !startsWith(templ[close], "</body")) ++close;

    std::string out;
    for (std::size_t i = 0; i < close; ++i) out += templ[i] + "\r\n";

    std::vector<std::string> frames;  // the paper pages to copy beside the page
    Taxpayer* t = currentTaxpayer();
    FormBase* id = t ? t->form("ID") : nullptr;
    for (FormBase* type : t ? t->allForms.objectEnumerator() : std::vector<FormBase*>{}) {
        const std::string& name = type->formName;
        if (type->formType == "P" && !startsWith(name, currProvince)) continue;
        if (name == "ID" || name == "BLANK" || name == "Field" || name == "Sfield") continue;
        for (FormData* copy : std::vector<FormData*>(type->formDatas)) {
            if (name != "T1" && name != "S1" && copy->printNum() < 0) continue;
            if (name == "T1170") {
                MsgBox("Use menu File->Print to print form T1170 individually. Use menu File->Page Setup to change page orientation before printing form T1170.");
                continue;
            }
            if (!readWholeFile(inDir + printPageName(name, currProvince) + ".htm", text)) continue;
            std::string plain;
            plain.reserve(text.size());
            for (char c : text)
                if (c != '\r') plain += c;
            std::vector<std::string> lines = splitText(plain, "\n");
            std::size_t i = 0;
            while (i < lines.size() && !startsWith(lines[i], "<body")) ++i;
            for (++i; i < lines.size() && !startsWith(lines[i], "</body"); ++i) {
                if (startsWith(lines[i], "<iframe")) {
                    // The first page of the T1 carries the identification.
                    formCol.push_back(name == "T1" && formCol.empty() && id && id->copy(0) ? id->copy(0) : copy);
                    if (std::string src = frameSource(lines[i]); !src.empty()) frames.push_back(src);
                }
                out += lines[i] + "\r\n";
            }
        }
    }
    for (std::size_t i = close; i < templ.size(); ++i) out += templ[i] + "\r\n";

    // The paper pages first, so the page never names a frame not yet in place.
    std::string error;
    std::set<std::string> copied;
    for (const std::string& src : frames) {
        if (!copied.insert(src).second || !readWholeFile(inDir + src, text)) continue;
        if (!writeFileAtomically(outDir + src, text, error)) {
            MsgBox("The print-all page could not be prepared: " + literalText(outDir + src) + " could not be written (" +
                   literalText(error) + ").");
            return false;
        }
    }
    if (!writeFileAtomically(outDir + "ALLPRT.htm", out, error)) {
        MsgBox("The print-all page could not be written to " + literalText(outDir + "ALLPRT.htm") + " (" + literalText(error) + ").");
        return false;
    }
    return true;
}

}  // namespace qm
