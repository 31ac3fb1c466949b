// Checks of the T1 lines and the federal schedules against each other, the
// slips and the federal forms that explain them.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/provincial/kinds/ProvincialRows.h"
#include "model/Globals.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/LossClaims.h"
#include "platform/Foundation.h"
#include "review/Checks.h"

namespace qm {

bool Prescreen::EPSF208() {
    const double born = num("ID", "DOB_year"), spouseBorn = num("ID", "spouse_DOB_year");
    if (zero("T1", "line208") || born >= currTaxYear - 71) return true;
    if (spouseBorn == 0)
        item("You can't claim RRSP deduction on line 208 of form T1 since you are over 71 years old.", 1, "line208", "T1");
    else if (spouseBorn < currTaxYear - 71)
        item("You can't claim RRSP deduction on line 208 of form T1 since you and your spouse are both over 71 years old.",
             1, "line208", "T1");
    return true;
}

bool Prescreen::EPSF9922() {
    if (!zero("T1", "line207") && zero("T1", "line206")) {
        const bool t4 = sum("T4", "box20") != 0;
        item("You entered line 207 (form T1), registered pension plan deduction.\nConfirm you have no pension adjustment "
             "on line 206.\n(From box 52 of T4 slips and box 34 of T4A slips)",
             0, t4 ? "box52" : "box34", t4 ? "T4" : "T4A");
    }
    return true;
}

bool Prescreen::EPST936() {
    if (!zero("T1", "line130") && (zero("T936", "line6811") || zero("T936", "line6810")))
        item("You entered line 130, other income. If the income includes a recovery of exploration and development "
             "expenses (Field 6811 of Form T936) or other property income (Field 6810 of form T936), form T936 should be "
             "completed.",
             0, zero("T936", "line6811") ? "line6811" : "line6810", "T936");
    // Line 3 once held the limited partnership losses of other years, which
    // the form now takes from line 251 itself: a file of that time holds them
    // on both.
    const double otherLosses = num("T936", "line3"), claimed = num("T1", "line251");
    if (roundTo(otherLosses, 2) > 0 && roundTo(claimed, 2) > 0)
        item("You entered " + money(otherLosses) + " of other limited partnership losses on line 3 of form T936, and "
                 "form T936 already counts the " + money(claimed) +
                 " of limited partnership losses of other years claimed on line 251 as an investment expense.\n"
                 "Enter on line 3 only the limited partnership losses not claimed on line 251.",
             0, "line3", "T936");
    return true;
}

bool Prescreen::EPSF5354() {
    const double t5013 = sum("T5013", "box24"), t5013A = sum("T5013A", "box24");
    const bool income = !zero("T1", "line122") || !zero("T1", "line126");
    if (income && t5013 + t5013A == 0)
        item("You entered line 122, net partnership income, or line 126, net rental income.\nConfirm that you have no "
             "Limited Partnership Loss Available for Carryforward (Box 24 of form T5013/T5013A).",
             0, "box24", "T5013");
    if (!income && t5013 + t5013A != 0)
        item("You entered Limited Partnership Loss Available for Carryforward (Box 24 of form T5013/T5013A).\nEnter line "
             "122, net partnership income, or line 126, net rental income.",
             1, "box24", t5013 != 0 ? "T5013" : "T5013A");
    return true;
}

bool Prescreen::EPSF318() {
    int dependants = 0;
    for (int c = 0, n = copies("S5"); c < n; ++c) dependants += !zero("S5", "chart2_amount318", c);
    if (dependants > 10)
        item("You cannot make a claim on line 318 for more than 10 dependants.", 1, "chart2_amount318", "S5");
    return disabilityTransferCharts();
}

namespace {

// The basic personal amount of the province, for the dependant (not prorated),
// where its Schedule 5 has a chart of line 5848 (the Yukon's has none); else 0.
double provincialBasicAmount(std::string_view province) {
    const ProvinceFigures* row = province == "YT" ? nullptr : provinceFigures(province);
    return row ? row->taxForm.basicPersonal : 0;
}

}  // namespace

// A dependant whose net income is above the basic personal amount may need part
// of the disability amount: with lines 4 and 6 of a chart of line 318 (or of
// its provincial line 5848) blank, the chart transfers the whole amount.
bool Prescreen::disabilityTransferCharts() {
    const std::string province = currProvince;
    const double provincialBasic = provincialBasicAmount(province);
    for (int c = 0, n = copies("S5"); c < n; ++c) {
        const double income = num("S5", "chart2_net_income", c);
        const std::string copy = "S5 (" + std::to_string(c + 1) + ")";
        const double federal = num("S5", "chart2_amount318", c);
        if (federal != 0 && income > year::basicAmount && !entered("S5", "line318_line4", c) &&
            !entered("S5", "line318_line6", c))
            item("Form " + copy + " transfers the whole disability amount of " + money(federal) +
                     " on line 318, but the dependant's net income of " + money(income) +
                     " is above the basic personal amount of " + money(year::basicAmount) +
                     ", so the dependant may need part of it. Complete lines 4 and 6 of the line 318 chart on form " +
                     copy + ".",
                 0, "line318_line4", "S5", c + 1);
        const double provincial = num("S5", "chart5848_line7_1", c);
        if (provincial != 0 && provincialBasic != 0 && income > provincialBasic &&
            !entered("S5", "chart5848_line4", c) && !entered("S5", "line318_line6", c))
            item("Form " + copy + " transfers the whole provincial disability amount of " +
                     money(provincial) + " on line 5848 of form " + province + "428, but the dependant's net income of " +
                     money(income) + " is above the provincial basic personal amount of " + money(provincialBasic) +
                     ", so the dependant may need part of it. Complete line 4 of the line 5848 chart and line 6 of the "
                     "line 318 chart on form " + copy + ".",
                 0, "chart5848_line4", "S5", c + 1);
    }
    return true;
}

bool Prescreen::EPSF232() {
    if (!zero("T1", "line232"))
        item("You entered line 232, other deductions. Check all the fields on form APPENDIX related to field 232.", 0,
             "line232_11", "APPENDIX");
    return true;
}

// Alternative minimum tax: the deductions that may be tax-shelter or resource claims.
bool Prescreen::EPST691() {
    const bool l221or232 = !zero("T1", "line221") || !zero("T1", "line232");
    if (!zero("T1", "line122") && zero("T691", "line6784"))
        item("You entered line 122, limited partnership income.\nConfirm that you have no claim on tax shelters, limited "
             "partnerships, and non-active partners (Field 6784 on form T691)",
             0, "line6784", "T691");
    if (l221or232 && zero("T691", "line6782"))
        item("You entered line 221, carrying charges and interest expenses, or line 232, other deductions.\nConfirm that "
             "you have no CCA and carrying charges claimed on certified film property acquired before March 1996 (Field "
             "6782 on form T691)",
             0, "line6782", "T691");
    if (l221or232 && zero("T691", "line6784"))
        item("You entered line 221, carrying charges and interest expenses, or line 232, other deductions.\nConfirm that "
             "you have no claim on tax shelters, limited partnerships, and non-active partners (Field 6784 on form T691)",
             0, "line6784", "T691");
    if ((!zero("T1", "line160") || !zero("T1", "line126")) && zero("T691", "line6783"))
        item("You claimed line 126, rental income. Check if you can claim capital cost allowance (CCA) and carrying "
             "charges (Field 6783 on form T691).",
             0, "line6783", "T691");
    if ((l221or232 || !zero("T1", "line224")) && zero("T691", "line6786"))
        item("You entered line 221 (carrying charges and interest expenses), line 224 (exploration and development "
             "expenses) or line 232 (other deductions).\nConfirm that you have no net resource property/flow-through "
             "shares expenditures, depletion allowances and carrying charges (Field 6786 on form T691)",
             0, "line6786", "T691");
    if (!zero("T1", "line249") && zero("T691", "line5571"))
        item("You entered line 249 (Security options deductions).\nConfirm that you have no specified deductions included "
             "on line 249 (Line 5571 on form T691)",
             0, "line5571", "T691");
    return true;
}

bool Prescreen::EPST1212() {
    if (!zero("T1212", "line6521") && zero("S3", "line131") && zero("S3", "line132"))
        item("You cannot make a claim at line 6521 on form T1212 without a value at line 132 on Schedule 3.", 1,
             "line6521", "T1212");
    return true;
}

bool Prescreen::EPSF113() {
    if (!zero("T1", "line113") && num("ID", "DOB_year") > currTaxYear - 65)
        item("You entered line 113, Old Age Security pension (box 18 on the T4A(OAS) slip), but you are younger than 65 "
             "years old.",
             1, "box18", "T4A(OAS)");
    return true;
}

bool Prescreen::EPSF115() {
    if (!zero("T1", "line115") && zero("APPENDIX", "line9907"))
        item("You have pension income on line 115 of T1. Please also enter any annuity income reported on line 115 on "
             "line 9907 of APPENDIX.",
             0, "line9907", "APPENDIX");
    return true;
}

bool Prescreen::EPSF116() {
    if (!zero("T1", "line116") && !filled("ID", "spouse_SIN"))
        item("You entered line 116, elected split-pension amount, on form T1. Please also enter SIN for your spouse on "
             "form ID.",
             1, "spouse_SIN", "ID");
    return true;
}

bool Prescreen::EPSF210() {
    if (!zero("T1", "line210") && !filled("ID", "spouse_SIN"))
        item("You entered line 210, deduction for elected split-pension amount, on form T1. Please also enter SIN for "
             "your spouse on form ID.",
             1, "spouse_SIN", "ID");
    return true;
}

bool Prescreen::EPSF102() {
    if (num("T1", "line102") > num("T1", "line101"))
        item("Line 102 on form T1 cannot be greater than line 101.", 1, "line102", "T1");
    return true;
}

bool Prescreen::EPSF220() {
    if (num("T1", "line220") > num("T1", "line230"))
        item("Line 220 of form T1 can't be greater than line 230.", 1, "line220", "T1");
    return true;
}

bool Prescreen::EPSF244() {
    if (num("T1", "line244") > num("T1", "line101"))
        item("Line 244 of form T1 can't be greater than line 101.", 1, "line244", "T1");
    return true;
}

bool Prescreen::EPSF326() {
    if (!zero("S2", "line10") && zero("S1", "line326"))
        item(format("You entered spouse or common-law partner amount on schedule 2, but your marital status is not "
                    "married or living common-law.\nYou must be married or living common-law at any time during %i. "
                    "Please complete the section Marital Status Change on form APPENDIX.",
                    currTaxYear),
             1, "marriageChange", "APPENDIX");
    return true;
}

bool Prescreen::EPSF457() {
    if (!zero("T1", "line457"))
        item("You do not qualify for GST/HST rebate on line 457 of form T1 if your employer is a listed financial "
             "institution.\nFix it if you are employed by a financial institution.",
             0, "line457", "T1");
    return true;
}

bool Prescreen::EPSF465() {
    const double line465 = num("T1", "line465");
    if (line465 != 0 && line465 > num("T1", "ON_fund1") && currProvince == "ON")
        item("Line 465 can't be greater than line 484 (form T1).", 1, "line465", "T1");
    return true;
}

// Tax on split income.
bool Prescreen::EPST1206() {
    const double born = num("ID", "DOB_year");
    const bool lines = !zero("T1206", "line6834") || !zero("T1206", "line6835") || !zero("T1206", "line6836") ||
                       !zero("T1206", "line6837");
    if (born <= currTaxYear - 18 && lines)
        item("You entered line 6834, 6835, 6836 or 6837 on form T1206, but you are not under 18 years on Dec. 31, " +
                 std::to_string(currTaxYear),
             1, "DOB_year", "ID");
    const double l6834 = num("T1206", "line6834"), l6835 = num("T1206", "line6835");
    if (l6834 > l6835) item("Line 6834 on form T1206 can't be greater than line 6835.", 1, "line6834", "T1206");
    if (l6834 > num("S4", "line180"))
        item("Line 6834 on form T1206 can't be greater than line 180 on form S4.", 1, "line6834", "T1206");
    if (l6835 > num("S4", "line120"))
        item("Line 6835 on form T1206 can't be greater than line 120 on form S4.", 1, "line6835", "T1206");
    return true;
}

namespace {

// Amounts named in a sentence: "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& amounts) {
    std::string text;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == amounts.size() ? " and " : ", ") + amounts[i];
    return text;
}

}  // namespace

