// The AgriStability and AgriInvest programme statements (T1163, T1164, T1273,
// T1274) are one form in four kinds: a statement A holds the farmer's
// identification and programme answers, a statement B one more farming
// operation, which files those from copy 0 of its statement A; the harmonized
// kinds (T1273, T1274) add the district, land location, combined operations
// and the supplementary sections 7 to 12. The copy class below declares,
// links and computes all four by their kind; each form's class only names it
// and registers the rule accessors its rule table may send.
#pragma once

#include <string>
#include <string_view>

#include "forms/statements/StatementBlocks.h"
#include "model/FormBase.h"
#include "model/Globals.h"

namespace qm {

struct ProgrammeKind {
    const char* alias;
    bool harmonized;          // T1273 and T1274
    const char* statementA;   // for a statement B, the form of its statement A; null for a statement A
    const char* saleAdjustment;  // the wording purchase row 1 starts with (code 575), or null
};

class ProgrammeStatement : public FormStatement {
    QM_FORM_METHODS(ProgrammeStatement)
public:
    virtual const ProgrammeKind& kind() const = 0;
    bool harmonized() const { return kind().harmonized; }
    bool isStatementB() const { return kind().statementA != nullptr; }
    // The net income line before the inventory adjustments: subtotal2, or subtotal.
    const char* subtotal() const { return harmonized() ? "subtotal2" : "subtotal"; }

    void add_fields() override;
    void add_internal_fields() override;
    void add_netfile_fields() override;
    void init_value() override;
    bool form_validate(FieldData* field) override;
    const WordList* wordList(const FieldData& field) const override;
    void Form_Change(FieldData* field) override;
    int printNum() override;

    // Calculation methods.
    void first_name_cal();
    void last_name_cal();
    void your_name_cal();
    void your_PIN_cal();
    void operation_number_cal();
    void operation_num_cal();
    void line9950_cal();
    void line9600_cal();
    void farming_income_totalB_cal();
    void summary_of_income_totalA_cal();
    void summary_of_income_totalB_cal();
    void gross_farming_income_cal();
    void line9959_cal();
    void line9960_cal();
    void allowable_expenses_totalD_cal();
    void line9829_cal();
    void line9936_cal();
    void line9896_cal();
    void non_allowable_expenses_totalE_cal();
    void summary_of_expenses_totalC_cal();
    void summary_of_expenses_totalD_cal();
    void summary_of_expenses_totalE_cal();
    void total_expenses_cal();
    void line9968_cal();
    void line9969_cal();
    void subtotal1_cal();
    void subtotal_cal();
    void inventory_adjustment_total_cal();
    void inventory_adjustment_total_1_cal();
    void line_a_cal();
    void line_b_cal();
    void line9944_cal();
    void line9934_cal();
    void line9946_cal();
    void line141_cal();
    void only_income_cal();
    void earnedIncome_cal();
    void line5495_cal();
    void netfile_cal();
    void netfile1_cal();
    void CAIS_cal();

    // Map value methods.
    std::string line9959();
    std::string line9969();
    std::string line9944();

    // Rule accessors of the business and its partnership.
    std::string business_name();
    std::string business_address();
    std::string street_address();
    std::string business_address_long();
    bool IsBusinessAddress();
    bool IsPartnershipId();
    std::string partnership_id_number();
    std::string last_year_business();
    bool IsLastYearBusiness();
    std::string business_type();
    std::string percentage_of_partnership();
    bool IsPercentageOfPartnership();
    // A partner's PIN as filed.
    std::string partnerPIN(int n);
    bool isPartner(int n);

    // Contact person and programme answers (a statement B files its statement A's).
    bool IsContact();
    bool IsContactFirstName();
    bool IsContactLastName();
    bool IsBusinessName();
    bool IsContactAddress();
    bool IsContactAddress1();
    bool IsContactTelephoneDay();
    bool IsContactFax();
    bool IsContactPerson();
    std::string contact_person();
    std::string member_of_feeder_association();
    std::string corp_share_landlord();
    std::string corp_share_tenant();
    std::string number_of_years_farm();
    std::string cycle_once();
    bool IsDisaster();
    std::string disaster();

