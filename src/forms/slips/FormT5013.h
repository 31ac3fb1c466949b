// T5013: Statement of Partnership Income. T5013A (tax shelters and renounced
// resource expenses) is the same slip with more boxes.
#pragma once
#include <string>

#include "model/FormBase.h"
namespace qm {
class FormT5013 : public FormDataSFD {
    QM_FORM_METHODS(FormT5013)
public:
    void add_fields() override;
    void add_netfile_fields() override;
    bool form_validate(FieldData* field) override;
    void Form_Change(FieldData* field) override;
    const WordList* wordList(const FieldData& field) const override;
    int printNum() override { return -1; }
    // Calculation methods, in box order.
    void box11_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void nonBusi431_cal();
    void nonBusi433_cal();
    void busi431_cal();
    void trigger2_cal();
    void foreignTaxAbove15_cal();
    void netfile_cal();
    void line160_cal();
    void line162_cal();
    void line164_cal();
    void line166_cal();
    void line168_cal();
    void line170_cal();
    // Filing rule accessors.
    std::string SIN();
    std::string BN();
    bool IsBN();
    std::string partnership_id_number();
    std::string tax_shelter_id_number();
    bool IsPartnershipId();
    bool IsTaxShelterId();
    std::string period_from();
    std::string period_to();
    std::string business_name();
    bool IsBusinessAddress();
    std::string business_address_long();
    std::string business_address();
    std::string street_address();
    std::string accounting_method();
    std::string business_code();
    std::string last_year_business() { return "2"; }
    bool IsLastYearBusiness() { return true; }
    std::string percentage_of_partnership();
    bool IsPercentageOfPartnership();
    std::string line8299();
    std::string line9659();
    std::string line9946();

protected:
    // The boxes of the T5013A slip, declared between the partnership and the income boxes.
    virtual void add_resource_boxes() {}
    double box(const char* name) const;
    std::string text(const char* name) const;
};
class FormT5013s : public FormTypeOf<FormT5013> {
public:
    void init() override;
    void add_cal_srcs() override;
};
// The links of both partnership slips.
void addPartnershipSlipLinks(FormBase& type);
}  // namespace qm
