// The provincial tax form 428, written once for every province: the
// non-refundable credits (lines 5804 to 6150), the tax on taxable income by the
// province's bracket table, the tax on split income and the credits taken off
// the tax (lines 6150_1 to 6154). A province's copy class is this template with
// its row of figures, its own fields after the common ones and its departures.
#pragma once

#include <string>
#include <vector>

#include "forms/provincial/kinds/ProvincialSet.h"

namespace qm {

class Form428 : public ProvincialCopy {
public:
    explicit Form428(const char* code) : ProvincialCopy(code) {}
    void add_fields() override;
    void init_value() override;

    static const MethodTable& methodTable();
    static const MethodTable& methodsOf(const char* code);
    const MethodTable& methods() const override { return methodsOf(province.c_str()); }

    // The credit amount lines of the province, from line 5804 to line 5860, in line order.
    static std::vector<std::string> creditLines(const TaxFormFigures& f);
    // Whether the province has a credit line of its own ("line5833").
    static bool hasOwnCredit(const TaxFormFigures& f, std::string_view line);
    // The links of the common lines, in line order; a province adds its own after them.
    static void declareLinks(FormBase& type, const TaxFormFigures& f);
    // The links of a province's own line of the foreign tax credit (form T2036) and
    // of its minimum-tax base (form T691 line 108 less line 111).
    static void linkForeignTaxCredit(FormBase& type, const char* line);
    static void linkMinimumTaxBase(FormBase& type, const char* line);
    // The links of a political contribution credit line: the contribution and the
    // results of its table on the worksheet.
    static void linkPoliticalCredit(FormBase& type, const char* line, const char* contribution,
                                    const ProvincialChart& chart);
    // A political contribution credit of the province's forms: the table's result on
    // the province's worksheet, or the maximum above its top.
    static double politicalCredit(std::string_view province, const char* contribution, const ProvincialChart& chart);

    // Calculation methods, in line order.
    void federalCopy_cal();
    void line5804_cal();
    void line5808_cal();
    void line5812_1_cal();
    void line5812_2_cal();
    void line5812_3_cal();
    void line5812_cal();
    void line5816_cal();
    void line5820_cal();
    void line5824_cal();
    void line5828_cal();
    void line5832_cal();
    void line5833_cal();
    void line5836_cal();
    void line5840_cal();
    void line5844_cal();
    void line5848_cal();
    void line5852_cal();
    void line5856_cal();
    void line5860_cal();
    void line5864_cal();
    virtual void line5868_cal();
    void line5868_1_cal();
    void line5868_2_cal();
    void line5872_cal();
    void line5876_cal();
    void line5876_1_cal();
    void line5880_noSpouse_cal();
    void line5880_cal();
    void line5880_1_cal();
    void line5884_cal();
    void donationLowAmount_cal();
    void donationLow_cal();
    void donationHighAmount_cal();
    void donationHigh_cal();
    void line5896_cal();
    void line5896_1_cal();
    void line6150_cal();
    void incomeLine_cal();
    void taxLine_cal();
    void line6151_cal();
    void splitTaxLine_cal();
    void line6150_1_cal();
    void line6152_cal();
    void line6153_1_cal();
    void line6153_cal();
    void line6154_1_cal();
    void line6154_cal();
    void creditsOffTax_cal();
    void creditsOffTaxCopy_cal();
    void basicTax_cal();
    void minimumTaxAmount_cal();
    void minimumTax_cal();
    void taxWithMinimumTax_cal();

    // The chart of young children behind line 5823: five rows of name,
    // relationship, date of birth and months ("child1<months>"), and their total.
    struct ChildrenChart {
        const char* months;  // the suffix of a row's months: "_months"
        const char* total;
        bool datedFields;    // the date of birth in year, month and day fields
    };
    void declareChildren(const ChildrenChart& chart);
    static void linkChildren(FormBase& type, const ChildrenChart& chart);
    static double childMonths(const ChildrenChart& chart);

protected:
    // A province's own fields among its credit amounts (after line 5864), and
    // between the tax on taxable income and the tax on split income.
    virtual void add_own_credit_fields() {}
    virtual void add_tax_credit_fields() {}
    // The province's worksheet, spouse and tuition schedules.
    std::string set(const char* kind) const { return province + kind; }
    double rate();
    // The provincial foreign tax credit: the largest credit of each country slot over the T2036 copies.
    static double foreignTaxCredit();
    // The minimum-tax base: T691 line 108 less line 111, never below 0.
    static double minimumTaxBase();
    double politicalCredit(const char* contribution, const ProvincialChart& chart) {
        return politicalCredit(province, contribution, chart);
    }
};

// The type class of a province's tax form: the common links, then the province's own.
template <class Copy>
class Form428Type : public EagerProvincialType<Copy> {
public:
    explicit Form428Type(const char* code) : code_(code) {}
    void add_cal_srcs() override {
        Form428::declareLinks(*this, figuresOf(code_).taxForm);
        add_own_srcs();
    }
    virtual void add_own_srcs() {}

private:
    const char* code_;
};

}  // namespace qm
