#include "forms/provincial/kinds/LowIncomeReduction.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"

namespace qm {

void LowIncomeReduction::declare(FormData& c) const {
    c.new_field("line60", fieldTypeMoney);
    c.new_field("spouse_in_prison", fieldTypeText);
    c.new_field(claim, fieldTypeMoney, subTypeNone, 0);
    c.new_field(spouse, fieldTypeMoney, subTypeNone, 0);
    c.new_field(dependant, fieldTypeMoney, subTypeNone, 0);
    c.new_field("line6099", fieldTypeNumber);
    c.new_field("line6099_1", fieldTypeMoney);
    c.new_field("line65", fieldTypeMoney);
    c.new_field("line66", fieldTypeMoney);
    c.new_field("line67", fieldTypeMoney, subTypeNone, -1, year::figureText(year::lowIncomeReductionThreshold).c_str());
    c.new_field("line68", fieldTypeMoney);
    c.new_field("line69", fieldTypePercent, subTypeNone, -1, year::figureText(year::lowIncomeReductionPercent).c_str());
    for (const char* f : {"line70", "line70_1", "line71", "line71_1", "line72"}) c.new_field(f, fieldTypeMoney);
}

void LowIncomeReduction::link(FormBase& t) const {
    links(t, "line60", {tax});
    linkSpouse(t, spouse, claim);
    links(t, dependant, {claim, "S1 line305"});
    links(t, "line6099_1", {"line6099"});
    // The extra link matches the test in line6099_1; without it a withdrawn claim would leave the
    // dependants' amount in place.
    if (dependantsNeedClaim) links(t, "line6099_1", {claim});
    links(t, "line65", {claim, spouse, dependant, "line6099_1"});
    links(t, "line66", {income});
    links(t, "line68", {"line66", "line67"});
    links(t, "line70_1", {"line68", "line69"});
    links(t, "line70", {"line70_1"});
    links(t, "line71_1", {"line65", "line70"});
    links(t, "line71", {"line71_1"});
    links(t, "line72", {"line60", "line71"});
}

// Lists the same seven sources spouseApplies reads, so a condition added to one belongs in the
// other.
void LowIncomeReduction::linkSpouse(FormBase& t, const char* dest, const char* claim) {
    links(t, dest, {"spouse_in_prison", claim, "ID married", "ID common_law", "S1 claim303", "S1 spouse_claim303",
                    "APPENDIX spouseNonResident"});
}

bool LowIncomeReduction::spouseApplies(const char* claim) {
    return !ticked("spouse_in_prison") && val(claim) != 0 && (ticked("married", "ID") || ticked("common_law", "ID")) &&
           (ticked("claim303", "S1") || ticked("spouse_claim303", "S1")) && !ticked("spouseNonResident", "APPENDIX");
}

void LowIncomeReduction::line60() const { setResult(val(tax)); }

// A claim other than 0 brings the full amount, whatever its size: a claim of 100 with amount 250
// still gives 250.
void LowIncomeReduction::spouseLine() const {
    if (spouseApplies(claim)) setResult(amount); else setResult0(0);
}

void LowIncomeReduction::dependantLine() const {
    if (val(claim) != 0 && val("line305", "S1") != 0) setResult(amount); else setResult0(0);
}

void LowIncomeReduction::line6099_1() const {
    if (dependantsNeedClaim && val(claim) == 0) setResult0(0); else setResult(val("line6099") * perDependant);
}

void LowIncomeReduction::line65() const {
    setResult(val(claim) + val(spouse) + val(dependant) + val("line6099_1"));
}
void LowIncomeReduction::line66() const { setResult(val(income)); }
void LowIncomeReduction::line68() const { setResult(pos(val("line66") - val("line67"))); }
void LowIncomeReduction::line70_1() const { setResult(val("line68") * val("line69")); }
void LowIncomeReduction::line70() const { setResult(val("line70_1")); }
void LowIncomeReduction::line71_1() const { setResult(pos(val("line65") - val("line70"))); }
void LowIncomeReduction::line71() const { setResult(val("line71_1")); }
// The reduction can bring the tax down to 0 but never below, so any surplus is lost here.
void LowIncomeReduction::line72() const { setResult(pos(val("line60") - val("line71"))); }

}  // namespace qm
