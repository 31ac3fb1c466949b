// The adjusted net income the Northwest Territories and Nunavut credits forms
// start from (lines 1 to 5): net income less T1 lines 244 and 250 and 15 % of
// the appendix's pension amount, less an amount typed on line 6054.
#pragma once

#include "model/FormBase.h"

namespace qm {

class TerritorialCreditsForm : public FormData {
    QM_FORM_METHODS(TerritorialCreditsForm)
public:
    // The fields of lines 1 to 6054 (line 5 is a public field of each form) and their links.
    void declareAdjustedIncome(int line6054Decimals);
    static void linkAdjustedIncome(FormBase& type);

    // Calculation methods, in line order.
    void line1_cal();
    void line2_cal();
    void line3_cal();
    void line6054_1_cal();
    void line5_cal();
};

}  // namespace qm
