// Field: T1 Filing Map.
#pragma once
#include <initializer_list>
#include <span>
#include <string>

#include "model/FormBase.h"
namespace qm {
// Declares a form whose rule methods turn values of a tax return into text for filing, one
// parameterless method per code and one shared by the direct-deposit rows. Each rule returns a
// std::string, so the different cases, such as an amount, a yes or no answer or a province test,
// reach the caller in one form. The private helpers take field and form names as plain text and
// hold the patterns that several rules can share. They are const while the rules are not, so a
// rule can call any helper but a helper cannot call a rule.
class FormField : public FormDataSFD {
    QM_FORM_METHODS(FormField)
public:
    // A field of copy 0 of a form, or, for a statement, the field that marks its
    // copies for filing.
    struct Trigger {
        // Both members are bare pointers: a Trigger owns no text, so the names must outlive it, as
        // string literals do.
        const char* field;
        const char* form;
    };

    void add_netfile_fields() override;

    // Rule accessors of the map, in code order. Each reads the current return
    // and answers the text the map sends for its code.
    std::string line106();
    std::string line107();
    std::string line109();
    std::string line110();
    std::string line123();
    std::string line124();
    std::string line126();
    std::string line131();
    std::string line132();
    std::string line135();
    std::string line136();
    std::string line137();
    std::string line138();
    std::string line139();
    std::string line141();
    std::string line143();
    std::string line151();
    std::string line153();
    std::string line154();
    std::string line155();
    std::string line160();
    std::string line162();
    std::string line164();
    std::string line166();
    std::string line168();
    std::string line170();
    std::string line223();
    std::string line252();
    std::string line259();
    std::string line264();
    std::string line266();
    std::string line308();
    std::string line310();
    std::string line312();
    std::string line351();
    std::string line353();
    std::string line355();
    std::string line357();
    std::string line360();
    std::string line361();
    std::string line371();
    std::string line373();
    std::string line375();
    std::string line376();
    std::string line377();
    std::string line378();
    std::string line379();
    std::string line380();
    std::string line381();
    std::string line382();
    std::string line383();
    std::string line384();
    std::string line385();
    std::string line386();
    std::string line387();
    std::string line388();
    std::string line389();
    std::string line390();
    std::string line391();
    std::string line392();
    std::string line394();
    std::string line431();
    std::string line433();
    std::string line437();
    std::string line438();
    std::string line440();
    std::string line441();
    std::string line448();
    std::string line450();
    std::string line452();
    std::string line454();
    std::string line456();
    std::string line457();
    std::string line465();
    std::string line466();
    std::string line476();
    std::string line479();
    std::string line487();
    std::string line488();
    // The direct-deposit rows (460 to 463, 471 to 473, 491 to 495) are text
    // rows that the walk never sends: their accessors answer nothing.
    std::string directDeposit();

private:
    double amount(const char* field, const char* form) const;
    bool filled(const char* field, const char* form) const;
    // Both lists are views of arrays the caller owns, so neither may be kept after the call
    // returns. Leaving out the last argument passes an empty span, which means a line with no
    // statements.
    std::string paired(const char* field, const char* form, std::initializer_list<Trigger> lines,
                       std::span<const Trigger> statements = {}) const;
    // The three parameters share one type, so the compiler does not catch a yes field and a no
    // field passed in the wrong order.
    std::string answer(const char* yes, const char* no, const char* form) const;
    std::string onlyIn(const char* province, const char* field, const char* form) const;
    std::string quebecOr(const char* field) const;
    // The base is a double and comes first, ahead of the usual field and form pair.
    std::string claimedOver(double base, const char* field, const char* form) const;
    bool spouseTransfer() const;
    std::string spouseLine(const char* field) const;
    bool workingIncome() const;
    std::string workingIncomeLine(const char* field) const;
    std::string workingIncomeAnswer(const char* yes, const char* no) const;
};
// Ties the form type to its copies of class FormField. Only init is overridden, so no calculation
// links are declared at this level.
class FormFields : public FormTypeOf<FormField> {
public:
    void init() override;
};
}  // namespace qm
