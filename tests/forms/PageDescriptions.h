// The page descriptions pages/*.page as the page tests read them: the form
// each one shows and the page files made from it.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Access.h"
#include "model/FormList.h"
#include "model/Taxpayer.h"

namespace qmtest {

struct PageFile {
    std::string form, file;
};

inline std::vector<PageFile> describedPages() {
    std::vector<PageFile> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(QUILLMARK_SOURCE_DIR) + "/pages")) {
        if (e.path().extension() != ".page") continue;
        std::ifstream in(e.path());
        std::string line, form;
        std::vector<std::string> files;
        while (std::getline(in, line)) {
            if (line.rfind("form ", 0) == 0) form = line.substr(5);
            if (line.rfind("files ", 0) == 0) {
                std::istringstream ss(line.substr(6));
                std::string f;
                while (ss >> f) files.push_back(f);
            }
        }
        for (const std::string& f : files) out.push_back({form, f});
    }
    return out;
}

// Puts every described form of the return in use: a deferred form gets its
// fields when it is.
inline void useDescribedForms(qm::Taxpayer* t, const std::vector<PageFile>& pages) {
    for (const PageFile& p : pages) {
        int row = t->formList.indexOf(p.form);
        if (row >= 0 && !t->formList.getFormUsed(row)) t->switchFormOn(row);
    }
}

}  // namespace qmtest
