// Checks of the fiscal periods, the self-employment lines and statements, the
// programme statements, the income and the spouse, and the eligibility of a
// part-year or out-of-province return.
#include <algorithm>
#include <cmath>
#include <memory>

#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/ReferenceTables.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "review/Checks.h"
#include "review/Review.h"

namespace qm {

namespace {

// Compares the characters, not the pointers, so literals and std::string values can be mixed. The
// match is exact and case-sensitive. The set is searched during the call and not kept, so a braced
// list of literals is fine as the argument.
bool isOneOf(std::string_view text, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), text) != set.end();
}

// Starts with a line break because it is appended to a sentence that explains the reason. At least
// one operand before it must already be a std::string for the addition to compile.
const char* const notEligible = "\nYou are not eligible to NETFILE. Please print out your tax return and mail it to CRA.";

}  // namespace

// ----- fiscal periods -----

EPSPeriodForm* Prescreen::InitEPSPeriodForm(const char* sheetName, const char* year1, const char* month1,
                                            const char* day1, const char* year2, const char* month2, const char* day2) {
    // The row is allocated with new and belongs to the caller; EPSPeriod1 deletes it after use.
    // The initializer is positional, so the order here must follow the member order of
    // EPSPeriodForm: sheet, then year, month and day of the start, then of the end.
    return new EPSPeriodForm{sheetName, year1, month1, day1, year2, month2, day2};
}

// Builds a temporary table in the shared Review object that says which cells hold the fiscal
// period on each kind of form, lets EPSPeriod2 use it, and frees it again. EPSPeriod2 depends on
// this table: called by itself after the cleanup, it would find no rows and check nothing.
bool Prescreen::EPSPeriod1() {
    Review& b = book_;
    b.EPSPeriodFormCount = 0;
    // Stores at the current count and then advances it, so the count is also the next free index.
    // The calls below add 12 rows (1 + 9 + 2), and EPSPeriodFormList must have room for any row
    // added to them.
    auto add = [&](EPSPeriodForm* row) { b.EPSPeriodFormList[static_cast<std::size_t>(b.EPSPeriodFormCount++)] = row; };
    add(InitEPSPeriodForm("T776", "from_year", "from_month", "from_day", "to_year", "to_month", "to_day"));
    // The forms are grouped by the names they give to their date cells. A form placed in the wrong
    // group would be read through cells that do not belong to it.
    for (const char* form : {"T2124", "T2125", "T2032", "T2121", "T2042", "T1163", "T1164", "T1273", "T1274"})
        add(InitEPSPeriodForm(form, "fiscal_from_year", "fiscal_from_month", "fiscal_from_day", "fiscal_to_year",
                              "fiscal_to_month", "fiscal_to_day"));
    for (const char* form : {"T5013", "T5013A"})
        add(InitEPSPeriodForm(form, "fiscal_start_year", "fiscal_start_month", "fiscal_start_day", "fiscal_end_year",
                              "fiscal_end_month", "fiscal_end_day"));
    // The result is kept in a variable so that the rows can be released first. EPSPeriod2 has
    // several early returns, and each of them still comes back through the cleanup here.
    const bool result = EPSPeriod2();
    for (int i = 0; i < b.EPSPeriodFormCount; ++i) {
        delete b.EPSPeriodFormList[static_cast<std::size_t>(i)];
        // Clearing the slot and then the count leaves no pointer to a deleted row in the Review
        // object, which outlives this call.
        b.EPSPeriodFormList[static_cast<std::size_t>(i)] = nullptr;
    }
    b.EPSPeriodFormCount = 0;
    return result;
}

