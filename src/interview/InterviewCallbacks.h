// The interview's callbacks, found by name at run time: page conditions (a
// page is shown or skipped), block conditions (a part of a page is shown or
// dropped), value callbacks (an amount printed on a page) and button actions.
// One instance, `interview_callbacks`; the callbacks keep no state of their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/Value.h"

namespace qm {

class FormData;
class InterviewPages;

// A name given as a template argument ("Employement", "BC479").
template <std::size_t N>
struct CallbackName {
    char text[N]{};
    constexpr CallbackName(const char (&s)[N]) { std::copy_n(s, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

class Interview_callbacks {
public:
    using PageFn = bool (Interview_callbacks::*)(InterviewPages* page);
    using BlockFn = bool (Interview_callbacks::*)(FormData* copy);  // copy may be null
    using ValueFn = std::string (Interview_callbacks::*)(FormData* copy);
    using ButtonFn = void (Interview_callbacks::*)();

    // Names are given without the trailing ":". A lookup answers null when
    // the class has no method of that name.
    static PageFn findPageCondition(std::string_view name);
    static BlockFn findBlockCondition(std::string_view name);
    static PageFn findPageBlockCondition(std::string_view name);  // "showpagefunction" blocks
    static ValueFn findValue(std::string_view name);
    static ButtonFn findButton(std::string_view name);
    // Every name of each family, for the checks over the page tables.
    static std::vector<std::string> pageConditionNames();
    static std::vector<std::string> blockConditionNames();
    static std::vector<std::string> pageBlockConditionNames();
    static std::vector<std::string> valueNames();
    static std::vector<std::string> buttonNames();

    // ----- shared readers and procedures -----
    // A field of a copy of a form in the current return; kNoInterviewCopy
    // reads copy 0. A form, copy or field that does not exist reads as "".
    Value fieldValue(std::string_view field, std::string_view form, int copy);
    Value fieldValue(std::string_view field, std::string_view form);
    // Marks the first row of the current return's form list named `form` in use.
    void setFirstForm(std::string_view form);
    // The province code on the current return's identification form; a full
    // province name gives its code, any other text comes back as it is.
    std::string getProvince();
    // Puts the topics page of a province into the province slot (at `position`
    // of the root's pages) of a return. An empty code changes nothing; a text
    // that is not a province code is refused and changes nothing either.
    void linkProvPages(std::string_view province, int position, int taxpayer);

    // ----- federal page conditions -----
    template <CallbackName F>
    bool currentFlag(InterviewPages* page);  // flag F of the current return
    template <CallbackName F>
    bool eitherFlag(InterviewPages* page);  // flag F of return 0, or of return 1 when in use
    template <PageFn Same>
    bool sameAs(InterviewPages* page) { return (this->*Same)(page); }
    template <CallbackName Form>
    bool pageForm(InterviewPages* page);  // the current page works on Form
    template <CallbackName Form, PageFn Then>
    bool pageFormThen(InterviewPages* page) { return pageForm<Form>(page) && (this->*Then)(page); }

    bool I2mn2(InterviewPages* page);
    bool I2mn5(InterviewPages* page);
    bool I3mn032(InterviewPages* page);
    bool I3mn0321(InterviewPages* page);
    bool I3mn0322(InterviewPages* page);
    bool I3mn32(InterviewPages* page);
    bool I3mn321(InterviewPages* page);
    bool I3mn322(InterviewPages* page);
    bool I3mn024(InterviewPages* page);
    bool I3mn025(InterviewPages* page);
    bool I3mn026(InterviewPages* page);
    bool I3mn0436(InterviewPages* page);
    bool I3mn0451(InterviewPages* page);
    bool IfCCA(InterviewPages* page);
    bool IfMotor(InterviewPages* page);
    bool I3mn042(InterviewPages* page);
    bool I3mn044(InterviewPages* page);
    bool I3mn043(InterviewPages* page);
    bool I3mn110(InterviewPages* page);
    bool I3mn115(InterviewPages* page);
    bool I3mn119(InterviewPages* page);
    bool I3mn301(InterviewPages* page);
    bool I3mn302(InterviewPages* page);
    bool I3mn312(InterviewPages* page);
    bool I4mn31(InterviewPages* page);
    bool I4mn35(InterviewPages* page);
    bool I4mn36(InterviewPages* page);

    // ----- federal block conditions and amounts -----
    template <CallbackName F>
    bool flagOfReturn0(FormData* copy);
    template <CallbackName F>
    bool flagOfReturn1(FormData* copy);  // NO while one return is in use
    bool Dec31(FormData* copy);
    bool election(FormData* copy);
    std::string amountE(FormData* copy);
    std::string amountJ(FormData* copy);
    bool RRSPOver(FormData* copy);
    std::string overContribution(FormData* copy);
    bool HBPIncome(FormData* copy);
    std::string HBPAmount(FormData* copy);
    bool LLPIncome(FormData* copy);
    std::string LLPAmount(FormData* copy);
    bool RPPIncome(FormData* copy);
    std::string RPPAmount(FormData* copy);

    // ----- provincial pages, dependants, schedules and credits -----
    template <CallbackName Form>
    bool summaryPage(InterviewPages* page);  // puts Form in use, always shown
    bool alwaysShown(InterviewPages* page) { return true; }
    template <CallbackName Box, CallbackName Else>
    bool dependantBox(InterviewPages* page);  // a claim box of the dependant shown
    bool dependantCredit(FormData* copy);
    bool noDependantCredit(FormData* copy) { return !dependantCredit(copy); }
    template <CallbackName A, CallbackName B>
    bool eitherAmount(FormData* copy);
    template <CallbackName Field>
    bool quebecLine(FormData* copy);
    bool provS2(FormData* copy);
    bool NUS2(FormData* copy);
    bool SKS2(FormData* copy);
    bool line479(FormData* copy);
    bool pensionAmount(FormData* copy) { return false; }
    template <CallbackName Form, CallbackName Field>
    bool creditQuestion(FormData* copy);
    template <CallbackName Form, CallbackName Field>
    std::string creditAmount(FormData* copy);

    // ----- button actions -----
    template <CallbackName Command>
    void menuCommand();  // runs the main window's command of that name

    // The amount as pages show it: "#,##0.00".
    static std::string amountText(double amount);

private:
    bool flag(int taxpayer, std::string_view name);
    void setFlag(int taxpayer, std::string_view name, bool value);
    // The current return's page being asked about and the copy the interview works on.
    InterviewPages* currentPage();
    std::string currentFormName();
    int interviewCopyIndex();
    FormData* interviewCopy();
    std::string interviewText(std::string_view field);
    void loadFlag(std::string_view flagName, std::string_view field, bool fiscalPeriod);
    void writeBack(std::string_view box, bool wanted);
    bool addProgramme(std::string_view form, std::initializer_list<std::string_view> provinces);
    bool jumpTo(std::string_view flagName, const char* schedulePage);
    std::string amountOver(FormData* copy, std::string_view more, std::string_view less);
    std::string childLineAmount(FormData* copy, std::string_view field);
};

// The single instance, made at start-up and kept until the application quits.
extern Interview_callbacks* interview_callbacks;

}  // namespace qm
