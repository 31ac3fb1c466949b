// Both returns filled for the whole-model checks and the benchmarks: every
// optional form and the forms of Ontario in use, three copies of each
// multi-copy form (the taxpayer's T4 with as many as asked), and an amount or
// a name in every input field of every copy, different from copy to copy.
#pragma once

#include <cstdint>
#include <string>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qmtest {

// Fills every input of one copy. Each amount is drawn from the return, form,
// copy and field it goes to, so that a field added to one form leaves the
// amounts typed into every other field as they were.
inline void fillInputs(qm::FormData* copy) {
    for (const auto& f : copy->fields()) {
        if (!f->calculationLocal.srcField.empty() || f->valueType == qm::valueTypeDefault) continue;
        if (f->fieldType == qm::fieldTypeMoney) {
            std::string key = std::to_string(copy->taxpayerIndex()) + "|" + copy->formName() + "|" +
                              std::to_string(copy->copyIndex()) + "|" + std::string(f->fieldName);
            std::uint32_t h = 2166136261u;  // FNV-1a
            for (unsigned char c : key) h = (h ^ c) * 16777619u;
            f->setFieldValue(qm::formatF(100 + static_cast<int>(h % 97)));
        } else if (f->fieldType == qm::fieldTypeText && f->fieldSubType == qm::subTypeName) {
            f->setFieldValue("Name");
        }
    }
}

// Fills return `r` (an Ontario resident) as described above and leaves it current.
inline void fillReturn(int r, int t4Copies = 3) {
    using namespace qm;
    currTaxpayer = r;
    Taxpayer* t = taxpayers[static_cast<std::size_t>(r)].get();
    setFieldValue("ON", "dec31_province", "ID");
    for (int row = 0; row < t->formList.iFormcount(); ++row) {
        const std::string& type = t->formList.getFormType(row);
        const std::string& name = t->formList.getForm(row);
        if (type == "C" || (type == "P" && name.compare(0, 2, "ON") != 0)) continue;
        // A form whose copies follow another's gets them, and is put in use, with that form's.
        if (const FormBase* f = t->form(name); f && f->leaderForm) continue;
        // The forms every return has are in use already: adding one again would make a second copy.
        if (type != "D") t->addForm(name);
        if (t->formList.getMulti(row) != "N" && type != "D") {
            int copies = r == 0 && name == "T4" ? t4Copies : 3;
            for (int k = 1; k < copies; ++k) t->addForm(name);
        }
    }
    for (FormBase* type : t->allForms.array()) {
        if (type->isChild()) continue;
        for (FormData* copy : type->formDatas) fillInputs(copy);
    }
}

// Expects a started model with its work book open; leaves return 0 current.
inline void fillBothReturns(int t4Copies = 3) {
    using namespace qm;
    taxpayerNumber = 2;
    for (int r = 0; r < 2; ++r) fillReturn(r, t4Copies);
    currTaxpayer = 0;
}

// Makes both filled returns ready to file, as the review would leave them:
// each gets its social insurance number and its answer to the foreign property
// question (which the filing file carries and a filled return lacks), and is
// trimmed to what one filing file can carry.
// Filled in full, every statement, programme and employment-expense copy is
// to be filed, and the filing refuses a return with more than 6 of them. Each
// return keeps copy 0 of T2125, T776, T777, T1273 (filed twice: as a
// statement and in the CAIS group) and T2121 (whose fishing income from the
// slips files it even once deleted); the other copies of the filed forms are
// deleted. Leaves return 0 current.
inline void readyForFiling() {
    using namespace qm;
    for (int r = 0; r < 2; ++r) {
        currTaxpayer = r;
        setFieldValue(r == 0 ? "130692544" : "193456787", "SIN", "ID");
        setFieldValue("X", "foreign_property_no", "T1");
        for (const char* form : {"T5013", "T5013A", "T1163", "T1164", "T1273", "T1274", "T2032", "T2042", "T2121",
                                 "T2124", "T2125", "T776", "T777", "TL2"}) {
            const std::string name = form;
            const bool kept = name == "T2125" || name == "T776" || name == "T2121" || name == "T777" || name == "T1273";
            FormBase* type = currentTaxpayer()->form(name);
            for (int c = static_cast<int>(type->copyCount()) - 1; c >= (kept ? 1 : 0); --c) deleForm(name, c);
        }
        currentTaxpayer()->returnReviewed = currentTaxpayer()->reviewDone = true;
    }
    currTaxpayer = 0;
}

}  // namespace qmtest
