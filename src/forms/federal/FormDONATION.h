// DONATION: Donations and Gifts Details.
#pragma once
#include "model/FormBase.h"
namespace qm {
// Holds the calculations of one DONATION form. Most read only fields of the form, but some take
// amounts from S9, T1170 or the spouse's return, so a change there can alter these results.
class FormDONATION : public FormData {
    QM_FORM_METHODS(FormDONATION)
public:
    void add_fields() override;
    bool form_validate(FieldData* field) override;
    // Calculation methods, in line order.
    void chart01_total_cal();
    void chart01_total_1_cal();
    void US_donation_limit_cal();
    void total_US_donation_cal();
    void allow_US_donation_cal();
    void US_donation_carry_cal();
    void chart02_total_cal();
    void chart03_total_cal();
    void chart03_total_1_cal();
    void chart04_available_cal();
    void chart04_available_1_cal();
    void transfer1_available_cal();
    void transfer1_available_1_cal();
    void transfer2_available_cal();
    void transferFrom1_cal();
    void transferFrom1_1_cal();
    void transferFrom2_cal();
    void chart1_line1_cal();
    void chart1_line3_cal();
    void chart2_line2_cal();
    void chart2_line3_cal();
    void chart21_line2_cal();
    void chart21_line3_cal();
};
// Describes the form type rather than one filled-in copy: it adds the form data at start-up and
// declares the links that the calculations of FormDONATION rely on.
class FormDONATIONs : public FormTypeOf<FormDONATION> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
