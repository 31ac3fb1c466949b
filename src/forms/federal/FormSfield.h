// Sfield: Supplementary Filing Map.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/FormBase.h"
namespace qm {
class FormSfield : public FormDataSFD {
    QM_FORM_METHODS(FormSfield)
public:
    void add_fields() override;
    void add_netfile_fields() override;

    // Calculation methods of the sheet's own fields.
    void spouse_line5344_1_cal();
    void spouse_line5344_cal();
    void line5344_cal();
    void QC_qualifier_cal();
    void line5548_cal();
    void line5549_cal();

    // Rule accessors of the codes 5026 to 5571, in code order.
    std::string line5026();
    std::string line5027();
    std::string line5028();
    std::string line5029();
    std::string line5030();
    std::string line5031();
    std::string line5032();
    std::string line5033();
    std::string line5034();
    std::string line5122();
    std::string line5123();
    std::string line5230();
    std::string line5308();
    std::string line5321();
    std::string line5330();
    std::string line5335();
    std::string line5344();
    std::string line5345();
    std::string line5347();
    std::string line5349();
    std::string line5350();
    std::string line5351();
    std::string line5354();
    std::string line5363();
    std::string line5365();
    std::string line5367();
    std::string line5378();
    std::string line5478();
    std::string line5479();
    std::string line5480();
    std::string line5492();
    std::string line5495();
    std::string line5496();
    std::string line5508();
    std::string line5511();
    std::string line5522();
    std::string line5527();
    std::string line5529();
    std::string line5530();
    std::string line5532();
    std::string line5537();
    std::string line5538();
    std::string line5548();
    std::string line5549();
    std::string line5554();
    std::string line5555();
    std::string line5566();
    std::string line5569();
    std::string line5570();
    std::string line5571();

protected:
    // What the accessors read, in the current return: a field's rounded
    // amount in copy 0 (0 for a form not set up or a field it lacks), the
    // sum over the copies of the sheet's own return, the same sum through
    // the field access of the current return, a field that is not empty,
    // the number of copies where it is not empty, the largest over the
    // copies (never below 0), and a number of the sheet's own fields.
    double amountOf(std::string_view form, std::string_view field) const { return getRoundValue(field, form); }
    double sumOf(std::string_view form, std::string_view field) const { return roundSumValue(field, form); }
    static double currentSumOf(std::string_view form, std::string_view field);
    static bool tickedOn(std::string_view form, std::string_view field);
    static double filledOn(std::string_view form, std::string_view field);
    static double largestOn(std::string_view form, std::string_view field);
    double own(std::string_view field) const;
    // The province of residence on December 31 is this one.
    static bool resident(std::string_view code);
    // Married or living common-law on the identification form.
    static bool inCouple();
    // The answers: an amount ("%.2f"), "0" for a code that does not apply,
    // and a whole indicator or count ("%.0f").
    static std::string amount(double x);
    static std::string notFiled();
    static std::string whole(double x);

private:
    // The map rows of one shape: codes sent by the accessor of their name,
    // the field of their name on one form, and the field of their name on
    // the listed form of the province of residence.
    void accessorRows(const char* type, std::initializer_list<const char*> codes);
    void fieldRows(const char* type, const char* form, std::initializer_list<const char*> codes);
    void provinceRows(const char* type, const char* forms, std::initializer_list<const char*> codes);
    // CPP or QPP pensionable earnings of the T4 slips, limited for a person under both plans.
    void bothPlansEarnings(const char* slipLine);
    // The pension amounts of the RRSP and pension slips, T2205 and the worksheet.
    double pensionTotal(const char* slipField);
    // A couple amount: filed for a person in a couple or whose status changed.
    std::string coupleAmount(const char* field);
    // An amount filed only for a resident of one province.
    std::string provinceAmount(std::string_view code, double x);
    // An amount or one: the amount of a both-plans earnings line, one when it is 0.
    std::string bothPlansAmount(const char* field);
    bool eiClaimed() const;
    // The T691 minimum tax amounts filed when T1 line 249 is not 0.
    std::string minimumTaxAmount(const char* field);

public:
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

private:
    // What the codes 5900 to 9972 add to the reads and answers above: a
    // field's rounded amount in copy 0 of the form in the other return, one of
    // the fields not 0, an amount when a gate holds and an indicator.
    double spouseAmountOf(std::string_view form, std::string_view field) const;
    bool anyNotZero(std::string_view form, std::initializer_list<const char*> fields) const;
    static std::string amountIf(bool holds, double x);
    static std::string indicator(bool holds, double constant);
    // The provincial spouse schedule of a married taxpayer's province, the
    // base line that goes with the test it passes, and its lines.
    struct SpouseSchedule;
    const SpouseSchedule* marriedSchedule();
    const char* transferBase(const SpouseSchedule& schedule) const;
    std::string transferred(const char* line, const char* onlyIn = nullptr);
    std::string transferredOnAnyTest(const char* line);
    // The gates that several codes share.
    std::string ontarioHigherIncome(const char* field) const;
    std::string manitobaOrOntario(const char* field) const;
    bool manitobaTuition() const;
    std::string bcTraining(const char* field) const;
    std::string bcTrainingEmployer(const char* field) const;
    std::string childCare(const char* field) const;
    std::string underEighteen(const char* field) const;
    std::string investmentIncome(const char* field) const;
    // The pension-splitting election's line, of this return or the spouse's, or none.
    std::optional<double> election(const char* line) const;
};
class FormSfields : public FormTypeOf<FormSfield> {
public:
    void init() override;
    void add_cal_srcs() override;
};
}  // namespace qm