// Goes through the taxpayer's forms, picks those in use that have a row in the table, and checks
// the period on every copy until a malformed date stops it. The tests run from form to order to
// range, because comparing two dates is meaningful only after both are known to be dates.
bool Prescreen::EPSPeriod2() {
    Taxpayer* t = currentTaxpayer();
    if (!t) return true;
    const int Y = currTaxYear;
    for (FormBase* type : t->allForms.array()) {
        const std::string& name = type->formName;
        if (!inUse(name)) continue;
        const EPSPeriodForm* row = nullptr;
        // The search runs to the end without stopping, so a later row would win over an earlier
        // one. EPSPeriod1 adds each sheet name once, so there is a single match at most.
        for (int i = 0; i < book_.EPSPeriodFormCount; ++i)
            if (book_.EPSPeriodFormList[static_cast<std::size_t>(i)]->sheetName == name)
                row = book_.EPSPeriodFormList[static_cast<std::size_t>(i)];
        if (!row) continue;
        for (int c = 0, n = copies(name); c < n; ++c) {
            const std::string copyText = " in form " + name + " (" + std::to_string(c + 1) + ")";
            // Cell values arrive as floating-point numbers. Truncation drops any fraction, so 12.7
            // becomes month 12 and the checks below work on whole numbers.
            auto whole = [&](const std::string& field) { return static_cast<int>(std::trunc(num(name, field, c))); };
            const int y1 = whole(row->year1), m1 = whole(row->month1), d1 = whole(row->day1);
            const int y2 = whole(row->year2), m2 = whole(row->month2), d2 = whole(row->day2);
            // A date counts as complete when all three parts are nonzero. A partial date such as
            // 2009, 3, 0 skips the format and order tests, but its year is still checked against
            // the allowed range below.
            const bool start = y1 && m1 && d1, end = y2 && m2 && d2;
            // A wrongly formed date ends the period check.
            if (start && !isDate(y1, m1, d1)) {
                item("The fiscal period start date has a wrong format" + copyText, 1, row->year1, name, c + 1);
                return true;
            }
            if (end && !isDate(y2, m2, d2)) {
                item("The fiscal period end date has a wrong format" + copyText, 1, row->year2, name, c + 1);
                return true;
            }
            // Both dates have passed isDate by now. Equality is an error too: a period from
            // January 1 to January 1 of the same year is reported.
            if (start && end && DateSerial(y1, m1, d1) >= DateSerial(y2, m2, d2))
                item("The fiscal period start date cannot be equal to or later than the fiscal period end date" + copyText,
                     1, row->year1, name, c + 1);
            // For tax year 2009 a start in 2008 or 2009 is accepted, and a blank year is skipped.
            // The end year has its own window, 2009 or 2010, so a period that began in the
            // previous year or runs into the next one can pass.
            if (y1 && (y1 < Y - 1 || y1 > Y))
                item("The fiscal period start year can only be " + std::to_string(Y - 1) + " or " + std::to_string(Y) +
                         copyText,
                     1, row->year1, name, c + 1);
            if (y2 && (y2 < Y || y2 > Y + 1))
                item("The fiscal period end year can only be " + std::to_string(Y) + " or " + std::to_string(Y + 1) +
                         copyText,
                     1, row->year2, name, c + 1);
        }
    }
    return true;
}

// ----- self-employment -----

bool Prescreen::EPSProvince(const std::string& line) {
    // Handles a missing province. EPSProvince1 covers the other case, a province that is filled in
    // but differs from the province of residence.
    if (!filled("ID", "self_employ_province"))
        item("You claimed self-employment income on line " + line +
                 " but did not enter the province or territory of self-employment on form ID.",
             1, "self_employ_province", "ID");
    return true;
}

// Shared body of the EPSF checks. It reminds the user about a related field when that field is
// zero, and stays silent once it holds an amount. The text in "what" finishes the sentence of the
// message, so it must begin with the field number and end with a full stop.
void Prescreen::askSelfEmployed(const std::string& line, const char* form, const char* field, const char* what) {
    if (zero(form, field))
        item("You entered field " + line + " as self-employment income.\nPlease check if you should enter field " + what,
             0, field, form);
}

// One of five wrappers that differ in the form, the cell and the closing text they pass on. They
// return true so that EPSSelfEmployField can chain them; the reminder itself is not a failure.
bool Prescreen::EPSF5507(const std::string& line) {
    askSelfEmployed(line, "APPENDIX", "line5507",
                    "5507, Self-employment income that is not earned-income for calculating RRSP deduction limit, on "
                    "form APPENDIX.");
    return true;
}

