// The provincial tuition schedule XX(S11), written once for every province: the
// amounts of earlier years and of this year, how much of them the provincial tax
// leaves room for, the amount transferred and the amount carried forward.
#pragma once

#include "forms/provincial/kinds/ProvincialSet.h"

namespace qm {

class FormProvincialS11 : public ProvincialCopy {
public:
    explicit FormProvincialS11(const char* code) : ProvincialCopy(code) {}
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;

    static const MethodTable& methodTable();
    static const MethodTable& methodsOf(const char* code);
    const MethodTable& methods() const override { return methodsOf(province.c_str()); }
    static void declareLinks(FormBase& type, const ProvinceFigures& p);
    // The tax-form lines of the credits used before the tuition amounts.
    static std::vector<std::string> creditsUsedFirst(const TaxFormFigures& f);

    // Calculation methods, in line order.
    void line1_cal();
    void line5914_cal();
    void line5916_1_cal();
    void line5918_1_cal();
    void fullTimeMonths_cal();
    void partTimeMonths_cal();
    void partTimeAmount_cal();
    void partTimeMonthsAgain_cal();
    void partTimeTop_cal();
    void partTimeTotal_cal();
    void fullTimeAmount_cal();
    void fullTimeMonthsAgain_cal();
    void fullTimeTop_cal();
    void fullTimeTotal_cal();
    void line5916_cal();
    void line5918_cal();
    void line5_1_cal();
    void line5_cal();
    void line6_cal();
    void line7_cal();
    void line8_cal();
    void line9_cal();
    void line10_1_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line13_cal();
    void line14_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line18_cal();
    void line19_cal();
    void line21_cal();

private:
    std::string ln(int n, const char* suffix = "") const;
};

template <class Copy>
class FormProvincialS11Type : public DeferredProvincialType<Copy> {
public:
    explicit FormProvincialS11Type(const char* code) : DeferredProvincialType<Copy>(code) {}
    void add_internal_srcs() override { FormProvincialS11::declareLinks(*this, this->figures()); }
};

}  // namespace qm
