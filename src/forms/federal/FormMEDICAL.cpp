#include "forms/federal/FormMEDICAL.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {
constexpr int kRows = 30;
// Federal limits, and Ontario's further amounts above them.
constexpr double kCostLimit = year::medicalCostLimit, kVanLimit = year::medicalVanLimit, kMovingLimit = year::medicalMovingLimit;
constexpr double kONcost = year::medicalONcost, kONvan = year::medicalONvan, kONmoving = year::medicalONmoving;
constexpr double kVanShare = year::medicalVanShare;
}  // namespace

void FormMEDICALs::init() {
    FormBase::init();
    formAlias = "Medical Expenses";
    internalField = !initAllForm;
    add_formData();
}

void FormMEDICAL::add_fields() {
    FormData::add_fields();
    // Read by Ontario's tax form.
    pageNum = 0;
    new_field("ONcost", fieldTypeMoney);
    new_field("ONvan", fieldTypeMoney);
    new_field("ONmoving", fieldTypeMoney);
    pageNum = 1;
    new_field("total", fieldTypeMoney);  // expenses of the claim group, to Schedule 1 line 330
}

void FormMEDICAL::add_internal_fields() {
    pageNum = 1;
    for (int i = 1; i <= kRows; ++i) {
        for (const char* f : {"date", "name", "desc"}) new_field(format("%@%i", f, i), fieldTypeText);
        new_field(format("amount%i", i), fieldTypeMoney);
    }
    new_field("no_disability", fieldTypeText);
    for (const char* f : {"cost", "cost1", "van", "van1", "moving", "moving1", "subtotal"}) new_field(f, fieldTypeMoney);
}

void FormMEDICALs::add_internal_srcs() {
    for (int i = 1; i <= kRows; ++i) add_field_src("subtotal", format("amount%i", i));
    add_field_src("cost", "no_disability");
    add_field_src("cost", "cost1");
    add_field_src("van", "van1");
    add_field_src("moving", "moving1");
    for (const char* f : {"subtotal", "cost", "van", "moving"}) add_field_src("total", f);
    add_field_src("ONcost", "no_disability");
    add_field_src("ONcost", "cost1");
    add_field_src("ONvan", "van1");
    add_field_src("ONmoving", "moving1");
}

QM_METHODS_BEGIN(FormMEDICAL, FormData)
    QM_CAL(subtotal_cal)
    QM_CAL(cost_cal)
    QM_CAL(van_cal)
    QM_CAL(moving_cal)
    QM_CAL(total_cal)
    QM_CAL(ONcost_cal)
    QM_CAL(ONvan_cal)
    QM_CAL(ONmoving_cal)
QM_METHODS_END

// Total of the receipts.
void FormMEDICAL::subtotal_cal() { setResult(sumRows("amount%i", 1, kRows)); }
// The cost within its limit of 10,000, unlimited when no disability amount is claimed.
void FormMEDICAL::cost_cal() {
    setResult(ticked("no_disability") ? val("cost1") : std::min(val("cost1"), kCostLimit));
}
// 20 % of the price of the van, at most 5,000.
void FormMEDICAL::van_cal() { setResult(std::min(kVanShare * val("van1"), kVanLimit)); }
// Moving costs, at most 2,000.
void FormMEDICAL::moving_cal() { setResult(std::min(val("moving1"), kMovingLimit)); }
// Medical expenses of the form.
void FormMEDICAL::total_cal() { setResult(val("subtotal") + val("cost") + val("van") + val("moving")); }

// Ontario's higher limits: what they allow above the federal ones.
void FormMEDICAL::ONcost_cal() {
    double cost = val("cost1");
    setResult(!ticked("no_disability") && cost > kCostLimit ? std::min(cost - kCostLimit, kONcost) : 0);
}
void FormMEDICAL::ONvan_cal() {
    double van = kVanShare * val("van1");
    setResult(van > kVanLimit ? std::min(van - kVanLimit, kONvan) : 0);
}
void FormMEDICAL::ONmoving_cal() {
    double moving = val("moving1");
    setResult(moving > kMovingLimit ? std::min(moving - kMovingLimit, kONmoving) : 0);
}

}  // namespace qm