bool Prescreen::EPSF5345(const std::string& line) {
    askSelfEmployed(line, "APPENDIX", "line5345", "5345, Income with tax withheld, on form APPENDIX.");
    return true;
}

bool Prescreen::EPSF5480(const std::string& line) {
    askSelfEmployed(line, "APPENDIX", "line5480",
                    "5480, E.I. Insurable earnings - non T4 and T4F slips, on form APPENDIX.");
    return true;
}

bool Prescreen::EPSF6808(const std::string& line) {
    askSelfEmployed(line, "T936", "line6808", "6808, other investment expenses, on form T936.");
    return true;
}

bool Prescreen::EPSF6810(const std::string& line) {
    askSelfEmployed(line, "T936", "line6810", "6810, other property income, on form T936.");
    return true;
}

// The && chain stops at the first false, so it relies on every check returning true to reach the
// last one. If one of them were changed to return false on a finding, the later reminders would be
// lost and EPSSelfEmploy would skip its examination of the statements.
bool Prescreen::EPSSelfEmployField(const std::string& line) {
    return EPSProvince(line) && EPSF5507(line) && EPSF5345(line) && EPSF5480(line) && EPSF6808(line) &&
           EPSF6810(line);
}

// Works in two stages. First, each self-employment line on T1 that carries an amount triggers the
// province check and the related reminders. Then every copy of the business, farming and programme
// statements is checked for its postal code, accounting method, shares and duplicate numbers.
bool Prescreen::EPSSelfEmploy() {
    // Each row holds two T1 lines for one kind of income and the bare number of the second one for
    // the messages. An amount on either line is enough to ask, and a filer with two kinds of
    // income is asked separately for both.
    static const char* const pairs[][3] = {{"line162", "line135", "135"},
                                           {"line164", "line137", "137"},
                                           {"line166", "line139", "139"},
                                           {"line168", "line141", "141"},
                                           {"line170", "line143", "143"}};
    // A trust's foreign business income (T3 box 24) on line 135 is not the person's business.
    const double trustBusiness = sum("T3", "box24");
    for (const auto& p : pairs) {
        const double net = num("T1", p[1]) - (std::string_view(p[1]) == "line135" ? trustBusiness : 0.0);
        // Rounding to cents removes the tiny remainder that a floating-point subtraction can
        // leave, which would otherwise look like income.
        if ((!zero("T1", p[0]) || roundTo(net, 2) != 0) && !EPSSelfEmployField(p[2])) return false;
    }

    Taxpayer* t = currentTaxpayer();
    if (!t) return true;
    const std::string residence = text("ID", "dec31_province");
    for (FormBase* type : t->allForms.array()) {
        const std::string& form = type->formName;
        const bool statement = isOneOf(form, {"T2124", "T2125", "T2032", "T2042", "T1163", "T1164", "T1273", "T1274"});
        if (!statement) continue;
        // The four programme forms are a subset of the statements. The other statements get the
        // postal code and accounting method tests and leave the loop body at the "programme" test
        // below.
        const bool programme = isOneOf(form, {"T1163", "T1164", "T1273", "T1274"});
        const bool statementA = form == "T1163" || form == "T1273";
        for (int c = 0, n = copies(form); c < n; ++c) {
            const int number = c + 1;
            // Reads use the zero-based index c, while findings carry the one-based copy number.
            // Going through this helper keeps the two from being mixed up in the many messages
            // below.
            auto error = [&](const std::string& message, std::string_view field) { item(message, 1, field, form, number); };
            const std::string postal = text(form, "postal_code", c);
            // The order of the conditions matters: the lookup table must exist before it is used,
            // and a non-empty postal code guarantees that substr(0, 1) has a character to hand
            // over. The test is skipped for a copy whose netfile cell is not "1" or when the
            // residence is not a two-letter code.
            if (text(form, "netfile", c) == "1" && !postal.empty() && residence.size() == 2 && industryCodes() &&
                !industryCodes()->postal_code_province_found(postal.substr(0, 1), residence))
                error("The first 3 characters of the postal code entered on form " + form +
                          " for the location of the self-employed business must agree with the province or territory of "
                          "residence " +
                          residence + " on form ID.",
                      "postal_code");
            // Worked out once for the copy and used by three tests: T2042, the pair T1163 and
            // T1164, and, as the starting value of "entries", T1273 and T1274.
            const bool cashLines = !zero(form, "line9937", c) || !zero(form, "line9938", c) ||
                                   !zero(form, "line9941", c) || !zero(form, "line9942", c);
            const std::string cashMessage =
                "Accounting method must = 2 (cash method) if there are entries at fields 9937, 9938, 9941 or 9942 (form " +
                form + ").";
            // The forms record the cash method differently. T2042 has a cell of its own for it,
            // while the programme forms hold the number 2 in method_of_accounting.
            if (form == "T2042" && cashLines && !filled(form, "accounting_method_cash", c))
                error(cashMessage, "accounting_method_cash");
            if ((form == "T1163" || form == "T1164") && cashLines && text(form, "method_of_accounting", c) != "2")
                error(cashMessage, "method_of_accounting");
            if (!programme) continue;
            double share = num(form, "your_share", c);
            for (int i = 1; i <= 8; ++i) share += num(form, "partner" + std::to_string(i) + "_share", c);
            // Shares are fractions, so 100% is 1. For example, 0.6 for the filer and 0.3 for one
            // partner give 0.9, which is reported. Adding 1 before comparing absorbs a last-digit
            // rounding error in the sum. A total of 0 is taken as a blank partnership area and
            // passes.
            if (share + 1 != 2 && share != 0)
                error("The sum of the percentage share fields for all fields under the Partnership Information area must "
                      "be 100% (form " +
                          form + ").",
                      "your_share");
            if (statementA) {
                const std::string farmstead = text(form, "province_of_main_farmstead", c);
                if (!farmstead.empty() && farmstead != currProvince)
                    error("The province of main farmstead on form " + form + " differs from the province of residence." +
                              notEligible,
                          "province_of_main_farmstead");
                // Once a production cycle is completed the disaster question is not applicable, so
                // either answer to it, yes or no, is reported.
                if (filled(form, "cycle_once_yes", c) && (filled(form, "disaster_yes", c) || filled(form, "disaster_no", c)))
                    error("You have completed a production cycle on at least one of the commodities you produced (form " +
                              form +
                              ").\nThe question \"were you unable to complete a production cycle due to disaster "
                              "circumstances\" does not apply.",
                          "disaster_yes");
                const std::string duplicate = "Duplicate partner PIN is found (form " + form + ").";
                const std::string yours = text(form, "your_PIN", c);
                for (int i = 1; i <= 8; ++i) {
                    const std::string pinField = "partner" + std::to_string(i) + "_PIN";
                    const std::string pin = text(form, pinField, c);
                    // The filer's own PIN is tested for blank first, otherwise two empty cells
                    // would count as duplicates. The next line does the same for the partner's PIN
                    // before it is compared with the others.
                    if (!yours.empty() && yours == pin) error(duplicate, "your_PIN");
                    if (pin.empty()) continue;
                    // Starting at i + 1 compares each pair of partners once and never a cell with
                    // itself. If partners 2 and 5 share a PIN there is one finding, placed on
                    // partner2_PIN. Three equal PINs make three pairs and therefore three
                    // findings.
                    for (int j = i + 1; j <= 8; ++j)
                        if (text(form, "partner" + std::to_string(j) + "_PIN", c) == pin) error(duplicate, pinField);
                }
            }
            if (form == "T1273") {
                bool detail = false;
                // Any one of the five detail cells is enough to explain the "Other" choice.
                for (int i = 1; i <= 5; ++i) detail = detail || filled(form, "other_detail" + std::to_string(i), c);
                if (filled(form, "other", c) && !detail)
                    error("Enter detail of Other correspondence on form " + form + ".", "other");
                // The four additional PIN cells are reported one by one, so the user can go
                // straight to each cell that has to be emptied.
                if (filled(form, "combined_operation_no", c))
                    for (const char* add : {"add1", "add2", "add3", "add4"})
                        if (filled(form, add, c))
                            error("You selected that this operation should not be combined with another operation for "
                                  "this Program year on form " +
                                      form + ".\nYou can't add a PIN.",
                                  add);
            }
            if (form == "T1273" || form == "T1274") {
                for (int i = 1; i <= 6; ++i) {
                    const std::string field = "contract_number" + std::to_string(i);
                    const std::string contract = text(form, field, c);
                    if (contract.empty()) continue;
                    // Same pairwise scheme as for the partner PINs, here over six numbers: blanks
                    // are skipped and the finding is placed on the earlier cell of the pair.
                    for (int j = i + 1; j <= 6; ++j)
                        if (text(form, "contract_number" + std::to_string(j), c) == contract)
                            error("Duplicate contract or identification number is found (form " + form + ").", field);
                }
                // Collects the reasons that make the cash method compulsory. Both loops stop as
                // soon as one is found, because the message lists all the possible reasons and
                // does not say which applied.
                bool entries = cashLines;
                for (int r = 1; r <= 15 && !entries; ++r)
                    entries = !zero(form, "section7_endofyear_price" + std::to_string(r), c) ||
                              !zero(form, "section8_endofyear_price" + std::to_string(r), c);
                // These sections are tested by their code cells, so a code without an amount
                // already counts as an entry.
                for (int r = 1; r <= 8 && !entries; ++r)
                    entries = filled(form, "section10_code" + std::to_string(r), c) ||
                              filled(form, "section11_code" + std::to_string(r), c) ||
                              filled(form, "section12_code" + std::to_string(r), c);
                if (entries && text(form, "method_of_accounting", c) != "2")
                    error("Accounting method must = 2 (cash method) if:\n. there are entries at column End of Year Price "
                          "in Section 7 and/or Section 8, or\n. there are entries in Section 10 (Purchase Inputs), "
                          "Section 11 (Deferred Income and Receivables) and/or Section 12 (Accounts Payable), or\n. there "
                          "are entries at fields 9937, 9938, 9941 or 9942 (form " +
                              form + ").",
                          "method_of_accounting");
            }
        }
    }
    return true;
}

