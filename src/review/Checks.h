// The pre-screening checks and the eligibility checks for electronic filing.
// Each reads the current return by form and field name, adds its findings as
// "Error" or "Review" items of the review list and answers YES to let the run
// go on. A form or field that the return does not hold reads as empty and 0,
// and an item that would point to one is left out.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

class FieldData;
class Review;

// One fiscal period the period check tests: the form and the names of its
// start-date and end-date fields.
struct EPSPeriodForm {
    std::string sheetName, year1, month1, day1, year2, month2, day2;
};

class Prescreen {
public:
    using Check = bool (Prescreen::*)();
    explicit Prescreen(Review& book) : book_(book) {}

    // The fixed order of the run: the pre-screening checks (first the values
    // saved before entry held them to a rule), then the eligibility checks.
    static const std::array<Check, 82> preScreening;
    static const std::array<Check, 9> eligibility;

    // Values saved before entry held them to a rule it now has: named on their forms.
    bool savedValuesFit();

    // Identification, slips and federal credits.
    bool EPSSIN();
    bool EPSOAS();
    bool EPSCPP();
    bool EPS121();
    bool EPS240();
    bool EPS324();
    bool EPSS2();
    bool EPSBC479();
    bool EPSQC();
    bool tuitionPair(const std::string& provincialForm);
    bool crossCheck(std::string_view province, std::string_view formA, std::string_view fieldA,
                    std::string_view formB, std::string_view fieldB);

    // Marital status, spouse and working income tax benefit.
    bool EPSMarried();
    bool EPSSpouseIncome();
    bool EPSSpouseUCCB();
    bool EPSGST();
    bool EPSDivorced();
    bool EPSS6();

    // Ontario, Manitoba, Nova Scotia, Prince Edward Island and the territories.
    bool EPSON428();
    bool EPSON479();
    bool EPSMB428();
    bool EPSMB479();
    bool EPSNS428();
    bool EPSNT479();
    bool EPSNU479();
    bool EPSPE_S2();

    // Fiscal periods and self-employment statements.
    static EPSPeriodForm* InitEPSPeriodForm(const char* sheetName, const char* year1, const char* month1,
                                            const char* day1, const char* year2, const char* month2, const char* day2);
    bool EPSPeriod1();
    bool EPSPeriod2();
    bool EPSSelfEmploy();
    bool EPSSelfEmployField(const std::string& line);
    bool EPSProvince(const std::string& line);
    bool EPSF5507(const std::string& line);
    bool EPSF5345(const std::string& line);
    bool EPSF5480(const std::string& line);
    bool EPSF6808(const std::string& line);
    bool EPSF6810(const std::string& line);
    bool EPS6808();

    // Eligibility, income and programme statements.
    bool EPSSpouseName();
    bool EPSSpouseAmount();
    bool EPSCAIS();
    bool EPSNoIncome();
    bool noIncome();
    bool EPST1164();
    bool EPST1273();
    bool EPST1274();
    bool EPST1272();
    bool EPSProvince1();
    bool EPSPartYear();

    // Newfoundland and Labrador, Saskatchewan and provincial credit forms.
    bool EPSNL428();
    bool EPSSK428();
    bool EPSSK479();
    bool EPST1014_1();
    bool EPST1005();
    bool EPST4164();

    // Federal lines and forms.
    bool EPSF208();
    bool EPSF9922();
    bool EPST936();
    bool EPSF5354();
    bool EPSF318();
    // Line 318 and line 5848 transferring the whole amount for a dependant who may need part of it.
    bool disabilityTransferCharts();
    bool EPSF232();
    bool EPST691();
    bool EPST1212();
    bool EPSF113();
    bool EPSF115();
    bool EPSF116();
    bool EPSF210();
    bool EPSF102();
    bool EPSF220();
    bool EPSF244();
    bool EPSF326();
    bool EPSF457();
    bool EPSF465();
    bool EPST1206();
    bool EPSF253();
    bool EPSF219();
    bool EPSF256();

    // Slips, statements and RRSP.
    bool EPST2124();
    bool EPST2125();
    bool EPST776();
    bool EPST4A();
    bool EPST4();
    bool EPSRRSP();
    bool EPSCountries();
    bool EPSForeignTax();
    bool EPSForeignParts();
    bool EPSForeignBusinessTax();
    bool EPSS11();
    bool EPSQCCPP();

    // Direct deposit, pension splitting, logging and the RC forms.
    bool EPST1_DD();
    bool EPST1032();
    bool EPSLogging();
    bool EPSRC267();
    bool EPSRC268();
    bool EPSRC269();
    bool EPSRCForms();

    // Eligibility for electronic filing.
    bool EPST1170();
    bool EPST626();
    bool EPST89();
    bool EPST1129();
    bool EPST2209();
    bool EPSF141();
    bool EPSF366();

private:
    Review& book_;

    // --- Readers of the current return (or of the return at an index); copies count from 0.
    // The field, or null for a form or field the return does not hold or a form not yet set up.
    static FieldData* fieldOf(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1);
    static double num(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1);
    static bool zero(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1) {
        return num(form, field, copy, taxpayer) == 0;
    }
    // The stored text (a tick box holds one when ticked).
    static std::string text(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1);
    static bool filled(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1) {
        return !text(form, field, copy, taxpayer).empty();
    }
    // Something was typed: the display text, which keeps an entered 0, is not empty.
    static bool entered(std::string_view form, std::string_view field, int copy = 0, int taxpayer = -1);
    static double sum(std::string_view form, std::string_view field);
    static double largest(std::string_view form, std::string_view field);
    static int copies(std::string_view form);
    // Whether the current return's form list has the form in use; whether a row names it but is not in use.
    static bool inUse(std::string_view form);
    static bool listedUnused(std::string_view form);
    // Married or living common-law on December 31.
    static bool married();
    // An amount as a message shows it: cents, grouped by threes.
    static std::string money(double amount);

    void item(const std::string& text, int isError, std::string_view field, std::string_view form, int copy = 0);
    // A "Review" item asking whether a self-employment line calls for another field too.
    void askSelfEmployed(const std::string& line, const char* form, const char* field, const char* what);
    // Empties an answer box of APPENDIX; the page is rewritten when it shows APPENDIX.
    static void clearAppendix(std::string_view field, bool rewrite);
};

}  // namespace qm