// Lines 251 to 253 and Schedule 3 take the losses of other years claimed on
// LOSS only up to what is left of each kind there and up to their room: a
// taxable income of nil after the deductions before them, the taxable capital
// gains, the gains on listed personal property. A claim above what its line
// takes is named, one row a line, beside the amount the line shows: what the
// line does not take of a claim stays for next year, and a claim above what is
// left is better lowered. Line 251's slips take its room first; what it does
// not take of them is named too, and is not put on LOSS, since the partnership
// reports what is left of it. (A restricted farm loss above farming income is
// an error of its own.) Net capital losses of 2000 count only at the person's
// inclusion rate of 2000: while it is blank, they are asked for it, and a
// claim above what is left says that they wait for it.
bool Prescreen::EPSF253() {
    // Net capital losses of 2000 count for nothing while form CARRY holds no
    // inclusion rate of 2000 for them.
    const double incurred2000 = num("LOSS", period2000().incurred);
    const bool waiting2000 = roundTo(incurred2000, 2) > 0 && knownRate2000(num("CARRY", "IR")) == 0;
    for (const LossLine& l : lossLines()) {
        const LossLineSplit split = lossLineSplit(l);
        const double shown = num(l.form, l.line);
        double claimed = 0;
        std::vector<std::string> left, kept;
        std::string field, form = "LOSS";
        int copy = 0;
        for (const LossLine::Kind& k : l.kinds) {
            const std::string kind(k.prefix);
            const double claim = num("LOSS", k.claim), balance = num("LOSS", k.total);
            claimed += claim;
            const bool above = roundTo(claim, 2) > roundTo(balance, 2);
            if (above) left.push_back(money(balance) + " of " + k.words);
            const double notTaken = split.claimedOf(kind) - split.takenOf(kind);
            if (roundTo(notTaken, 2) > 0) kept.push_back(money(notTaken) + " of " + k.words);
            if (field.empty() && (above || roundTo(notTaken, 2) > 0)) field = k.claim;
        }
        const double slipsLeft = roundTo(split.slips - split.slipsTaken, 2);
        // With the claims as they should be, the row stands on the first slip the line does not take whole.
        for (const auto& [slip, box] : l.slips)
            for (int c = 0; slipsLeft > 0 && field.empty() && c < copies(slip); ++c)
                if (!zero(slip, box, c)) field = box, form = slip, copy = c;
        if (field.empty()) continue;
        std::string reasons;
        if (!left.empty()) reasons = "you have only " + listed(left) + " left on form LOSS";
        // A claim above what is left while the losses of 2000 wait for their
        // rate: they are why it counts for nothing, and the rate brings them in.
        const bool waitsFor2000 = !left.empty() && waiting2000 && &l == &lossLineOf("capital");
        if (waitsFor2000)
            reasons += ", since the " + money(incurred2000) +
                       " of net capital losses incurred in 2000 count for nothing until form CARRY holds your "
                       "inclusion rate for 2000";
        if ((!kept.empty() || slipsLeft > 0) && split.roomWords())
            reasons += std::string(reasons.empty() ? "" : ", and ") + split.roomWords();
        const bool one = l.kinds.size() == 1;
        std::string advice =
            kept.empty() ? std::string(waitsFor2000 ? "Enter that rate on form CARRY, or lower the " : "Lower the ") +
                               (one ? "claim to " : "claims to ") + money(shown - split.slipsTaken) +
                               (one ? "" : " in all") + "."
                         : "The " + listed(kept) + " not taken this year " + (kept.size() == 1 ? "stays" : "stay") +
                               " for next year's carry-forward.";
        if (kept.empty() && left.empty()) advice.clear();
        if (slipsLeft > 0)
            advice += std::string(advice.empty() ? "" : " ") + "The " + money(slipsLeft) + " in " + l.slipWords +
                      " that the line does not take is not put on form LOSS: your partnership reports what is left "
                      "of it.";
        // The slips' amounts are on the line too: the claim is named with them.
        const std::string claims =
            roundTo(split.slips, 2) == 0
                ? money(claimed) + " of " + l.losses + " of other years on form LOSS"
                : money(claimed + split.slips) + " of " + l.losses + " of other years (" + money(claimed) +
                      " on form LOSS and " + money(split.slips) + " in " + l.slipWords + ")";
        item("You claimed " + claims + ", but " + l.where + " takes only " + money(shown) + ": " + reasons + ".\n" +
                 advice,
             0, field, form, copy);
    }
    if (roundTo(incurred2000, 2) > 0 && num("CARRY", "IR") == 0)
        item("You entered " + money(incurred2000) +
                 " of net capital losses incurred in 2000 on form LOSS, but no inclusion rate for 2000 on form "
                 "CARRY: these losses count for nothing until it is entered, and stay for next year as they are.\n"
                 "Enter your inclusion rate for 2000 (line 21 of Schedule 3 of your 2000 return) on form CARRY.",
             0, "IR", "CARRY");
    return true;
}