bool Prescreen::EPS6808() {
    if (!zero("T936", "line6808") && zero("T1", "line141") && zero("T1", "line143") && zero("T1", "line232"))
        item("You entered field 6808, other investment expenses, on form T936.\nYou didn't enter line 141, 143 and 232 on "
             "form T1.",
             1, "line6808", "T936");
    return true;
}

// ----- spouse, income and eligibility -----

bool Prescreen::EPSSpouseName() {
    // Depends on the current status alone; a reported marriage change does not lead to a request
    // for the name.
    if (married() && !filled("ID", "spouse_first_name"))
        item("Spouse or common-law partner's name is missing in form ID.", 0, "spouse_first_name", "ID");
    return true;
}

bool Prescreen::EPSSpouseAmount() {
    if (filled("S1", "claim303") && num("ID", "spouse_net_income") > num("T1", "line236"))
        item("You claimed line 303 on form S1. However, your net income is lower than your spouse's. It is usually more "
             "beneficial if the person with higher net income claims this amount.",
             0, "claim303", "S1");
    return true;
}

bool Prescreen::noIncome() {
    for (const char* line : {"line101", "line104", "line113", "line114", "line115", "line119", "line120", "line121",
                             "line122", "line126", "line127", "line128", "line129", "line130", "line135", "line137",
                             "line139", "line141", "line143", "line147", "line150"})
        if (!zero("T1", line)) return false;
    return true;
}

