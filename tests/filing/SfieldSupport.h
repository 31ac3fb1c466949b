// The tests of the filing sheet's four-digit map: lines planted in the forms
// its accessors read, and walks of the map as the filing file writes its codes
// and amounts.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "filing/Filing.h"
#include "filing/Interpreter.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/FormList.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/FullReturns.h"

namespace qmtest {

// A line of a form to plant: form, field, value.
struct Planted {
    const char* form;
    const char* field;
    const char* value;
};

// A form type of the current return, set up first when it is deferred.
inline qm::FormBase& setUpForm(const char* form) {
    qm::FormBase* t = qm::currentTaxpayer()->form(form);
    EXPECT_TRUE(t) << form;
    if (t->internalField) qm::setUpDeferredForm(*t);
    return *t;
}

// A value stored in copy 0 as it stands, nothing recalculated (for the lines
// the accessors read, calculated or not).
inline void plant(const Planted& e) {
    qm::FieldData* f = setUpForm(e.form).copy(0)->field(e.field);
    ASSERT_TRUE(f) << e.form << " " << e.field;
    const bool linked = qm::calculation_inited;
    qm::calculation_inited = false;
    f->setFieldValue(e.value);
    qm::calculation_inited = linked;
}

// Walks of the four-digit map alone: the T1 map, walked first, is left empty.
inline void skipT1Map() {
    if (qm::FormDataSFD* t1 = qm::filingMap("Field")) t1->fieldCount = 0;
    qm::thisInterpreter->in_field = 0;
}

// The codes first to last of the current return's map (rebuilt first) as the
// filing file writes them ("code*amount"): code to amount, for the codes filed.
inline std::map<std::string, std::string> walkedCodes(const std::string& first, const std::string& last) {
    qm::Interpreter& wb = *qm::thisInterpreter;
    qm::FormDataSFD& s = *qm::filingMap("Sfield");
    s.add_netfile_fields();
    wb.subFieldCurr = 0;
    while (wb.subFieldCurr < s.fieldCount && s.getNetfileFieldName(wb.subFieldCurr) < first) ++wb.subFieldCurr;
    std::map<std::string, std::string> out;
    std::string code, amount;
    while (s.getNetfileFieldName(wb.subFieldCurr) <= last && wb.find_Variable("TIA_3_817", code) == 0 &&
           code <= last) {
        EXPECT_EQ(wb.find_Variable("TIA_3_782", amount), 0) << code;
        out[code] = amount;
    }
    return out;
}

// Checks walked codes against the expected ones (code to amount as filed, ""
// for a code left out: a zero is never filed); answers how many are filed.
inline int expectWalked(const std::map<std::string, std::string>& expected,
                        const std::map<std::string, std::string>& walked) {
    int filed = 0;
    for (auto [code, amount] : expected) {
        if (amount == "0" || amount == "*0") amount.clear();
        filed += !amount.empty();
        auto it = walked.find(code);
        EXPECT_EQ(it == walked.end() ? "" : it->second, amount) << "code " << code;
    }
    return filed;
}

// Fills both returns of an Ontario file and walks each over its own map, as
// its filing run does, from code first to code last; `check` gets the codes
// walked while that return is current.
template <class Check>
void walkFilledOntarioFile(const std::string& first, const std::string& last, Check check) {
    qm::thisWorkBook->Workbook_Open();
    fillBothReturns();
    qm::currProvince = "ON";
    for (int r : {0, 1}) {
        SCOPED_TRACE(r == 0 ? "taxpayer" : "spouse");
        qm::currTaxpayer = r;
        skipT1Map();
        check(walkedCodes(first, last));
    }
    qm::currTaxpayer = 0;
}

}  // namespace qmtest
