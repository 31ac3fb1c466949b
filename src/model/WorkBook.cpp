/*
 * Starts the one open work book and answers small questions about its file. startWorkBook builds a
 * new book and then runs the callbacks collected by whenWorkBookStarts. Workbook_Open learns the
 * number separators, fills the list of forms that stay and names the file, which also sets the
 * window's title. deletable depends on that list, so initNonDeleteForms has to run before it.
 */
#include "model/WorkBook.h"

#include <algorithm>
#include <utility>

#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Foundation.h"
#include "platform/UserDefaults.h"

namespace qm {

std::unique_ptr<WorkBook> thisWorkBook;

namespace {
// Held inside a function so that the list exists on first use, even if a callback is added during
// static initialization.
std::vector<std::function<void()>>& starts() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void startWorkBook() {
    thisWorkBook = std::make_unique<WorkBook>();
    // The new book is already in place here, so a callback may use thisWorkBook.
    for (const auto& start : starts()) start();
}

void whenWorkBookStarts(std::function<void()> start) { starts().push_back(std::move(start)); }

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string startingDirectory() {
    std::string dir = UserDefaults::stringForKey("StartingDirectory");
    return dir.empty() ? homeDirectory() : dir;
}

WorkBook::WorkBook() {
    inBatch = false;
    currTaxpayer = 0;
    taxpayerNumber = 1;
    maritalStatus = 0;
    saved = true;
}

WorkBook::~WorkBook() = default;

void WorkBook::Workbook_Open() {
    BatchScope batch;
    // The separators in use, as the number formatter writes one thousand.
    NumberFormatter formatter;
    formatter.setFormat("#,##0.00");
    std::string thousand = formatter.stringFromNumber(1000);
    if (thousand.size() > 5) {
        // In "1,000.00" character 1 is the grouping separator and character 5 the decimal one.
        decimalSep = thousand.substr(5, 1);
        groupSep = thousand.substr(1, 1);
    }
    initNonDeleteForms();
    changeFileName(newTaxFileName);
}

void WorkBook::initNonDeleteForms() {
    nonDeleteForms = {"ID", "T1", "WS", "S1", "S2", "S3 (1)", "S4", "S6", "S7", "S8", "S9", "S11", "S12"};
}

bool WorkBook::deletable(std::string_view formLabel) const {
    // ABIL is exempt from the prefix test, which would otherwise hold it back when the province is
    // AB.
    bool result = formLabel.substr(0, 2) != std::string_view(currProvince) || formLabel == "ABIL";
    if (std::find(nonDeleteForms.begin(), nonDeleteForms.end(), formLabel) != nonDeleteForms.end()) result = false;
    return result;
}

void WorkBook::changeFileName(const std::string& name) {
    taxFileName = name;
    services().setTitle(std::string(programName) + " - " + shownFileName());
}

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is shown.
std::string WorkBook::shownFileName() const { return taxFileName.substr(taxFileName.find_last_of('/') + 1); }

}  // namespace qm
