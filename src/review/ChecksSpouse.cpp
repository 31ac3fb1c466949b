// Checks of the marital status against what the return claims for or about a
// spouse or common-law partner, and of the Working Income Tax Benefit.
#include "forms/year2009/Year2009.h"
#include "model/Globals.h"
#include "review/Checks.h"

namespace qm {

namespace {
// Opening sentence for findings raised once both married() and the marriageChange entry have been
// ruled out. It ends with a space because the specific complaint is appended to it; the callers
// wrap it in std::string first, since two character pointers can't be added.
const char* const notMarriedNoChange =
    "Your marital status is not married or living common-law, and you don't designate marital status change in form "
    "APPENDIX. ";
// Counterpart for the opposite case, where either condition holds. A new use must sit behind that
// same test, or the message will state something untrue about the return.
const char* const marriedOrChange =
    "Your marital status is married or living common-law, or you designate marital status change in form APPENDIX. ";
}  // namespace

// Compares the marital status on form ID with the claims that depend on it. The two branches are
// exclusive: a married filer is checked for contradictions and leaves early, anybody else is
// checked for spouse claims without a spouse. Findings go out through item(), so the result is
// true on both paths and says nothing about whether something was found.
bool Prescreen::EPSMarried() {
    const bool change = filled("APPENDIX", "marriageChange");
    if (married()) {
        if (!zero("S1", "line303") && change)
            item("Your marital status in form ID is married or living common law and you claimed line 303 in form "
                 "S1.\nYou should not claim marital status change in form APPENDIX.",
                 1, "marriageChange", "APPENDIX");
        if (!zero("T1", "line117") && !zero("ID", "spouse_UCCB"))
            item("Your marital status in form ID is married or living common law. Both you and your spouse claimed "
                 "UCCB.\nOnly one of you can claim UCCB.",
                 1, "line117", "T1");
        return true;
    }
    // Reached only when married() is false. EPSS6 reads the same APPENDIX field to decide whether
    // a spouse can be designated, so the two checks are linked through it.
    clearAppendix("spouseNonResident", true);
    const bool marriedDuringYear = filled("APPENDIX", "marriedThisYear") || filled("APPENDIX", "commonLawThisYear");
    // A spouse claim needs both the change of status and one of the two "this year" entries. With
    // claim303 and marriageChange filled but neither entry made, the finding is still raised;
    // adding marriedThisYear silences it.
    if ((filled("S1", "claim303") || !zero("ID", "spouse_net_income")) && (!change || !marriedDuringYear))
        item("You claimed spouse or common-law partner's net income (form ID) or spouse amount (form S1) but your "
             "marital status is not married or living common-law.\nYou must be married or living common-law at any "
             "time during " +
                 std::to_string(currTaxYear) + ". Please complete the section Marital Status Change on form APPENDIX.",
             1, "marriageChange", "APPENDIX");
    return true;
}

bool Prescreen::EPSSpouseIncome() {
    const bool isMarried = married(), change = filled("APPENDIX", "marriageChange");
    // A nonzero income contradicts the NIL confirmation, so the confirmation is cleared before the
    // tests below read it. This applies to a married filer, not to one who merely reports a
    // change.
    if (isMarried && !zero("ID", "spouse_net_income") && filled("APPENDIX", "spouseNoIncome"))
        clearAppendix("spouseNoIncome", true);
    if (isMarried || change) {
        // Asks whether something was typed, not whether it is nonzero: an explicit 0 is a valid
        // answer, as the message tells the user. The question is put to taxpayer number 1 alone,
        // while the NIL confirmation below is asked whatever the number.
        if (taxpayerNumber == 1 && !entered("ID", "spouse_net_income", 0, 0))
            item(std::string(marriedOrChange) +
                     "But you don't enter spouse or common-law partner's net income in form ID.\nPlease enter it in "
                     "form ID. If net income is NIL, enter 0.",
                 0, "spouse_net_income", "ID");
        if (zero("ID", "spouse_net_income") && !filled("APPENDIX", "spouseNoIncome"))
            item(std::string(marriedOrChange) +
                     "But net income of spouse or common-law partner in form ID is NIL.\nPlease confirm at line 9918 on "
                     "form APPENDIX that your spouse or common-law partner's net income is NIL in year " +
                     std::to_string(currTaxYear) + ".",
                 1, "spouseNoIncome", "APPENDIX");
        return true;
    }
    if (filled("APPENDIX", "spouseNoIncome"))
        item(std::string(notMarriedNoChange) + "Line 9918 on form APPENDIX does not apply.", 1, "spouseNoIncome",
             "APPENDIX");
    // Adding 4 to the pointer skips the letters "line", so "line5230" appears in the message as
    // "5230". Names added to this list must keep that prefix. Every nonzero line gets its own
    // finding.
    for (const char* line : {"line5230", "line5537", "line5538"})
        if (!zero("APPENDIX", line))
            item(std::string(notMarriedNoChange) + "Line " + std::string(line + 4) + " on form APPENDIX does not apply.",
                 1, line, "APPENDIX");
    // Holds the first spouse entry found, so that one finding is raised with the cursor on a cell
    // the user really filled. Null after the search means no spouse data and no finding.
    const char* spouseField = nullptr;
    if (filled("ID", "spouse_SIN"))
        spouseField = "spouse_SIN";
    else if (filled("ID", "spouse_first_name"))
        spouseField = "spouse_first_name";
    else {
        // These fields are tested as numbers, so a 0 in them does not count as spouse information.
        // The !spouseField test keeps the earliest match: with a birth year of 1970 and an income
        // of 500, the finding points at spouse_DOB_year.
        for (const char* f : {"spouse_DOB_year", "spouse_DOB_month", "spouse_DOB_day", "spouse_net_income",
                              "spouse_UCCB", "spouse_UCCB_repayment"})
            if (!spouseField && !zero("ID", f)) spouseField = f;
        if (!spouseField && filled("ID", "spouse_self_employed")) spouseField = "spouse_self_employed";
    }
    if (spouseField)
        item(std::string(notMarriedNoChange) + "You should not enter spouse related information on form ID.", 1,
             spouseField, "ID");
    return true;
}

// Requires both UCCB amounts of the spouse to be typed in, with 0 accepted as an answer. The two
// tests are independent, so leaving both blank gives two findings.
bool Prescreen::EPSSpouseUCCB() {
    // Uses the same condition as the first half of EPSSpouseIncome, which keeps the
    // marriedOrChange opening true for both messages below.
    if (!(married() || filled("APPENDIX", "marriageChange")) || taxpayerNumber != 1) return true;
    if (!entered("ID", "spouse_UCCB", 0, 0))
        item(std::string(marriedOrChange) +
                 "But you don't enter Universal Child Care Benefit (UCCB) claimed by spouse or common-law partner in "
                 "form ID.\nPlease enter it in form ID. If UCCB is NIL, enter 0.",
             0, "spouse_UCCB", "ID");
    if (!entered("ID", "spouse_UCCB_repayment", 0, 0))
        item(std::string(marriedOrChange) +
                 "But you don't enter Universal Child Care Benefit (UCCB) repayment claimed by spouse or common-law "
                 "partner in form ID.\nPlease enter it in form ID. If UCCB repayment is NIL, enter 0.",
             0, "spouse_UCCB_repayment", "ID");
    return true;
}

// Raises one finding when the GST credit is claimed with spouse details but no spouse status. Any
// one of SIN, first name or nonzero income is enough as a detail, and a reported marriage change
// suppresses the finding. The details are on form ID, yet the finding points to S2 because the
// explanation is there.
bool Prescreen::EPSGST() {
    if (!married() && filled("ID", "GST_yes") &&
        (filled("ID", "spouse_SIN") || filled("ID", "spouse_first_name") || !zero("ID", "spouse_net_income")) &&
        !filled("APPENDIX", "marriageChange"))
        item("You claimed GST/HST credit & entered information for your spouse or common-law partner, but your marital "
             "status is not married or living common law (form ID).\nRefer to red comments in form S2 for more "
             "information.",
             0, "line10", "S2");
    return true;
}

bool Prescreen::EPSDivorced() {
    const int year = currTaxYear;
    const std::string y = std::to_string(year);
    if (!married() && !zero("S1", "line305") && filled("APPENDIX", "marriageChange"))
        item("Your marital status in form ID isn't married or living common law and you claimed line 305 in form "
             "S1.\nYou should not claim marriage change in form APPENDIX.",
             0, "marriageChange", "APPENDIX");
    if (married() && largest("S5", "chart1_amount") > 0 && zero("S1", "line303") && zero("S1", "line305"))
        item("You claimed an amount for an eligible dependant (line 305) on form S5 but your marital status is married "
             "or living common law.\nTo claim the credit, you need to indicate at least one of the following "
             "situations on form APPENDIX:\nMarital status change: you were single, divorced, separated or widowed "
             "at any time during year " +
                 y + ".\nCurrent year separation: your marital status is married or living common-low on December 31, " +
                 std::to_string(year - 1) + " and you have separated but reconciled in the year " + y + ". " +
                 "Or, at any time during the year " + y +
                 ", was not living with, supporting, or being supported by that person.",
             0, "currYearSeparation", "APPENDIX");
    return true;
}

// Working Income Tax Benefit on Schedule 6.
bool Prescreen::EPSS6() {
    if (!filled("S6", "line391_yes") || (zero("S6", "line28") && zero("S6", "line42"))) return true;
    const bool isMarried = married(), widowed = filled("ID", "widowed");
    // A widowed filer counts as having an eligible spouse when line5522_1 holds exactly 1. This is
    // separate from residence: a non-resident spouse still leaves eligibleSpouse true, and the
    // tests below combine the two flags as they need.
    const bool eligibleSpouse = isMarried || (widowed && num("APPENDIX", "line5522_1") == 1);
    const bool nonResident = filled("APPENDIX", "spouseNonResident");
    const bool designated = filled("S6", "line382_yes");
    // The spouse's column of Schedule 6. The same list serves two opposite tests: these cells must
    // hold no amounts when no spouse qualifies, and must all be entered when one is designated.
    static const char* const column2[] = {"line3_col2", "line384", "line5_col2", "line386", "line389"};

    // The limit and the amount quoted in the message come from the same yearly constant, so they
    // change together. Working income equal to the minimum passes.
    if (num("S6", "line7_col1") < year::s6WorkingIncomeMinimum)
        item("Your working income (line 7 of Schedule 6) is less than " + year::dollarText(year::s6WorkingIncomeMinimum) +
                 ". You can't claim WITB.\nNote: your spouse (if applicable) might be able to claim the WITB if his/her "
                 "working income is greater than " + year::dollarText(year::s6WorkingIncomeMinimum) + ".",
             1, "line391_yes", "S6");
    if ((isMarried || widowed) && !filled("S6", "line382_yes") && !filled("S6", "line382_no"))
        item("Your marital status is married, living common-law or widowed.\nPlease designate if you have an eligible "
             "spouse for Working Income Tax Benefit in S6.",
             1, "line382_yes", "S6");
    // This tells the widowed filer how to repair the designation. Unless married() also holds,
    // eligibleSpouse is false here, so the general finding further down about designating without
    // an eligible spouse appears as well.
    if (widowed && zero("APPENDIX", "line5522_1") && designated)
        item("You are widowed on Dec. 31. You also try to designate an eligible spouse for Working Income Tax Benefit "
             "in S6.\nIf you are married or living common-law at any time from July 1 to Dec. 31 of the tax year, "
             "designate your marital status change details on form APPENDIX.",
             0, "marriageChange", "APPENDIX");
    if (!eligibleSpouse || nonResident) {
        for (const char* f : column2) {
            if (zero("S6", f)) continue;
            item("Your marital status is NOT married or living common-law, or, your spouse is non-resident (form "
                 "APPENDIX).\nAlso, you are NOT, widowed on Dec. 31 (form ID) and married or living common-law at any "
                 "time from July 1 to Dec. 31 of the tax year (form APPENDIX).\nYou can't enter lines on column 2 of S6.",
                 1, f, "S6");
            // One finding covers the whole column; it points at the first nonzero cell in the
            // order of column2.
            break;
        }
    }
    if (eligibleSpouse && !nonResident && designated) {
        bool missing = false;
        // Tests for entry rather than for a nonzero amount, so a typed 0 satisfies it. One blank
        // cell is enough to set the flag, which then stays set for the rest of the loop.
        for (const char* f : column2) missing = missing || !entered("S6", f);
        if (missing)
            item("You claimed eligible spouse on line 382 of S6. Please enter all lines on column 2 of S6. Enter 0 if an "
                 "amount is zero.",
                 1, "line389", "S6");
    }
    if (!eligibleSpouse && designated)
        item("Your marital status is NOT married or living common-law.\nAlso, you are not, widowed on Dec. 31 (form ID) "
             "and married or living common-law at any time from July 1 to Dec. 31 of the tax year (form "
             "APPENDIX).\nYou can't designate an eligible spouse for Working Income Tax Benefit in S6.",
             1, "line382_yes", "S6");
    // Independent of the eligibility test before it: a filer with no eligible spouse and the
    // non-resident entry gets both findings, each naming a different reason.
    if (nonResident && designated)
        item("You indicate that your spouse or common-law partner was a non-resident in year " +
                 std::to_string(currTaxYear) +
                 " in form APPENDIX.\nYou can't designate an eligible spouse for Working Income Tax Benefit in S6.",
             1, "line382_yes", "S6");
    if (!designated && (!zero("S6", "line384") || !zero("S6", "line386") || !zero("S6", "line389")))
        item("You don't designate that you have an eligible spouse for Working Income Tax Benefit in S6.\nYou can't "
             "enter amounts on column 2 of S6.",
             1, "line382_yes", "S6");
    if (filled("S6", "line394_yes") && !designated)
        item("To designate eligible spouse qualify for disability amount (line 394 of S6), you first need to designate "
             "that you have an eligible spouse for Working Income Tax Benefit (line 382 of S6).",
             1, "line382_yes", "S6");
    const double line385 = num("S6", "line385"), line388 = num("S6", "line388");
    if (line385 > line388) item("Line 385 of S6 can't be greater than line 388 of S6.", 1, "line385", "S6");
    if (line388 != 0 && !entered("S6", "line385"))
        item("You have entered line 388 of S6. Please also enter line 385 of S6. Enter 0 if the amount is zero.", 1,
             "line385", "S6");
    const double reserve = sum("T4", "box71");
    if (reserve != 0 && line385 == 0 && line388 == 0)
        item("You have entered working income earned on a reserve on box 71 of T4. Please also enter the corresponding "
             "amounts on line 385 and 388 of S6.",
             1, "line388", "S6");
    const double exempt = sum("T4E", "box18") + num("APPENDIX", "line232_22");
    if (exempt != 0 && line385 == 0 && line388 == 0)
        item("You have entered exempt income under the Canadian Indian Act on box 18 of T4E or line 232 of form "
             "APPENDIX. Please also enter the corresponding amounts on line 385 and 388 of S6.",
             1, "line388", "S6");
    if (exempt != 0 && line385 >= line388)
        item("You have entered exempt income under the Canadian Indian Act on box 18 of T4E or line 232 of form "
             "APPENDIX. Line 388 of S6 must be greater than line 385 of S6.",
             1, "line388", "S6");
    if (reserve > line385)
        item("Line 385 of S6 must be greater than or equal to sum of box 71 of all T4 slips.", 1, "line385", "S6");
    return true;
}

}  // namespace qm
