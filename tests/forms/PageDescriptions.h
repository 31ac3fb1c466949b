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
#include "model/LifeCycle.h"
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
// fields when it is, and a child form is attached to a statement.
inline void useDescribedForms(qm::Taxpayer* t, const std::vector<PageFile>& pages) {
    struct Parent {
        const char *child, *parent;
        int slot;
    };
    static const Parent parents[] = {{"T1139", "T2125", 1}, {"T1175", "T1163", 2}, {"MOTOR", "T2125", 3}};
    for (const PageFile& p : pages) {
        int row = t->formList.indexOf(p.form);
        if (row >= 0 && t->formList.getFormType(row) == "C") {
            for (const Parent& c : parents) {
                qm::FormBase* type = t->form(c.parent);
                if (p.form != c.child || !type || qm::getChildForm(type->copy(0), c.slot - 1)) continue;
                if (int parentRow = t->formList.indexOf(c.parent); parentRow >= 0 && !t->formList.getFormUsed(parentRow))
                    t->switchFormOn(parentRow);
                qm::coupleForms(type->copy(0), "X", c.child, c.slot);
            }
        } else if (row >= 0 && !t->formList.getFormUsed(row)) {
            t->switchFormOn(row);
        }
    }
}

}  // namespace qmtest
