#include "forms/provincial/provinces/FormNU_S2_.h"

#include "model/Access.h"
#include "model/Services.h"

namespace qm {

// Line 5900, the spouse's amount for young children: with a spouse, and only
// while this return claims no young child of its own on NU428 line 6371.
bool FormNU_S2_::form_validate(FieldData* field) {
    if (field->fieldName != "line5900") return FormProvincialS2::form_validate(field);
    if (!married()) return false;
    if (getFieldValue("line6371", "NU428").doubleValue() != 0) {
        MsgBox("You have claimed line 6371 of NU428. You can't claim line 5900.");
        return false;
    }
    return true;
}

}  // namespace qm
