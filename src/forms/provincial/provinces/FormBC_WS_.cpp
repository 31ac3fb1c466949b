#include "forms/provincial/provinces/FormBC_WS_.h"
#include "forms/FormHelpers.h"
namespace qm {

void FormBC_WS_::add_own_public_fields() {
    pageNum = 3;
    new_field("BC_overseas_employment_credit", fieldTypeMoney);
}

void FormBC_WS_::add_own_internal_fields() {
    pageNum = 3;
    for (const char* f : {"BC_tax_before_overseas_employment_credit", "federal_tax_before_overseas_employment_credit",
                          "federal_overseas_employment_credit"})
        new_field(f, fieldTypeMoney);
}

void FormBC_WS_s::add_internal_srcs() {
    // This override replaces the base method, so without the call the base class's own links would
    // be lost.
    FormProvincialWSType::add_internal_srcs();
    FormBase& t = *this;
    links(t, "BC_tax_before_overseas_employment_credit", {"BC428 line38", "BC428 line6150_1", "BC428 line6152"});
    links(t, "federal_tax_before_overseas_employment_credit", {"S1 line37", "S1 line350", "S1 line425"});
    links(t, "federal_overseas_employment_credit", {"S1 line426"});
    links(t, "BC_overseas_employment_credit",
          {"BC_tax_before_overseas_employment_credit", "federal_tax_before_overseas_employment_credit",
           "federal_overseas_employment_credit"});
}

QM_PROVINCE_METHODS_BEGIN(FormBC_WS_, FormProvincialWS, "BC")
    QM_CAL(BC_tax_before_overseas_employment_credit_cal)
    QM_CAL(federal_tax_before_overseas_employment_credit_cal)
    QM_CAL(federal_overseas_employment_credit_cal)
    QM_CAL(BC_overseas_employment_credit_cal)
QM_METHODS_END

// British Columbia overseas employment credit: the federal credit in the
// proportion of British Columbia tax to federal tax, each before the credit.
void FormBC_WS_::BC_tax_before_overseas_employment_credit_cal() {
    setResult(pos(val("line38", "BC428") - val("line6150_1", "BC428") - val("line6152", "BC428")));
}
void FormBC_WS_::federal_tax_before_overseas_employment_credit_cal() {
    setResult(pos(val("line37", "S1") - val("line350", "S1") - val("line425", "S1")));
}
void FormBC_WS_::federal_overseas_employment_credit_cal() { setResult(val("line426", "S1")); }
void FormBC_WS_::BC_overseas_employment_credit_cal() {
    const double federal = val("federal_tax_before_overseas_employment_credit");
    if (federal == 0) {
        setResult0(0);
        return;
    }
    // Provincial tax of 3,000, federal tax of 12,000 and a federal credit of 2,000 give 0.25 *
    // 2,000 = 500.
    setResult(val("BC_tax_before_overseas_employment_credit") / federal * val("federal_overseas_employment_credit"));
}

}  // namespace qm
