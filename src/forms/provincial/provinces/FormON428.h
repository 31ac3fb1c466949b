// ON428: Ontario Tax.
#pragma once
#include "forms/provincial/kinds/TaxForm428.h"
namespace qm {
class FormON428 : public Form428 {
    QM_FORM_METHODS(FormON428)
public:
    FormON428() : Form428("ON") {}
    void add_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    int printNum() override { return 2; }
    // Line 5868: Ontario adds its own medical expenses.
    void line5868_cal() override;

    // Calculation methods, in line order: the surtax and the tax reduction, each
    // on line 48 and again, for the foreign tax credit, on line 48Foreign.
    void line48Foreign_cal();
    void line49_1_cal();
    void line49_cal();
    void line50_1_cal();
    void line50_cal();
    void line51_1_cal();
    void line51_cal();
    void line52_cal();
    void line49Foreign_1_cal();
    void line49Foreign_cal();
    void line50Foreign_1_cal();
    void line50Foreign_cal();
    void line51Foreign_1_cal();
    void line51Foreign_cal();
    void line52Foreign_cal();
    void line6269_1_cal();
    void line6097_1_cal();
    void line56_cal();
    void line57_1_cal();
    void line57_cal();
    void line58_cal();
    void line59_1_cal();
    void line59_cal();
    void line60_cal();
    void line58Foreign_cal();
    void line59Foreign_1_cal();
    void line59Foreign_cal();
    void line60Foreign_cal();
    void line61_cal();
    void line62_cal();
    void line63_cal();
    void line6275_cal();
    void line6276_cal();
    void line66_1_cal();
    void line66_cal();
    void line67_cal();
    void OHP_line1_cal();
    void line68_cal();
    void line69_cal();

    // The health premium band N of the taxable income: its columns 1 to 4.
    void healthPremiumColumn(int band, int column);

protected:
    void add_own_credit_fields() override;

private:
    // The surtax chain on line 48 (suffix "") or line 48Foreign ("Foreign").
    void surtaxBase(const char* suffix);
    void surtax(const char* suffix, int line, double threshold, double rate);
    void surtaxTotal(const char* suffix);
    void taxWithSurtax(const char* suffix);
    void reductionLeft(const char* suffix);
    void taxAfterReduction(const char* suffix);
};
class FormON428s : public Form428Type<FormON428> {
public:
    FormON428s() : Form428Type("ON") {}
    void add_own_srcs() override;
};
}  // namespace qm