bool Prescreen::EPSNoIncome() {
    const bool none = noIncome(), confirmed = filled("APPENDIX", "noIncome");
    if (!none && confirmed)
        item("You indicated you have no income at line 9915 on form APPENDIX but you also claimed income at line 101 to "
             "line 150.",
             1, "noIncome", "APPENDIX");
    if (none && !confirmed)
        item("There is no income from line 101 to line 150 of form T1. Please confirm this at line 9915 in form APPENDIX.",
             1, "noIncome", "APPENDIX");
    return true;
}

bool Prescreen::EPST1272() {
    // Compares years, so anyone who turns 18 during the tax year qualifies. For 2009 the limit is
    // 1991: a birth year of 1991 passes and 1992 is reported.
    if (!zero("T1272", "line6177") && num("ID", "DOB_year") > currTaxYear - 18)
        item("You must be 18 or older to claim line 6177 in form T1272", 1, "line6177", "T1272");
    return true;
}

bool Prescreen::EPSProvince1() {
    const std::string selfEmployed = text("ID", "self_employ_province");
    // A blank province is skipped here because EPSProvince asks for it when self-employment income
    // is claimed. This check deals with a mismatch alone.
    if (!selfEmployed.empty() && selfEmployed != text("ID", "dec31_province"))
        item("You claimed different province or territory of self-employment than the province or territory where you "
             "reside on December 31 " +
                 std::to_string(currTaxYear) + "." + notEligible,
             1, "self_employ_province", "ID");
    return true;
}

