#include "forms/provincial/kinds/TerritorialTax.h"

#include <string>

#include "forms/FormHelpers.h"

namespace qm {

void TerritorialForm428::declareSharedLines() { new_field(lines_.foreignCredit, fieldTypeMoney); }

void TerritorialForm428::declareSharedLinks(FormBase& type, const TerritorialLines& l) {
    linkForeignTaxCredit(type, l.foreignCredit);
}

void TerritorialForm428::addSharedMethods(MethodTable& t, const TerritorialLines& l) {
    t.addCalc(std::string(l.foreignCredit) + "_cal",
                   [](FormData& c) { static_cast<TerritorialForm428&>(c).foreignCredit_cal(); });
}

// Territorial foreign tax credit: for each foreign-country column of T2036, its
// largest amount over the copies, added up.
void TerritorialForm428::foreignCredit_cal() { setResult(foreignTaxCredit()); }

}  // namespace qm
