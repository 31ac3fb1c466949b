// Identification: page 1 of the return, and what its answers change elsewhere.
#pragma once
#include "model/FormBase.h"
namespace qm {
class FormID : public FormData {
    QM_FORM_METHODS(FormID)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    std::string storedText(const FieldData& field, std::string_view text) const override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods, in line order.
    void YT_first_nation_name_cal();
    void arrive_cal();
    void leave_cal();
    void diff_cal();
    void rate_cal();
    void dec31_province_internal_cal();
    void spouse_SIN_cal();
    void spouse_first_name_cal();
    void spouse_DOB_year_cal();
    void spouse_DOB_month_cal();
    void spouse_DOB_day_cal();
    void spouse_net_income_cal();
    void spouse_net_income_1_cal();
    void spouse_UCCB_cal();
    void spouse_UCCB_repayment_cal();
    void adjusted_spouse_UCCB_cal();

    // What a change of marital status, age or spouse does to the rest of the return.
    bool checkMSEntry();
    void clearSpouseFields();
    void clearSpouseIndicators();
    void clearS2();
    void spouse_DOB(int year);

private:
    void provinceChanged();
    void ownBirthYearChanged(int year);
    void nameChanged();
};
class FormIDs : public FormTypeOf<FormID> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
