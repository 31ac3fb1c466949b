/*
 * Builds and caches method tables by form kind and province, and checks claims that a couple may
 * not both make. The two checks answer differently: one resets the field itself, the other returns
 * false and leaves the refusal to its caller.
 */
#include "forms/provincial/kinds/ProvincialSet.h"

#include <map>
#include <memory>

#include "forms/FormHelpers.h"
#include "model/Access.h"
#include "model/Services.h"

namespace qm {

const MethodTable& provinceMethods(const char* kind, const std::string& code, const MethodTable& base,
                                   void (*add)(MethodTable&, const ProvinceFigures&)) {
    // Entries are never erased, so a returned reference stays valid until the program ends. `base`
    // and `add` count only on the first call for a key; later calls get the table already built.
    static std::map<std::string, std::unique_ptr<MethodTable>> tables;
    auto& slot = tables[std::string(kind) + code];
    if (!slot) {
        slot = std::make_unique<MethodTable>(&base);
        add(*slot, figuresOf(code));
    }
    return *slot;
}

void oneClaimPerCouple(FieldData* field) {
    // Only the return with taxpayerNumber 2 gives way, so the two claims cannot cancel each other.
    if (field->numValue == 0 || taxpayerNumber != 2) return;
    if (getFieldValue(field->fieldName, field->parent->formName(), 0, getSavedTaxpayer()).doubleValue() == 0) return;
    MsgBox("You cannot claim the credit since your spouse has claimed.");
    field->setFieldValue("0");
}

bool validLeftover(FormData& copy, const FieldData* field, const char* claim, const char* leftover,
                   const char* bothMessage) {
    const std::string_view name = field->fieldName;
    if (name != claim && name != leftover) return true;
    const char* other = name == claim ? leftover : claim;
    if (copy.field(other)->numValue != 0) {
        setMsgBox(bothMessage);
        return false;
    }
    if (name == leftover && getFieldValue("married", "ID").stringValue().empty() &&
        getFieldValue("common_law", "ID").stringValue().empty()) {
        setMsgBox("You must be married or living common law to claim the credit. (form ID)");
        return false;
    }
    return true;
}

}  // namespace qm
