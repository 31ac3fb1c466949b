// T776: Statement of Real Estate Rentals.
#pragma once
#include "forms/statements/StatementBlocks.h"
namespace qm {
class FormT776 : public FormStatement {
    QM_FORM_METHODS(FormT776)
public:
    const StatementNames& names() const override;
    std::string partnerFirstName(int n) const override;
    void add_fields() override;
    void add_internal_fields() override;
    void add_netfile_fields() override;
    void init_value() override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void line8141_cal();
    void line8299_cal();
    void line9281_cal();
    void line9949_1_cal();
    void line9949_cal();
    void line_b_cal();
    void line9369_cal();
    void line_c_cal();
    void subtotal1_cal();
    void subtotal2_cal();
    void subtotal3_cal();
    void line9936_cal();
    void line_d_cal();
    void line9946_cal();
    void areaA_total_CCA_cal();
    void netfile_cal();
    void pool_income_cal();
    void pool_allowance_cal();

    // Rule accessors of its own.
    std::string partnership_id_number();
    std::string tax_shelter_id_number();
    std::string business_name();
    bool IsBusinessAddress();
    std::string business_address_long();
    std::string business_address();
    std::string street_address();
};
// The form type behind the copies. init sets internalField before add_formData runs, and
// add_cal_srcs makes the internal links at once only when that flag is off.
class FormT776s : public FormTypeOf<FormT776> {
public:
    void init() override;
    void add_cal_srcs() override;
    void add_internal_srcs() override;
};
}  // namespace qm
