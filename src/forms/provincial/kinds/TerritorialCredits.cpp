/*
 * Works out adjusted net income from T1 and APPENDIX amounts in a chain of small methods, each
 * storing one field that a later one reads. The links name the same sources as the methods, so a
 * change to one side needs the matching change on the other.
 */
#include "forms/provincial/kinds/TerritorialCredits.h"

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"

namespace qm {

namespace {

// The share of the APPENDIX pension amount taken off the net income.
constexpr double pensionShare = year::territorialPensionShare;

}  // namespace

void TerritorialCreditsForm::declareAdjustedIncome(int line6054Decimals) {
    for (const char* f : {"line1", "line2", "line3", "line6054_1"}) new_field(f, fieldTypeMoney);
    // The caller sets the decimals; no method here computes this field, it is only read by
    // line5_cal.
    new_field("line6054", fieldTypeMoney, subTypeNone, line6054Decimals);
}

void TerritorialCreditsForm::linkAdjustedIncome(FormBase& type) {
    FormBase& t = type;
    links(t, "line1", {"T1 line236"});
    links(t, "line2", {"T1 line244", "T1 line250"});
    links(t, "line3", {"line1", "line2"});
    links(t, "line6054_1", {"APPENDIX line115_1"});
    links(t, "line5", {"line3", "line6054_1", "line6054"});
}

QM_METHODS_BEGIN(TerritorialCreditsForm, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line6054_1_cal)
    QM_CAL(line5_cal)
QM_METHODS_END

// Lines 1 to 5: adjusted net income, net income less lines 244 and 250 and
// the pension amounts.
void TerritorialCreditsForm::line1_cal() { setResult(val("line236", "T1")); }
void TerritorialCreditsForm::line2_cal() { setResult(val("line244", "T1") + val("line250", "T1")); }
void TerritorialCreditsForm::line3_cal() { setResult(pos(val("line1") - val("line2"))); }
void TerritorialCreditsForm::line6054_1_cal() { setResult(val("line115_1", "APPENDIX") * pensionShare); }
void TerritorialCreditsForm::line5_cal() { setResult(pos(val("line3") - val("line6054_1") - val("line6054"))); }

}  // namespace qm
