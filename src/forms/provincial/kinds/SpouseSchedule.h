// The provincial spouse schedule XX(S2), written once for every province: the
// spouse's age, pension, disability and tuition amounts less the part of the
// spouse's taxable income the spouse's own basic credits do not cover. With two
// returns its spouse fields follow the spouse's return; with one the user types
// them, checked against the spouse's age, the year's caps and the marital status.
#pragma once

#include "forms/provincial/kinds/ProvincialSet.h"

namespace qm {

class FormProvincialS2 : public ProvincialCopy {
public:
    explicit FormProvincialS2(const char* code) : ProvincialCopy(code) {}
    void add_fields() override;
    void add_internal_fields() override;
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // The marital-status test of an entry, with its message.
    bool married();

    static const MethodTable& methodTable();
    static const MethodTable& methodsOf(const char* code);
    const MethodTable& methods() const override { return methodsOf(province.c_str()); }
    static void declareLinks(FormBase& type, const ProvinceFigures& p);
    // The links of the fields made at start-up, declared then.
    static void declareEarlyLinks(FormBase& type, const ProvinceFigures& p);
    // The spouse's credit lines of line 7, without RC269.
    static std::vector<std::string> spouseCreditLines(const TaxFormFigures& f);
    // The amounts the spouse may transfer, summed on line 5.
    static std::vector<std::string> transferLines(const SpouseFigures& s);

    // Calculation methods, in line order (lines 5, 6, 7 and 9 under the province's numbers).
    void ownTransfer_cal();
    void line5902_cal();
    void line5905_cal();
    void line5907_cal();
    void line5909_cal();
    void sumLine_cal();
    void incomeLine_cal();
    void creditsLine_cal();
    void line5912_cal();
    void line5912_1_cal();
    void resultLine_cal();

protected:
    // A typed amount of a spouse 65 or older, refused above the cap with its message.
    bool seniorAmount(double amount, double cap, const std::string& capText);
    double spouseBirthYear();
};

template <class Copy>
class FormProvincialS2Type : public DeferredProvincialType<Copy> {
public:
    explicit FormProvincialS2Type(const char* code) : DeferredProvincialType<Copy>(code) {}
    void add_cal_srcs() override { FormProvincialS2::declareEarlyLinks(*this, this->figures()); }
    void add_internal_srcs() override { FormProvincialS2::declareLinks(*this, this->figures()); }
};

}  // namespace qm
