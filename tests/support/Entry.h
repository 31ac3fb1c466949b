// Entering values as a person does, for the tests over the whole model: a form
// put in use as choosing it does, and a value typed into a field and left.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/Entry.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qmtest {

// Puts a form of a return in use as choosing it in the list does: its row
// marked used (a deferred form is set up) and the outside sources of its
// first copy read again.
inline void use(const std::string& form, int ret = 0) {
    qm::Taxpayer* tp = qm::taxpayerAt(ret);
    const int row = tp->formList.indexOf(form);
    EXPECT_GE(row, 0) << form;
    tp->switchFormOn(row);
}

// Types a value into a field of a copy and leaves it, as on the form shown: a
// form not yet in use is put in use first (a child or carried form has no row
// to switch on). False when the entry was refused.
inline bool enter(const std::string& form, const std::string& field, const std::string& text, int copy = 0,
                  int ret = 0) {
    qm::TaxpayerScope owner(ret);
    qm::Taxpayer* tp = qm::taxpayerAt(ret);
    if (qm::FormItem* row = tp->formList.find(form); row && row->type != "D" && row->type != "C" && !row->used)
        use(form, ret);
    qm::FormBase* type = tp->form(form);
    qm::FormData* c = type ? type->copy(static_cast<std::size_t>(copy)) : nullptr;
    qm::FieldData* f = c ? c->field(field) : nullptr;
    EXPECT_NE(f, nullptr) << form << " copy " << copy << " " << field;
    if (!f) return false;
    qm::currForm = form;
    qm::currFormIndex = copy;
    return qm::enterValue(c, f, text);
}

}  // namespace qmtest