// Entry and departure give a single finding. If both months are filled it points to the entry
// month, otherwise to the one that is present.
bool Prescreen::EPSPartYear() {
    const bool entry = !zero("ID", "entry_month");
    if (entry || !zero("ID", "departure_month"))
        item(std::string("You claimed part-year residence on form ID.") + notEligible, 1,
             entry ? "entry_month" : "departure_month", "ID");
    return true;
}

// ----- programme statements -----

bool Prescreen::EPST1164() {
    // The condition reads netfile1 on the second form and netfile on the first; the two cells have
    // different names. The finding is placed on T1163 because that is the form the user has to
    // complete.
    if (filled("T1164", "netfile1") && !filled("T1163", "netfile"))
        item("To use form T1164, you must first use form T1163.", 1, "farm_loss_type", "T1163");
    return true;
}

bool Prescreen::EPST1274() {
    if (filled("T1274", "netfile1") && !filled("T1273", "netfile"))
        item("To use form T1274, you must first use form T1273.", 1, "farm_loss_type", "T1273");
    return true;
}

// The contact person of T1273.
bool Prescreen::EPST1273() {
    const char* f = "T1273";
    // The contact rules apply to a form marked for filing, so a draft T1273 with half-finished
    // contact details raises nothing.
    if (!filled(f, "netfile")) return true;
    const bool contact = filled(f, "contact_person");
    const bool yes = filled(f, "letter2contact_yes"), no = filled(f, "letter2contact_no");
    bool anyDetail = false;
    for (const char* d : {"contact_first_name", "contact_last_name", "contact_business_name", "contact_address",
                          "contact_city", "contact_province", "contact_postal_code"})
        anyDetail = anyDetail || filled(f, d);
    // Contact person, letter choice and contact details are three separate inputs, tested in
    // pairs. A contact without a letter choice and without details therefore gets two findings at
    // once.
    if (contact && !yes && !no)
        item("Please designate if you want a copy of your Calculation of Programs Benefits (COB) for the AgriStability "
             "program sent to your contact person in form T1273.",
             1, "letter2contact_yes", f);
    if (contact && !anyDetail)
        item("Please enter information of contact person in form T1273.", 1, "contact_first_name", f);
    if (!contact && anyDetail)
        item("Information of contact person should NOT be entered if you have no contact person in form T1273.", 1,
             "contact_person", f);
    // A person needs both first and last name; a business name can stand in for them. The address
    // below has no such alternative, and all four parts are required.
    const bool named = (filled(f, "contact_first_name") && filled(f, "contact_last_name")) ||
                       filled(f, "contact_business_name");
    const bool address = filled(f, "contact_address") && filled(f, "contact_city") && filled(f, "contact_province") &&
                         filled(f, "contact_postal_code");
    // Applies when a copy is requested, whether or not the contact person cell is filled. A first
    // name with a full address but no last name and no business name is still reported.
    if (yes && !(named && address))
        item("You have selected to send a copy to your contact person in form T1273. At least one of the information of "
             "the contact person is needed:\n. first name, last name and full address\n. business name and full address",
             1, "letter2contact_yes", f);
    return true;
}

