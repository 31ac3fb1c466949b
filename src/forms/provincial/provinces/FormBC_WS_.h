// BC(WS): British Columbia Worksheet.
#pragma once
#include "forms/provincial/kinds/ProvincialWorksheet.h"
namespace qm {
// Adds the overseas employment credit to the provincial worksheet: three internal amounts drawn
// from BC428 and S1, and one public result that BC428 reads back.
class FormBC_WS_ : public FormProvincialWS {
public:
    FormBC_WS_() : FormProvincialWS("BC") {}
    static const MethodTable& methodTable();
    const MethodTable& methods() const override { return methodTable(); }
    // Calculation methods of the overseas employment credit.
    void BC_tax_before_overseas_employment_credit_cal();
    void federal_tax_before_overseas_employment_credit_cal();
    void federal_overseas_employment_credit_cal();
    // Needs the three amounts above; the result is zero when the federal tax before the credit is
    // zero.
    void BC_overseas_employment_credit_cal();

protected:
    void add_own_public_fields() override;
    void add_own_internal_fields() override;
};
class FormBC_WS_s : public FormProvincialWSType<FormBC_WS_> {
public:
    FormBC_WS_s() : FormProvincialWSType("BC") {}
    void add_internal_srcs() override;
};
}  // namespace qm
