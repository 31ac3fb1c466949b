// Schedule 1: federal non-refundable tax credits and federal tax.
#pragma once
#include "model/FormBase.h"

namespace qm {

// Holds the federal credit and tax amounts as named fields that other schedules read. Schedule 11
// looks them up by string to find the room left for a tuition claim, so a field renamed here must
// be renamed in its links and lookups too.
class FormS1 : public FormData {
    QM_FORM_METHODS(FormS1)
public:
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    // Returns 0 whatever the amounts are, unlike Schedules 10 and 11, which return -1 when they
    // have nothing to print.
    int printNum() override { return 0; }

    // Page 1: non-refundable credits.
    void line300_cal();
    void line301_cal();
    void line303_1_cal();
    void spouse_claim303_cal();
    void line303_cal();
    void line305_1_cal();
    void line305_cal();
    void line367_cal();
    void line306_cal();
    void line308_cal();
    void line310_cal();
    void line312_cal();
    void line363_cal();
    void line364_cal();
    void line365_cal();
    void line368_cal();
    void line375_cal();
    void line376_cal();
    void line378_cal();
    void line313_cal();
    void spouse_lineE_T1032_cal();
    void spouse_lineL_T1032_cal();
    void line314_cal();
    void line315_cal();
    void line316_cal();
    void line318_cal();
    void line323_cal();
    void line324_cal();
    void line326_cal();
    void line330_cal();
    void line330_1_cal();
    void line330_2_cal();
    void line331_cal();
    void line332_1_cal();
    void line332_cal();
    void line335_noSpouse_cal();
    void line335_cal();
    void line338_cal();
    void line350_cal();
    void line349_cal();
    void disability_child_cal();

    // Page 2: federal tax.
    void line29_cal();
    void line32_QC_cal();
    void line1_cal();
    // Schedule 11 divides line37 by col1_line4, so a tax of 1,500 at a rate of 0.15 leaves room
    // for 10,000 of credits; a zero rate gives 0.
    void line37_cal();
    void line40_QC_cal();
    void line424_cal();
    void line404_1_cal();
    void line404_cal();
    void line350_1_cal();
    void line425_cal();
    void line426_cal();
    void line427_cal();
    void line44_1_cal();
    void line44_cal();
    void line47_1_QC_cal();
    void line47_QC_cal();
    void line429_cal();
    void line405_cal();
    void line406_cal();
    void federal_logging_tax_credit_cal();
    void line409_cal();
    void line410_cal();
    void line412_cal();
    void line414_cal();
    void line415_cal();
    void line416_cal();
    void line416_1_cal();
    void line417_cal();
    void line418_cal();
    void line420_cal();
    void basic_federal_tax_cal();
};

class FormS1s : public FormTypeOf<FormS1> {
public:
    void init() override;
    void add_cal_srcs() override;
};

}  // namespace qm