// The programme statements the province allows, their supplementary data and the rows they can file.
bool Prescreen::EPSCAIS() {
    const std::string& p = currProvince;
    // The three lists are disjoint and decide which pair of forms a resident may use: T1273 and
    // T1274, none of them, or T1163 and T1164. A code outside all three lists passes the province
    // tests without a finding, so a new code has to be added to one of them.
    const bool harmonized = isOneOf(p, {"BC", "MB", "NB", "NL", "NS", "SK", "YT"});
    const bool excluded = isOneOf(p, {"NT", "NU", "QC"});
    const bool original = isOneOf(p, {"AB", "ON", "PE"});
    const char* const supplementary =
        "Enter AgriStability and AgriInvest Programs supplementary information in page 5-7 of form T1273.";
    for (const char* form : {"T1163", "T1164", "T1273", "T1274"}) {
        const bool isOriginal = form == std::string_view("T1163") || form == std::string_view("T1164");
        // Pairs each form with its equivalent in the other programme, for the advice in the
        // message: T1163 with T1273, and T1164 with T1274.
        const std::string other = std::string(form) == "T1163"   ? "T1273"
                                  : std::string(form) == "T1164" ? "T1274"
                                  : std::string(form) == "T1273" ? "T1163"
                                                                 : "T1164";
        for (int c = 0, n = copies(form); c < n; ++c) {
            if (!filled(form, "netfile", c)) continue;
            // Exclusion is tested first, since advice to switch forms would be useless to a
            // resident who can use none. The break limits each kind of form to one finding,
            // however many copies are marked for filing.
            if (excluded) {
                item("Residents of " + p + " can't use AgriStability and AgriInvest Programs forms, including " + form +
                         ".",
                     1, "dec31_province", "ID");
                break;
            }
            // Picks the list that rules out the current form. A T1163 in BC is answered with
            // T1273, and a T1273 in ON with T1163.
            if (isOriginal ? harmonized : original) {
                item("Use form " + other + " instead of " + form +
                         " to claim AgriStability and AgriInvest Programs income.",
                     1, "dec31_province", "ID");
                break;
            }
            // Reached when the province accepts the form, and needed for T1273 and T1274 only.
            // Here the finding carries the copy number, because the gap is in that copy and not in
            // the province on form ID.
            if (!isOriginal && !filled(form, "CAIS", c)) {
                item(supplementary, 1, "PIN5", form, c + 1);
                break;
            }
        }
    }
    // Describes one section to test for overflow rows. The code member is a prefix; the row number
    // is added to it to get the cell name.
    struct Section {
        const char* form;
        const char* code;
        const char* message;
    };
    static const Section sections[] = {
        {"T1273", "section7_code",
         "Use only first 10 rows of section 7, Livestock Inventory Valuation, in form T1273.\n\nTo claim more than 10 "
         "items, please print out your tax return and mail it to CRA."},
        {"T1274", "section7_code",
         "Use only first 10 rows of section 7, Livestock Inventory Valuation, in form T1274.\n\nTo claim more than 10 "
         "items, please print out your tax return and mail it to CRA."},
        {"T1273", "section8_code",
         "Use only first 10 rows of section 8, Crop Inventory Valuation, in form T1273.\n\nTo claim more than 10 items, "
         "please print out your tax return and mail it to CRA."},
        {"T1274", "section8_code",
         "Use only first 10 rows of section 8, Crop Inventory Valuation, in form T1274.\nTo claim more than 10 items, "
         "please print out your tax return and mail it to CRA."},
    };
    for (const Section& s : sections) {
        bool found = false;
        for (int c = 0, n = copies(s.form); c < n && !found; ++c) {
            if (!filled(s.form, "netfile", c)) continue;
            // The form has 15 rows but the first 10 can be filed, so a code in rows 11 to 15 is an
            // overflow. With r at 11 the cell read is "section7_code11".
            for (int r = 11; r <= 15 && !found; ++r) {
                const std::string field = s.code + std::to_string(r);
                if (!filled(s.form, field, c)) continue;
                item(s.message, 1, field, s.form, c + 1);
                // Ends both loops, so a section gives one finding at its first overflow row, even
                // when further rows or copies are filled too.
                found = true;
            }
        }
    }
    return true;
}

}  // namespace qm
