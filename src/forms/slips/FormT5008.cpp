/*
 * Declares the fields of a T5008 copy and keeps one of them calculated: box12 takes the social
 * insurance number from the identification form, and every other box is stored as typed.
 */
#include "forms/slips/FormT5008.h"

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

void FormT5008s::init() {
    FormBase::init();
    add_formData();
}

void FormT5008::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"year", "box10", "box11"}) new_field(f, fieldTypeText);
    new_field("box12", fieldTypeSIN);
    for (const char* f : {"box13", "box14", "box15"}) new_field(f, fieldTypeText);
    new_field("box16", fieldTypeNumber);
    new_field("box17", fieldTypeText);
    new_field("box18", fieldTypeText);
    for (const char* f : {"box19", "box20", "box21"}) new_field(f, fieldTypeMoney);
    new_field("box22", fieldTypeText);
    new_field("box23", fieldTypeNumber);
    new_field("box24", fieldTypeText);
    // Builds 30 names, recipient1_last_name to recipient10_initials.
    for (int n = 1; n <= 10; ++n)
        for (const char* part : {"_last_name", "_first_name", "_initials"})
            new_field(format("recipient%d%@", n, part), fieldTypeText);
    for (int i = 1; i <= 9; ++i) new_field(format("dealer_name%d", i), fieldTypeText);
}

// This link pairs with box12_cal: the method reads the number, and the link makes a change of it
// on the identification form reach box12.
void FormT5008s::add_cal_srcs() { links(*this, "box12", {"ID SIN"}); }

QM_METHODS_BEGIN(FormT5008, FormData)
    QM_CAL(box12_cal)
QM_METHODS_END

// The person's social insurance number.
void FormT5008::box12_cal() { storeIdSIN(); }

}  // namespace qm
