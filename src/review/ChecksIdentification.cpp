// Checks of the identification form, the CPP and QPP slips, the interest
// chart, the RRSP transfers, the tuition and spouse transfers, the BC sales
// tax credit and the Quebec RL-1 slips.
#include <algorithm>

#include "model/Globals.h"
#include "review/Checks.h"

namespace qm {

// Social insurance number.
bool Prescreen::EPSSIN() {
    const std::string sin = text("ID", "SIN");
    if (!sin.empty() && sin[0] == '0')
        item("SIN's first digit is 0 (form ID). You are not eligible to NETFILE. Please print out your tax return and "
             "mail it to CRA.",
             1, "SIN", "ID");
    return true;
}

// Old age security and net federal supplements.
bool Prescreen::EPSOAS() {
    const double born = num("ID", "DOB_year");
    if (born != 0 && born <= currTaxYear - 65 && zero("T1", "line113") && !filled("APPENDIX", "noOAS"))
        item("Confirm you did not receive Old Age Security in this year.", 1, "noOAS", "APPENDIX");
    // Age is counted by year alone: for 2020 a birth year of 1960 passes and 1961 is reported. A
    // year of 0 passes as well.
    if (born > currTaxYear - 60 && !zero("T1", "line146"))
        item("You can only claim net federal supplements when you are 60 or older.", 1, "box21", "T4A(OAS)");
    return true;
}

// CPP and QPP benefit slips, copy by copy.
bool Prescreen::EPSCPP() {
    if (!inUse("T4A(P)")) return true;
    const char* form = "T4A(P)";
    // Copies are read from 0, but numbered from 1 in the messages and in the last argument of
    // item.
    for (int c = 0, n = copies(form); c < n; ++c) {
        const int number = c + 1;
        const std::string slip = std::string(form) + " (" + std::to_string(number) + ")";
        const double b14 = num(form, "box14", c), b15 = num(form, "box15", c), b16 = num(form, "box16", c),
                     b17 = num(form, "box17", c), b18 = num(form, "box18", c), b20 = num(form, "box20", c),
                     b21 = num(form, "box21", c);
        if (b21 == 0 && (b14 != 0 || b16 != 0))
            item("Enter the number of months CPP or QPP benefits were received in box 21 on slip " + slip, 1, "box21",
                 form, number);
        if (b20 == 0 && b21 != 0) item("Enter the taxable CPP benefits in box 20 on slips " + slip, 1, "box20", form, number);
        if (b14 + b16 > b20)
            item("The sum of box 14 and box 16 cannot exceed box 20 on slip " + slip, 1, "box20", form, number);
        // With boxes 14 and 16 both zero, box 20 may still be made up of boxes 15, 17 and 18: 2500
        // in box 18 and in box 20 passes while box 21 is 0. Any months in box 21 bring the item
        // back.
        if (b14 == 0 && b16 == 0 && (b21 != 0 || (b20 != 0 && b20 != b15 + b17 + b18)))
            item("Enter the disability benefit included in CPP or QPP benefits, box 16 on slip " + slip + "," +
                     " and/or the retirement benefit included in CPP or QPP benefits, box 14 on slip " + slip,
                 1, "box16", form, number);
    }
    return true;
}

// The interest chart of Schedule 4.
bool Prescreen::EPS121() {
    const double chart =
        num("S4", "bank_interest") + num("S4", "bond_interest") + num("S4", "trust_interest") + num("S4", "mortgage_interest");
    if (chart > num("S4", "line121"))
        item("Sum of all interest fields at bottom of form S4 can't exceed line 121 on form S4", 1, "line121", "S4");
    // joint_account is not part of the sum above, yet a value there is enough to silence this
    // hint.
    if (!zero("S4", "line121") && zero("S4", "bank_interest") && zero("S4", "bond_interest") &&
        zero("S4", "trust_interest") && zero("S4", "mortgage_interest") && zero("S4", "joint_account"))
        item("Enter different types of interest income included in line 121 in the chart at bottom of form S4", 0,
             "bank_interest", "S4");
    return true;
}

// RRSP transfers on Schedule 7.
bool Prescreen::EPS240() {
    const double limit =
        num("T1", "line115") + num("T1", "line129") + std::max(0.0, num("T1", "line130") - num("T936", "line6810"));
    const double line240 = num("S7", "line240");
    if (line240 != 0 && (line240 > limit || line240 > num("T1", "line208")))
        item("Line 240 in Schedule 7 cannot exceed line 115 + line 129 + line 130 - line 6810 (form T936),\nnor can it "
             "exceed line 208.",
             1, "line240", "S7");
    return true;
}

// True when both claims are present or both are absent. The amounts may differ: 3000 federal
// against 2500 provincial still agrees.
bool Prescreen::tuitionPair(const std::string& provincialForm) {
    return (num("S1", "line324") == 0) == (num(provincialForm, "line5860") == 0);
}

// Tuition transferred from a child: the federal and the provincial claim go together.
bool Prescreen::EPS324() {
    static const char* const provinces[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK"};
    // currProvince is a string object, so find compares text, not pointers. Codes outside the
    // list, QC among them, skip the check; for the others the code plus 428 names the form, as in
    // ON428.
    if (std::find(std::begin(provinces), std::end(provinces), currProvince) == std::end(provinces)) return true;
    if (!tuitionPair(currProvince + "428"))
        item("You entered line 324, tuition & education amounts transferred from a child, on form S1,\nbut you did not "
             "enter line 5860 on form provincial 428, or vice versa.",
             0, "line324", "S1");
    return true;
}

// True means nothing to report: another province applies, or both fields are zero, or both are
// nonzero. EPSS2 passes currProvince itself, so for its calls the province test never ends the
// comparison early.
bool Prescreen::crossCheck(std::string_view province, std::string_view formA, std::string_view fieldA,
                           std::string_view formB, std::string_view fieldB) {
    if (currProvince != province) return true;
    return (num(formA, fieldA) == 0) == (num(formB, fieldB) == 0);
}

// Amounts transferred from the spouse: federal Schedule 2 against the provincial one.
bool Prescreen::EPSS2() {
    if (taxpayerNumber == 2 || currProvince.empty() || currProvince == "QC") return true;
    const std::string schedule = currProvince + "(S2)";
    struct Pair {
        const char* federal;
        const char* provincial;
        const char* message;
    };
    static const Pair pairs[] = {
        {"line353", "line5902",
         "A claim at line 353 (Schedule S2) requires a corresponding claim at field 5902 (provincial Schedule S2) and "
         "vice versa"},
        {"line355", "line5905",
         "A claim at line 355 (Schedule S2) requires a corresponding claim at field 5905 (provincial Schedule S2) and "
         "vice versa"},
        {"line357", "line5907",
         "A claim at line 357 (Schedule S2) requires a corresponding claim at field 5907 (provincial Schedule S2) and "
         "vice versa"},
        {"line360", "line5909",
         "You entered line 360 (Schedule S2), tuition and education amounts,\nbut you did not enter line 5909 on form "
         "provincial S2, or vice versa."},
    };
    for (const Pair& p : pairs) {
        if (crossCheck(currProvince, "S2", p.federal, schedule, p.provincial)) continue;
        // A failed crossCheck means exactly one side is zero, and the item goes to that side: in
        // ON, 500 on line353 with 0 on line5902 points to line5902 on ON(S2).
        if (zero("S2", p.federal))
            item(p.message, 1, p.federal, "S2");
        else
            item(p.message, 1, p.provincial, schedule);
    }
    return true;
}

// BC sales tax credit.
bool Prescreen::EPSBC479() {
    // For 2020 a birth year of 2006 passes and 2007 is reported; a year of 0 passes.
    if (currProvince == "BC" && !zero("BC479", "line6033") && num("ID", "DOB_year") > currTaxYear - 14)
        item("You must be 14 or older to claim BC sales tax credit.", 1, "line6033", "BC479");
    return true;
}

// Quebec RL-1 slips: tax deducted and the income it was withheld on go together.
bool Prescreen::EPSQC() {
    // The tests below compare the totals from sum, not slip by slip as EPSCPP does.
    const double taxDeducted = sum("RL-1", "boxE"), income = sum("RL-1", "boxA");
    if (taxDeducted > income)
        item("Quebec tax deducted cannot exceed the income on which Quebec tax was withheld.", 1, "boxE", "RL-1");
    // Income of 40000 with no tax trips only this test. Tax of 300 with no income trips both,
    // because 300 also exceeds 0.
    if ((taxDeducted == 0) != (income == 0))
        item("Quebec tax deducted and income on which Quebec tax was withheld must be both entered, or neither of them.",
             1, "boxA", "RL-1");
    return true;
}

}  // namespace qm
