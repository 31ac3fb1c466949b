// Checks of the provincial and territorial tax and credit forms, and of the
// provincial credit forms that the tax agency numbers as T-forms.
#include <initializer_list>

#include "forms/year2009/ProvincialFigures.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "platform/Foundation.h"
#include "review/Checks.h"

namespace qm {

namespace {
// Self-employment income lines of T1: the gross and the net lines.
constexpr std::initializer_list<const char*> selfEmploymentLines = {
    "line162", "line164", "line166", "line168", "line170", "line135", "line137", "line139", "line141", "line143"};
}  // namespace

// Findings go out through item, with the form and field to go to; the return value is true on
// every path, so it says nothing about whether something was found.
bool Prescreen::EPSON428() {
    if (currProvince != "ON") return true;
    // Any one of the three separation boxes is enough, and the finding points at line6089
    // whichever of them is ticked. The boxes are on ON479, so this check reads that form and not
    // ON428.
    if ((filled("ON479", "line6089") || filled("ON479", "line6089_1") || filled("ON479", "line6089_2")) &&
        filled("APPENDIX", "spouseNonResident"))
        item("You claim involuntary separation on form ON479.\nYou also indicate that your spouse or common-law partner "
             "was a non-resident in year " +
                 std::to_string(currTaxYear) + " in form APPENDIX.\nYou can only claim one of them.",
             1, "line6089", "ON479");
    return true;
}

// Works from field pairs to the whole claim: first each amount against its partner, then the
// Yes/No answer against the amounts, then the claim against the self-employment figures of T1 and
// ID. The tests are independent, so one return can get several findings.
bool Prescreen::EPSON479() {
    if (currProvince != "ON") return true;
    const char* f = "ON479";
    if (filled(f, "line6113") && !filled(f, "line6115"))
        item("You claim line 6113 without line 6115 on form ON479.", 1, "line6113", f);
    if (filled(f, "line6326_yes") && !filled(f, "line6327"))
        item("You claim line 6326 to Yes without line 6327 on form ON479.", 1, "line6326_yes", f);
    const bool l6320 = !zero(f, "line6320"), l6322 = !zero(f, "line6322"), l6324 = !zero(f, "line6324"),
               l6325 = !zero(f, "line6325");
    if (l6324 && !l6322) item("You claim line 6324 without line 6322 on form ON479.", 1, "line6324", f);
    if (!l6324 && l6322) item("You claim line 6322 without line 6324 on form ON479.", 1, "line6322", f);
    if (l6325 && !l6320) item("You claim line 6325 without line 6320 on form ON479.", 1, "line6325", f);
    if (!l6325 && l6320) item("You claim line 6320 without line 6325 on form ON479.", 1, "line6320", f);
    const bool answered = filled(f, "line6326_yes") || filled(f, "line6326_no") || filled(f, "line6327");
    if (answered && !l6320 && !l6322)
        item("You claim line 6326 or line 6327 without lines 6320 and 6322 on form ON479.", 1, "line6326_yes", f);
    if (!filled(f, "line6326_yes") && !filled(f, "line6326_no") && (l6320 || l6322))
        item("You claim lines 6320 or 6322 without line 6326 on form ON479.", 1, "line6320", f);
    if (l6320 || l6322 || l6324 || l6325 || answered) {
        const bool noProvince = !filled("ID", "self_employ_province");
        bool noIncome = true;
        // Stays true only if all ten T1 lines are zero; one gross or net amount is enough to count
        // as self-employed.
        for (const char* line : selfEmploymentLines) noIncome = noIncome && zero("T1", line);
        if (noProvince || noIncome)
            item("You must be self-employed in year " + std::to_string(currTaxYear) +
                     " to claim Ontario tax credits for self-employed individuals on form ON479.\nYou also need to "
                     "indicate your province of self-employment in sheet ID.",
                 1, noProvince ? "self_employ_province" : "line6324", noProvince ? "ID" : f);
    }
    if (taxpayerNumber == 2 && !filled(f, "line6089") && !filled(f, "line6089_1") && !filled(f, "line6089_2") &&
        !zero(f, "line6033") && !zero(f, "line6033", 0, getSpouse()))
        item("You can't claim line 6033 of ON479 since your spouse has claimed.", 1, "line6033", f);
    return true;
}

bool Prescreen::EPSMB428() {
    if (currProvince != "MB") return true;
    const std::string year = std::to_string(currTaxYear);
    if ((filled("MB479", "line6089") || filled("MB479", "line6089_1") || filled("MB479", "line6089_2")) &&
        filled("APPENDIX", "spouseNonResident"))
        item("You claim involuntary separation on form MB479.\nYou also indicate that your spouse or common-law partner "
             "was a non-resident in year " +
                 year + " in form APPENDIX.\nYou can only claim one of them.",
             1, "line6089", "MB479");
    if (!zero("MB479", "line6112") && zero("MB479", "line6114") && !filled("APPENDIX", "noMBAssistance"))
        item("Confirm no Manitoba Education/Property tax credit advance was received on line 6114 on form MB479 in year " +
                 year,
             1, "noMBAssistance", "APPENDIX");
    // An advance received: the box confirming none no longer applies.
    if (!zero("MB479", "line6114")) clearAppendix("noMBAssistance", false);
    // Either an amount in box 14 of T5007 or the MB479 box for the whole year silences this.
    // Payments that came only from elsewhere leave it showing, as its text explains.
    if (!zero("T1", "line145") && sum("T5007", "box14") == 0 && !filled("MB479", "MBBenefit"))
        item("You have entered line 145 of T1, social assistance payments.\n. If you received the payments from other "
             "provinces or territories, nothing need to be done.\n. If you received the payments from Manitoba for "
             "part of this tax year, enter the percentage in box 14 of form T5007.\n. If you received the payments "
             "from Manitoba for entire year, designate it in corresponding box in form MB479.",
             0, "MBBenefit", "MB479");
    if (!zero("MB479", "line6120") && zero("MB479", "line6122"))
        item("Confirm you have no school tax paid in Manitoba in year " + year + " at line 6122 on form MB479.", 0,
             "line6122", "MB479");
    return true;
}

bool Prescreen::EPSMB479() {
    if (currProvince != "MB") return true;
    const char* f = "MB479";
    bool noSelfEmployment = zero("T1", "line122");
    for (const char* line : selfEmploymentLines) noSelfEmployment = noSelfEmployment && zero("T1", line);
    if (!zero(f, "line6131") && noSelfEmployment)
        item("You must have self-employment income at line 122, 135, 137, 139, 141 or 143 on form T1 to claim Manitoba "
             "Cooperative Education Tax Credit at line 6131 on form MB479.",
             1, "line6131", f);
    if (!zero(f, "line6143") && zero("T1", "line122") && zero("T1", "line162") && zero("T1", "line164") &&
        zero("T1", "line135") && zero("T1", "line137"))
        item("You must have self-employment income at line 122, 135 or 137 on form T1 to claim Manitoba Book Publishing "
             "Tax Credit at line 6143 on form MB479.",
             1, "line6143", f);
    if (taxpayerNumber == 2 && !zero(f, "line7") && !zero(f, "line7", 0, getSpouse())) {
        const bool separated = filled(f, "line6089") || filled(f, "line6089_1") || filled(f, "line6089_2");
        if (!separated || !zero(f, "line9", 0, getSpouse()))
            item("You can't claim line 7 of MB479 since your spouse has claimed.", 1, "line7", f);
    }
    return true;
}

bool Prescreen::EPSNS428() {
    if (currProvince == "NS" && filled("NS428", "line6378") && zero("NS428", "line6379"))
        item("You claim line 6378 without line 6379 on form NS428.", 1, "line6378", "NS428");
    return true;
}

bool Prescreen::EPSNT479() {
    if (currProvince != "NT") return true;
    if (!zero("NT479", "line6248")) clearAppendix("spouseCreditZero", true);
    if (married() && !zero("NT479", "line7") && zero("NT479", "line6248") && !filled("APPENDIX", "spouseCreditZero"))
        item("Confirm line 6248, spouse or common-law partner's basic cost of living tax credit, on form NT479 is 0.", 1,
             "spouseCreditZero", "APPENDIX");
    return true;
}

bool Prescreen::EPSNU479() {
    if (currProvince != "NU") return true;
    bool noSelfEmployment = zero("T1", "line122");
    for (const char* line : selfEmploymentLines) noSelfEmployment = noSelfEmployment && zero("T1", line);
    if (!zero("NU479", "line6399") && noSelfEmployment)
        item("You must have self-employment income at line 122, 135, 137, 139, 141 or 143 on form T1 to claim Nunavut "
             "Business Training Tax Credit at line 6399 on form NU479.",
             1, "line6399", "NU479");
    return true;
}

bool Prescreen::EPSPE_S2() {
    if (currProvince != "PE" || !filled("PE(S2)", "spouse_not_PE")) return true;
    if (!zero("PE(S2)", "line5902") && num("PE(S2)", "line5902") != num("S2", "line353"))
        item("You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 5902 of PE(S2) must "
             "be equal to line 353 of S2.",
             1, "line5902", "PE(S2)");
    if (!zero("PE(S2)", "line5907") && num("PE(S2)", "line5907") != num("S2", "line357"))
        item("You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 5907 of PE(S2) must "
             "be equal to line 357 of S2.",
             1, "line5907", "PE(S2)");
    return true;
}

bool Prescreen::EPSNL428() {
    // Goes by the year of birth alone, so someone who turns 18 during the tax year passes. For
    // 2009 the limit is 1991: born in 1991 is accepted, born in 1992 is named.
    if (currProvince == "NL" && !zero("NL428", "line6176") && num("ID", "DOB_year") > currTaxYear - 18)
        item("You must be 18 or older to claim line 6176 in form NL428", 1, "line6176", "NL428");
    return true;
}

bool Prescreen::EPSSK428() {
    if (currProvince != "SK") return true;
    const bool l6356 = !zero("SK428", "line6356"), l6357 = !zero("SK428", "line6357");
    const bool noEmployment = zero("T1", "line101") && zero("T1", "line104");
    if (l6356 && l6357)
        item("Fields 6356 and 6357 on form SK428 cannot be present together on the same return.", 1, "line6356",
             "SK428");
    if (l6356 && noEmployment)
        item("You can't claim line 6356 on form SK428 since you have no employment income on line 101 and 104 on form T1",
             1, "line6356", "SK428");
    if (l6357 && noEmployment)
        item("You can't claim line 6357 on form SK428 since you have no employment income on line 101 and 104 on form T1",
             1, "line6357", "SK428");
    const bool l6370 = !zero("SK428", "line6370"), l366 = !zero("S1", "line366");
    // Fires when exactly one of the two lines is entered, and leads to the empty one.
    if (l6370 != l366)
        item("You claim line 6370 on form SK428 but do not claim line 366 on form S1, or vice versa.\nPlease check if "
             "you can claim both for your children.",
             0, l6370 ? "line366" : "line6370", l6370 ? "S1" : "SK428");
    return true;
}

// The Saskatchewan graduate tuition rebate: three programs of three fields.
bool Prescreen::EPSSK479() {
    if (currProvince != "SK") return true;
    // Names the SK479 fields of one program: type picks the amount from the year's rebate table,
    // rebate is compared with it, and third is only checked for presence.
    struct Program {
        const char* type;
        const char* rebate;
        const char* third;
    };
    // Each row follows the order of the struct, not of the line numbers: the rebate field (5972)
    // comes before the third field (5971). Sorting a row would compare the wrong field with the
    // table.
    static const Program programs[] = {
        {"line5970", "line5972", "line5971"}, {"line5973", "line5975", "line5974"}, {"line5976", "line5978", "line5977"}};
    for (int p = 0; p < 3; ++p) {
        const Program& g = programs[p];
        // Adds three true/false values, giving 0 to 3. Only 0 (program unused) and 3 (complete)
        // pass.
        const int count = !zero("SK479", g.type) + !zero("SK479", g.rebate) + !zero("SK479", g.third);
        if (count != 0 && count != 3)
            item("Enter all three fields for program " + std::to_string(p + 1) +
                     " for Saskatchewan graduate tuition rebate on form SK479, or none of them.",
                 1, g.type, "SK479");
    }
    // A separate pass, so the findings on missing fields come before those on amounts. A program
    // without a type is skipped here, having been named above if its other fields are entered.
    for (const Program& g : programs) {
        const int t = static_cast<int>(num("SK479", g.type));
        if (t == 0) continue;
        // The range test guards the table index: types 1 to 4 read entries 0 to 3, and another
        // type takes 0, so a rebate beside it is named.
        const double most = t >= 1 && t <= 4 ? year::sk::row.own.sk479GraduateRebates[t - 1] : 0;
        const double rebate = num("SK479", g.rebate);
        if (rebate != 0 && rebate != most)
            item(format("Maximum Rebate for Saskatchewan graduate tuition rebate (form SK479) program type %i is:\n%i - "
                        "$%.2f",
                        t, currTaxYear, most),
                 1, g.rebate, "SK479");
    }
    return true;
}

bool Prescreen::EPST1014_1() {
    bool noIncome = true;
    for (const char* line : selfEmploymentLines) noIncome = noIncome && zero("T1", line);
    if (!zero("T1014-1", "line4") && noIncome)
        item("You must have self-employment income at line 135, 137, 139, 141 or 143 on form T1 to claim British "
             "Columbia Training Tax Credit (for employer) on form T1014-1.",
             1, "line4", "T1014-1");
    return true;
}

// Manitoba tuition fee income tax rebate.
bool Prescreen::EPST1005() {
    const bool l6084 = !zero("T1005", "line6084"), l6087 = !zero("T1005", "line6087");
    if (filled("T1005", "line6088") && (!l6084 || !l6087))
        item("To claim line 6088 of form T1005, you must also enter line 6084 and 6087 of form T1005.", 1, "line6088",
             "T1005");
    if (l6084 != l6087)
        item("To claim line 6084 of form T1005, you must also enter line 6087 of form T1005 and vice versa.", 1,
             "line6084", "T1005");
    if (entered("T1005", "line6084")) {
        const int y = static_cast<int>(num("T1005", "line6084"));
        if (y <= 6 || y > currTaxYear % 100 || y < currTaxYear % 100 - 10)
            item("The entry at field 6084 cannot be:\ni. Prior to 2007\nii. Greater than the current tax year\niii. More "
                 "than 10 years before the current tax year\niv. Prior to the current tax year if an entry at field "
                 "6084 was made in any previous tax years.",
                 1, "line6084", "T1005");
    }
    return true;
}

// Manitoba odour-control tax credit.
bool Prescreen::EPST4164() {
    if (!zero("T4164", "line6132") && zero("T1", "line141"))
        item("To claim line 6132 of form T4164, you must have farming income on line 141 of form T1.", 1, "line6132",
             "T4164");
    if (!zero("T4164", "line6133") && zero("T1", "line141"))
        item("To claim line 6133 of form T4164, you must have farming income on line 141 of form T1.", 1, "line6133",
             "T4164");
    return true;
}

}  // namespace qm
