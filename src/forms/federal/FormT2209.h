// T2209: Federal Foreign Tax Credits, one copy per foreign country.
#pragma once
#include "model/FormBase.h"
namespace qm {
struct ForeignSlip;
class FormT2209 : public FormData {
    QM_FORM_METHODS(FormT2209)
public:
    void add_fields() override;
    const WordList* wordList(const FieldData& field) const override;
    int printNum() override;
    // Calculation methods, in line order.
    void uncountedTaxWithoutIncome_cal();
    void line431_cal();
    void line433_cal();
    void line2_2_cal();
    void line2_3_cal();
    void Mline2_3_cal();
    void line2_cal();
    void Mline2_cal();
    void line3_cal();
    void Mline3_cal();
    void line4_cal();
    void line5_1_cal();
    void line5_2_cal();
    void line5_3_cal();
    void Mline5_3_cal();
    void line5_cal();
    void Mline5_cal();
    void line6_cal();
    void line7_cal();
    void Mline7_cal();
    void line8_1_cal();
    void Mline8_1_cal();
    void line8_2_cal();
    void Mline8_2_cal();
    void line8_cal();
    void Mline8_cal();
    void line9_cal();
    void Mline9_cal();
    void line10_cal();
    void Mline10_cal();
    void foreignCreditEntitle_cal();
    void trigger_cal();

private:
    double slips(const char* box, const char* form);
    double slips(const ForeignSlip& slip, const char* field);
    // The foreign income from property of this country's slips, the tax they count against their own incomes, of
    // which the tax on other income, and the tax of the slips that show no income.
    struct SlipPropertyTax {
        double income = 0;
        double counted = 0;
        double onOtherIncome = 0;
        double withoutIncome = 0;
    };
    SlipPropertyTax slipPropertyTax();
};
class FormT2209s : public FormTypeOf<FormT2209> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
