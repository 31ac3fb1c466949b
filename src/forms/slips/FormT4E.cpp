#include "forms/slips/FormT4E.h"

#include <algorithm>
#include <cmath>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "forms/slips/SlipCommon.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// The other-information codes, in the order of their distribution.
#define T4E_CODES {"18", "24", "26", "27", "30", "33", "35"}
constexpr int t4eRows = 6;
// Net income above which benefits are repaid.
constexpr double repaymentThreshold = year::t4eRepaymentThreshold;
constexpr double repaymentRate = year::t4eRepaymentRate;

}  // namespace

void FormT4Es::init() {
    FormBase::init();
    add_formData();
}

void FormT4E::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("trigger", fieldTypeMoney);  // never holds a value: distributes the other-information rows
    for (const char* c : T4E_CODES) new_field(std::string("box") + c, fieldTypeMoney);
    new_field("line119", fieldTypeMoney);
    pageNum = 1;
    new_field("year", fieldTypeText);
    new_field("box7", fieldTypePercent);  // repayment rate
    new_field("box14", fieldTypeMoney);   // total benefits paid
    new_field("box15", fieldTypeMoney);   // regular and other benefits paid
    new_field("box17", fieldTypeMoney);
    new_field("box20", fieldTypeMoney);
    new_field("box21", fieldTypeMoney);
    new_field("box22", fieldTypeMoney);  // income tax deducted
    new_field("box23", fieldTypeMoney);  // Quebec income tax deducted
    new_field("box12", fieldTypeSIN);
    declareOtherInfoRows(*this, t4eRows, fieldTypeNumber);
    // The benefit repayment chart, in English and in French.
    for (int i = 0; i <= 4; ++i) new_field(format("repay_eng_line%d", i), fieldTypeMoney);
    for (int i = 0; i <= 4; ++i) new_field(format("repay_fre_line%d", i), fieldTypeMoney);
}

void FormT4Es::add_cal_srcs() {
    links(*this, "box12", {"ID SIN"});
    linkOtherInfoRows(*this, "trigger", t4eRows);
    linkOtherInfoBoxes(*this, T4E_CODES);
    links(*this, "line119", {"box14", "box18"});
    links(*this, "repay_eng_line0", {"box7", "box15", "box30"});
    links(*this, "repay_eng_line1", {"T1 line213", "T1 line234", "T1 line117", "T1 line125", "APPENDIX line232_23"});
    links(*this, "repay_eng_line2", {"repay_eng_line1"});
    links(*this, "repay_eng_line3", {"repay_eng_line0", "repay_eng_line2"});
    links(*this, "repay_eng_line4", {"repay_eng_line3"});
    for (int i = 0; i <= 4; ++i) add_field_src(format("repay_fre_line%d", i), format("repay_eng_line%d", i));
}

QM_METHODS_BEGIN(FormT4E, FormData)
    QM_CAL(box12_cal)
    QM_CAL(trigger_cal)
    for (const char* c : T4E_CODES) addFilledByTrigger(t, {std::string("box") + c});
    QM_CAL(line119_cal)
    QM_CAL(repay_eng_line0_cal)
    QM_CAL(repay_eng_line1_cal)
    QM_CAL(repay_eng_line2_cal)
    QM_CAL(repay_eng_line3_cal)
    QM_CAL(repay_eng_line4_cal)
    QM_CAL(repay_fre_line0_cal)
    QM_CAL(repay_fre_line1_cal)
    QM_CAL(repay_fre_line2_cal)
    QM_CAL(repay_fre_line3_cal)
    QM_CAL(repay_fre_line4_cal)
QM_METHODS_END

// Box 12: the person's social insurance number.
void FormT4E::box12_cal() { storeIdSIN(); }

// Other information: each row's amount into the box of its code.
void FormT4E::trigger_cal() { distributeNumericRows(*this, T4E_CODES, t4eRows); }

// Line 119: EI benefits, box 14 less the exempt benefits of box 18.
void FormT4E::line119_cal() { setResult(std::max(0.0, val("box14") - val("box18"))); }

// Chart line 0: benefits subject to repayment, at a repayment rate of 30%.
void FormT4E::repay_eng_line0_cal() {
    bool repayable = std::fabs(val("box7") - repaymentRate) < 1e-9;
    setResult(repayable ? std::max(0.0, val("box15") - val("box30")) : 0);
}

// Chart line 1: net income for the repayment.
void FormT4E::repay_eng_line1_cal() {
    setResult(std::max(0.0, val("line234", "T1") + val("line213", "T1") + val("line232_23", "APPENDIX") -
                                val("line117", "T1") - val("line125", "T1")));
}

// Chart line 2: net income above the threshold.
void FormT4E::repay_eng_line2_cal() { setResult(std::max(0.0, val("repay_eng_line1") - repaymentThreshold)); }

// Chart line 3: the smaller of lines 0 and 2.
void FormT4E::repay_eng_line3_cal() { setResult(std::min(val("repay_eng_line0"), val("repay_eng_line2"))); }

// Chart line 4: the slip's benefit repayment, 30% of line 3.
void FormT4E::repay_eng_line4_cal() { setResult(val("repay_eng_line3") * repaymentRate); }

// The French chart repeats the English one.
void FormT4E::repay_fre_line0_cal() { setResult(val("repay_eng_line0")); }
void FormT4E::repay_fre_line1_cal() { setResult(val("repay_eng_line1")); }
void FormT4E::repay_fre_line2_cal() { setResult(val("repay_eng_line2")); }
void FormT4E::repay_fre_line3_cal() { setResult(val("repay_eng_line3")); }
void FormT4E::repay_fre_line4_cal() { setResult(val("repay_eng_line4")); }

}  // namespace qm
