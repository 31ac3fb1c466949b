// The provincial worksheet XX(WS), written once for every province: the age
// amount (line 5808), the eligible dependant (line 5816), the disability
// supplement (line 5844), the dividend tax credit (line 6152) and the political
// contribution table, each handed to the tax form as one finished line.
#pragma once

#include <vector>

#include "forms/provincial/kinds/ProvincialSet.h"

namespace qm {

class FormProvincialWS : public ProvincialCopy {
public:
    explicit FormProvincialWS(const char* code) : ProvincialCopy(code) {}
    void add_fields() override;
    void add_internal_fields() override;

    static const MethodTable& methodTable();
    static const MethodTable& methodsOf(const char* code);
    const MethodTable& methods() const override { return methodsOf(province.c_str()); }
    static void declareLinks(FormBase& type, const WorksheetFigures& w);
    // The political tables of the province: none, one or two.
    static std::vector<const BracketChart*> politicalCharts(const WorksheetFigures& w);

    // Calculation methods, in line order.
    void line5808_line1_cal();
    void line5808_line2_cal();
    void line5808_line3_cal();
    void line5808_line4_cal();
    void line5808_line6_1_cal();
    void line5808_line6_cal();
    void line5808_line7_cal();
    void line5816_line1_cal();
    void line5816_line2_cal();
    void line5816_line3_cal();
    void line5844_line1_cal();
    void line5844_line2_cal();
    void line5844_line3_cal();
    void line5844_line4_1_cal();
    void line5844_line4_cal();
    void line5844_line5_cal();
    void line6152_line0_1_cal();
    void line6152_line0_cal();
    void line6152_line1_cal();
    void line6152_line2_cal();
    void line6152_line3_cal();
    void line6152_line4_cal();
    void line6152_line5_cal();
    void line6152_line6_cal();

protected:
    // A province's own results, after the common ones, and its own working lines.
    virtual void add_own_public_fields() {}
    virtual void add_own_internal_fields() {}
    bool hasDependantBlock() const { return figures.worksheet.dependantBase != 0; }

private:
    double rate();
};

template <class Copy>
class FormProvincialWSType : public DeferredProvincialType<Copy> {
public:
    explicit FormProvincialWSType(const char* code) : DeferredProvincialType<Copy>(code) {}
    void add_internal_srcs() override {
        FormProvincialWS::declareLinks(*this, this->figures().worksheet);
        add_own_srcs();
    }
    // A province's own links, after the common ones.
    virtual void add_own_srcs() {}
};

}  // namespace qm
