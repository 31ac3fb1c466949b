// The British Columbia mining exploration tax credit table, shared by the
// individual's form T88 and the partnership schedule T1249: the qualifying
// amounts of column 1 credited at 20 % and those of column 2 at 10 %, each
// less the assistance received, with the person's name and number from the
// identification form.
#pragma once
#include "model/FormBase.h"
namespace qm {
class MiningExplorationCredit : public FormData {
    QM_FORM_METHODS(MiningExplorationCredit)
public:
    int printNum() override;
    // The links of the name, the number and the table, made when the form is set up.
    static void declareLinks(FormBase& type);
    // Calculation methods, in line order.
    void name_cal();
    void SIN_cal();
    void col1_line6_cal();
    void col2_line6_cal();
    void col1_line9_cal();
    void col2_line9_cal();
    void line10_cal();
    void line11_cal();
    void line12_cal();
    void line14_cal();
    void line15_cal();
    void line16_cal();
    void line17_cal();
    void line19_cal();

protected:
    explicit MiningExplorationCredit(const char* key) : key_(key) {}
    // The four rows of project details.
    void declareProjects();
    // The amounts of lines 1 to 4 of both columns.
    void declareAmounts();
    // Lines 10 to 19: the credit of each column at its rate.
    void declareCredits();

private:
    const char* key_;  // printed when this line is not 0
};
}  // namespace qm
