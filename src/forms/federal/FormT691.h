// T691: Alternative Minimum Tax.
#pragma once
#include <cstddef>

#include "model/FormBase.h"
namespace qm {
class FormT691 : public FormData {
    QM_FORM_METHODS(FormT691)
public:
    // Replaces the base version, so the fields that the methods below calculate have to be created
    // from here.
    void add_fields() override;
    // Receives the field being checked and answers with a bool, so one method serves the whole
    // form and must tell the fields apart itself.
    bool form_validate(FieldData* field) override;
    int printNum() override;
    // Calculation methods, in line order.
    void line1_cal();
    // The order of these declarations documents the form and has no effect on the order of
    // calculation.
    void line2_cal();
    void line6782_cal();
    void line6782_1_cal();
    void line6783_cal();
    void line6783_1_cal();
    void line6784_cal();
    void line6784_1_cal();
    void line12_cal();
    void line15_1_cal();
    void line15_cal();
    void line6786_cal();
    void line6786_1_cal();
    void line17_cal();
    void line18_cal();
    void line6789_cal();
    void line22_1_cal();
    void line22_cal();
    void line23_cal();
    void line_a_cal();
    void line_b_cal();
    void line24_cal();
    void line25_cal();
    void line26_cal();
    void line27_cal();
    void line5569_cal();
    void line30_cal();
    void line31_cal();
    void line32_cal();
    void line33_cal();
    void line34_1_cal();
    void line34_cal();
    void line35_1_cal();
    void line35_cal();
    void line36_cal();
    void line5571_cal();
    void line40_cal();
    void line42_cal();
    void line_c_1_cal();
    void line_c_2_cal();
    void line_c_cal();
    void line_d_1_cal();
    void line_d_cal();
    void line43_1_cal();
    void line43_cal();
    void line44_1_cal();
    void line44_cal();
    void line45_cal();
    void line46_1_cal();
    void line46_cal();
    void line47_cal();
    void line49_cal();
    void line50_cal();
    void line52_cal();
    void line53_cal();
    void line54_cal();
    void line56_1_cal();
    void line56_cal();
    void line57_1_cal();
    void line57_cal();
    void line58_cal();
    void line59_cal();
    void line60_cal();
    void line61_cal();
    void line62_cal();
    void line63_1_cal();
    void line63_cal();
    void line64_cal();
    void line65_cal();
    void line66_cal();
    void line67_cal();
    void line68_cal();
    void line69_cal();
    void line70_cal();
    void line71_cal();
    void line72_1_cal();
    void line72_cal();
    void line73_cal();
    void line74_cal();
    void line75_cal();
    void line76_cal();
    void line77_1_cal();
    void line77_cal();
    void line78_cal();
    void line79_cal();
    void line80_cal();
    void line81_cal();
    void line83_cal();
    void line84_1_cal();
    void line84_cal();
    void line85_cal();
    void line86_cal();
    void line87_cal();
    void line88_cal();
    void line89_cal();
    void line90_cal();
    void line91_cal();
    void line92_cal();
    void line93_cal();
    void line94_1_cal();
    void line94_cal();
    void line95_cal();
    void line96_cal();
    void line97_cal();
    void line98_cal();
    void line99_cal();
    void line100_cal();
    void line101_cal();
    void line102_cal();
    void line103_cal();
    void line104_cal();
    void line105_cal();
    void line106_cal();
    void line6791_cal();
    void line108_cal();
    void line109_cal();
    void line110_cal();
    void line111_cal();
    void line112_cal();
    void line113_cal();
    void line114_cal();
    void line115_1_cal();
    void line115_2_cal();
    void line115_cal();
    void line116_1_cal();
    void line116_cal();
    void line117_cal();
    void line118_cal();
    void line119_cal();
    void line120_cal();
    void line121_cal();
    void line122_cal();
    void line123_cal();
    void line124_cal();
    void line125_cal();
    void line126_cal();
    void line127_cal();
    void line129_cal();
    void line130_cal();
    void line131_cal();
    void line132_cal();
    void line133_1_cal() { periodIncurred(1); }
    void line134_1_cal() { periodIncurred(2); }
    void line135_1_cal() { periodIncurred(3); }
    void line136_1_cal() { periodIncurred(4); }
    void line137_1_cal() { periodIncurred(5); }
    // Must pass the same period as the _1 method of the same line, otherwise the two fields of a
    // line would describe different periods.
    void line133_cal() { periodFull(1); }
    void line134_cal() { periodFull(2); }
    void line135_cal() { periodFull(3); }
    void line136_cal() { periodFull(4); }
    void line137_cal() { periodFull(5); }
    void line138_1_cal();
    void line138_cal();
    void line139_cal();
    void line140_cal() { otherYearsMadeFull(0); }
    void line141_cal() { otherYearsMadeFull(1); }
    void line142_cal() { otherYearsMadeFull(2); }
    void line143_cal() { otherYearsMadeFull(3); }
    void line144_cal() { otherYearsMadeFull(4); }
    void line145_cal() { otherYearsMadeFull(5); }
    void line146_1_cal();
    void line146_cal();
    void line147_cal();
    void line148_cal();
    void line149_cal();
    void line151_cal();
    void line152_cal();
    void line153_cal();
    void line154_cal();
    void line155_cal();
    void line156_cal();

private:
    // Expects 1 to 5. The type is unsigned, so a 0 passed by mistake would wrap round to a huge
    // number if 1 were subtracted from it.
    void periodIncurred(std::size_t period);
    void periodFull(std::size_t period);
    void otherYearsMadeFull(std::size_t row);
};
// The form type that goes with FormT691: it sets up the form and declares the calculation sources,
// while the arithmetic stays in the data class.
class FormT691s : public FormTypeOf<FormT691> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