// Moving expenses carried forward from an earlier move are deductible only
// from the employment and self-employment income earned at the new work
// location: a claim on CARRY above this year's such income, less what form
// T1-M deducts of it, cannot all be.
bool Prescreen::EPSF219() {
    const double claim = num("CARRY", "moving2");
    if (roundTo(claim, 2) <= 0) return true;
    double income = 0;
    for (const char* line : {"line101", "line104", "line135", "line137", "line139", "line141", "line143"})
        income += num("T1", line);
    const double deducted = sum("T1-M", "line20");
    const double room = std::max(0.0, income - deducted);
    if (roundTo(claim, 2) <= roundTo(room, 2)) return true;
    item("You claimed " + money(claim) + " of last year's moving expenses on form CARRY, but your employment and "
             "self-employment income of this year less the " + money(deducted) +
             " deducted on form T1-M is only " + money(room) +
             ": moving expenses carried forward are deductible only from the employment or self-employment income "
             "earned at the new work location.\nLower the claim to the part of that income earned at the new "
             "location.",
         0, "moving2", "CARRY");
    return true;
}

// The amounts specified on the "Specify" lines of line 256 may be deducted
// under other provisions than paragraph 110(1)(f) (a vow of perpetual
// poverty, for one), so form T1A does not count them in the year's
// non-capital loss: in a year of loss the person says which part it takes.
bool Prescreen::EPSF256() {
    const double specified = num("APPENDIX", "line256_2") + num("APPENDIX", "line256_3");
    const double loss = num("T1A", "lineD");
    if (roundTo(specified, 2) <= 0 || roundTo(loss, 2) <= 0) return true;
    // Once line 19 holds the amounts specified, the person has said which part the loss takes.
    if (roundTo(num("T1A", "loss19"), 2) >= roundTo(specified, 2)) return true;
    item("You entered " + money(specified) + " on the \"Specify\" lines of line 256 on form APPENDIX, and form T1A "
             "shows a non-capital loss of " + money(loss) +
             ": form T1A counts in the loss only the amounts of line 256 that its other lines hold.\nEnter on line 19 "
             "of form T1A the part of the amounts you specified that is deductible under paragraph 110(1)(f) "
             "(income exempt under a tax treaty, for one).",
         0, "loss19", "T1A");
    return true;
}

}  // namespace qm
