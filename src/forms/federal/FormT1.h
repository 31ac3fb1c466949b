// The T1 General return: total income, net and taxable income, taxes, credits and
// the refund or balance owing.
#pragma once
#include <string_view>
#include "model/FormBase.h"

namespace qm {
// Why line 117 of a return of a couple stays empty: the spouse has claimed the benefit.
extern const char* const uccbClaimedBySpouse;

// The provincial or territorial tax the chart shows for a taxpayer: line 428, with
// line 432 for the Yukon, less line 479.
double provincialTaxLessCredits(int taxpayer, std::string_view province);
class FormT1 : public FormData {
    QM_FORM_METHODS(FormT1)
public:
    void add_fields() override;
    void init_value() override {}
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return -1; }

    // Calculation methods, in declaration order of their fields.
    void line115_1_cal();
    void line115_under65_cal();
    void line129_1_cal();
    void line130_1_cal();
    void line145_1_cal();
    void line145_2_cal();
    void line150_0_cal();
    void line150_2_cal();
    void line101_cal();
    void line102_cal();
    void line104_cal();
    void line113_cal();
    void line114_cal();
    void line152_cal();
    void line115_cal();
    void line116_cal();
    void line117_cal();
    void line119_cal();
    void line120_cal();
    void line180_cal();
    void line121_cal();
    void line122_cal();
    void line125_cal();
    void line160_cal();
    void line126_cal();
    void line127_cal();
    void line129_cal();
    void line130_cal();
    void line162_cal();
    void line135_cal();
    void line164_cal();
    void line137_cal();
    void line166_cal();
    void line139_cal();
    void line168_cal();
    void line141_cal();
    void line170_cal();
    void line143_cal();
    void line144_cal();
    void line145_cal();
    void line146_cal();
    void line147_1_cal();
    void line147_cal();
    void line150_cal();
    void adjusted_line117_cal();
    void line236_1_cal();
    void line150_1_cal();
    void line206_cal();
    void line207_cal();
    void line208_cal();
    void line210_cal();
    void line212_cal();
    void line213_cal();
    void line214_cal();
    void line215_cal();
    void line228_cal();
    void line217_cal();
    void line219_cal();
    void line221_cal();
    void line222_cal();
    void line223_cal();
    void line224_cal();
    void line229_cal();
    void line231_cal();
    void line232_cal();
    void line233_cal();
    void line233_1_cal();
    void line234_cal();
    void line235_cal();
    void line236_cal();
    void line244_cal();
    void line248_cal();
    void line249_cal();
    void line250_cal();
    void line251_cal();
    void line252_cal();
    void line253_cal();
    void line254_cal();
    void line255_cal();
    void line256_cal();
    void line257_cal();
    void line257_1_cal();
    void line260_cal();
    void line452_internal_cal();
    void spouse_pension_tax_cal();
    void line420_cal();
    void line421_cal();
    void line422_cal();
    void line428_QC_cal();
    void line428_cal();
    void line432_cal();
    void line435_cal();
    void line437_QC_cal();
    void line439_1_QC_cal();
    void line439_QC_cal();
    void line440_QC_cal();
    void line450_QC_cal();
    void lineB_QC_cal();
    void line451_1_QC_cal();
    void line451_QC_cal();
    void line452_QC_cal();
    void line454_QC_cal();
    void line456_QC_cal();
    void line457_QC_cal();
    void line437_cal();
    void line441_cal();
    void line448_cal();
    void line450_cal();
    void line452_cal();
    void line453_cal();
    void line454_cal();
    void line456_cal();
    void line457_cal();
    void line479_cal();
    void line482_cal();
    void line482_1_cal();
    void line484_485_cal();
    void line484_cal();
    void line485_cal();
    void ON_fund1_cal();
    void line466_cal();

private:
    // With both returns in the file, the taxpayer's return claims the UCCB before the spouse's.
    bool claimsUCCBFirst() const;
    // Lowers fields of other forms that may not exceed a T1 line (skipped in bulk operations).
    void capInput(std::string_view form, std::string_view field, double limit);
    bool age65();
    bool age60();
    double taxDeducted();
};

class FormT1s : public FormTypeOf<FormT1> {
public:
    void init() override;
    void add_cal_srcs() override;
};

}  // namespace qm
