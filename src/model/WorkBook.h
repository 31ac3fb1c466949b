// The open tax file: saved state, file name, marital status, visited provinces.
// The jobs that work on it live above the model, each with its own state: the
// File commands (file/FileCommands.h), the review (review/Review.h), the filing
// interpreter (filing/Interpreter.h), carry-forward (file/CarryForward.h) and
// print-all (file/PrintAll.h).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/Provinces.h"
#include "model/TaxYear.h"

namespace qm {

class WorkBook {
public:
    WorkBook();
    ~WorkBook();
    WorkBook(const WorkBook&) = delete;
    WorkBook& operator=(const WorkBook&) = delete;

    // Provinces and territories whose forms hold data in this file (upper-case codes).
    std::set<std::string> VisitedProvince;
    // 0 no spouse return, 1 married, 2 common-law.
    int maritalStatus = 0;
    // The returns hold no change since the file was last written, opened or started.
    bool saved = true;
    // The forms whose copy the user may never delete.
    std::vector<std::string> nonDeleteForms;
    // The file has a name on disk (saved through the save panel, or opened).
    bool taxFileSaved = false;
    // "newtaxfile.X09" for a file never written, else the full path last written or opened.
    std::string taxFileName = newTaxFileName;
    std::string& fileName = taxFileName;

    bool visited(std::string_view province) const { return VisitedProvince.count(std::string(province)) > 0; }

    // --- Start-up and small queries.
    void Workbook_Open();
    void initNonDeleteForms();
    bool deletable(std::string_view formLabel) const;
    // Names the file (the window's title follows).
    void changeFileName(const std::string& name);
    // The file as the window's title and the save question name it: its name without its folder.
    std::string shownFileName() const;
};

extern std::unique_ptr<WorkBook> thisWorkBook;

// Makes a new work book (init_define does), then starts over each job above the
// model that keeps state beside it (the review, the filing interpreter, print-all).
void startWorkBook();
// Each of those jobs adds, once, how it starts over.
void whenWorkBookStarts(std::function<void()> start);

// The folder of a path (the path without its last component), and the folder
// where the open panels start: the user default "StartingDirectory", or home.
std::string folderOf(const std::string& path);
std::string startingDirectory();

}  // namespace qm
