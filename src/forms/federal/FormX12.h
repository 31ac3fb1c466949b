// X12: Filing Header. The sheet that opens and closes the filing file; its
// rule accessors give the values that belong to the filing as a whole.
#pragma once
#include <string>
#include "model/FormBase.h"
namespace qm {
class FormX12 : public FormData {
    QM_FORM_METHODS(FormX12)
public:
    void add_fields() override;

    // The product and the run.
    std::string productNumLong();
    std::string productNum();
    std::string productNum_2D();
    std::string releaseDate();
    std::string currDate();
    std::string currLongDate();
    std::string currTime();
    // The supplementary records filed with the return.
    std::string SFDCount();
    std::string SFDCount_2D();
    bool IsSFD();
    // The identification answers, coded.
    bool IsCurrProvince();
    bool IsYTFirstNation();
    std::string telephone();
    bool IsMarried();
    std::string spouse_first_name();
    std::string spouse_SIN();
    std::string language();
    std::string canadian_citizen();
    bool IsCanadianCitizen();
    std::string election_canada();
    bool IsElectionCanada();
    std::string GST();
    std::string maritalStatus();
    std::string spouse_net_income();
    std::string spouse_self_employed();
    std::string spouse_UCCB();
    std::string spouse_UCCB_repayment();
    bool IsSpouseUCCB();
    std::string NL_aboriginal_lands();
    bool IsNLAboriginalLands();
    std::string NT_aboriginal_lands();
    bool IsNTAboriginalLands();
    std::string YT_aboriginal_lands();
    bool IsYTAboriginalLands();
    std::string aboriginal_lands();
};
class FormX12s : public FormTypeOf<FormX12> {
public:
    void init() override;
};
}  // namespace qm
