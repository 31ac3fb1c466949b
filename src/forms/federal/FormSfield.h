// Sfield: Supplementary Filing Map.
#pragma once
#include <string>

#include "model/FormBase.h"
namespace qm {
class FormSfield : public FormDataSFD {
    QM_FORM_METHODS(FormSfield)
public:
    void add_fields() override;

    // Rule accessors of the codes 5900 to 9972 and the couple test they ask
    // first; defined and registered in FormSfieldUpper.cpp.
    static void addUpperAccessors(MethodTable& t);
    bool married();
    // Amounts transferred from the spouse on the provincial spouse schedule.
    std::string line5900(), line5901(), line5902(), line5903(), line5904(), line5905(), line5907(), line5909(),
        line5912();
    // Provincial and territorial lines and their credit forms.
    std::string line6054(), line6084(), line6087(), line6088(), line6089(), line6093(), line6097(), line6112(),
        line6113(), line6114(), line6130(), line6132(), line6133(), line6134(), line6169(), line6170(), line6171(),
        line6172(), line6174(), line6177(), line6178(), line6179(), line6180(), line6183(), line6184(), line6185(),
        line6248(), line6269(), line6326(), line6327(), line6343(), line6344(), line6345(), line6346(), line6347(),
        line6348(), line6349(), line6378();
    // Federal supplementary forms.
    std::string line6509(), line6521(), line6782(), line6783(), line6784(), line6786(), line6791(), line6795(),
        line6796(), line6798(), line6801(), line6802(), line6803(), line6804(), line6805(), line6808(), line6810(),
        line6811(), line6834(), line6835(), line6836(), line6837(), line6838(), line6846(), line6847(), line6848(),
        line6849(), line6880(), line6882(), line6883(), line6884(), line6885(), line8001();
    // Detail amounts and indicators behind T1 lines.
    std::string line9900(), line9901(), line9902(), line9903(), line9904(), line9905(), line9906(), line9908(),
        line9909(), line9910(), line9911(), line9912(), line9914(), line9915(), line9917(), line9918(), line9919(),
        line9921(), line9922(), line9971(), line9972();
};
class FormSfields : public FormTypeOf<FormSfield> {
public:
    void init() override;
};
}  // namespace qm