    // The harmonized statements' accessors.
    bool IsLetter2Contact();
    std::string letter2contact();
    bool IsFax();
    bool IsTelephoneNight();
    std::string participant_id();
    std::string public_servant();
    bool IsInformationWorksheet();
    std::string information_worksheet();
    bool IsReceipts();
    std::string receipts();
    bool IsOther();
    std::string other();
    bool isOtherDetail(int k);
    bool IsDistrictName();
    bool IsDistrictNumber();
    std::string district_name();
    bool isLandPart(const char* part);
    bool IsCombinedOperation();
    std::string combined_operation();
    bool IsPINIndicator(int n);
    std::string pin_indicator(int n);
    bool IsOtherOperation(int n);
    bool IsContractNumber(int n);
    bool IsDisasterDecreaseCrops();
    std::string disaster_decrease_crops();
    bool IsDisasterDecreaseLivestock();
    std::string disaster_decrease_livestock();
    // Sections 7 to 12.
    bool IsSection7();
    bool IsSection7Code(int n);
    std::string section7_code(int n);
    bool IsSection7EndingInventory(int n);
    std::string section7_ending_inventory(int n);
    bool IsSection7EndofyearPrice(int n);
    std::string section7_endofyear_price(int n);
    bool IsSection8();
    bool IsSection8Code(int n);
    std::string section8_code(int n);
    bool IsSection8Unit(int n);
    std::string section8_unit(int n);
    bool IsSection8Acres(int n);
    std::string section8_acres(int n);
    bool IsSection8QuantityProduced(int n);
    std::string section8_quantity_produced(int n);
    bool IsSection8EndingInventory(int n);
    std::string section8_ending_inventory(int n);
    bool IsSection8EndofyearPrice(int n);
    std::string section8_endofyear_price(int n);
    bool IsSection9();
    bool IsSection9Line(int line);
    std::string section9_line(int line);
    bool IsSection9Other(int n);
    std::string section9_number(int n);
    bool IsSection10();
    bool IsSection10Line(int n);
    std::string section10_code(int n);
    std::string section10_endofyear_amount(int n);
    bool IsSection11();
    bool IsSection11Line(int n);
    std::string section11_code(int n);
    std::string section11_ending_receivable(int n);
    bool IsSection12();
    bool IsSection12Line(int n);
    std::string section12_code(int n);
    std::string section12_endofyear_amount(int n);

    // A field of the statement A that holds the farmer's identification: this
    // copy's own for a statement A, copy 0 of the statement A of the same return for a B.
    std::string idText(std::string_view name) const;
    bool idTicked(std::string_view name) const { return !idText(name).empty(); }
    // A row field of this copy: <base><n>.
    std::string rowText(const char* base, int n) const;
    double rowNumber(const char* base, int n) const;

protected:
    // A commodity code of a sale or purchase row is one of the commodity list.
    bool commodityCodeValid(const FieldData* field);
    // The harmonized statements' refusals of supplementary codes; YES to accept.
    bool sectionCodesValid(const FieldData* field);
    // A perishable crop code just chosen in section 8 empties its row's ending inventory.
    void clearPerishableInventory(const FieldData* field);
};

// The harmonized statements' accessors (districts, land location, other
// operations, contracts, sections 7 to 12), registered by T1273 and T1274.
void addHarmonizedAccessors(MethodTable& t);
// The nine accessors of each of partners 1 to 8; `smallP3` names partner 3's
// name tests Ispartner3FirstName and Ispartner3LastName.
void addProgrammePartners(MethodTable& t, bool smallP3);

// The links of a programme statement: those of its fields present from start-up,
// and, once it is set up, the rest.
void linkProgrammeFlows(FormBase& type);
void linkProgrammeStatement(FormBase& type, const ProgrammeKind& kind);

template <class Copy>
class ProgrammeStatementType : public FormTypeOf<Copy> {
public:
    void init() override {
        FormBase::init();
        this->formAlias = Copy::programme.alias;
        this->internalField = !initAllForm;
        this->add_formData();
    }
    void add_cal_srcs() override {
        linkProgrammeFlows(*this);
        if (!this->internalField) add_internal_srcs();
    }
    void add_internal_srcs() override { linkProgrammeStatement(*this, Copy::programme); }
};

}  // namespace qm
