// Checks of the business statements and the slips copy by copy, of the RRSP
// schedule, the foreign countries of the slips and of T2209, the tuition
// transfers and Schedule 8 for a resident of Quebec.
#include <algorithm>
#include <array>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "forms/year2009/Year2009.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "review/Checks.h"

namespace qm {

namespace {
std::string copyText(const char* form, int number) { return std::string(form) + " (" + std::to_string(number) + ")"; }
}  // namespace

bool Prescreen::EPST2124() {
    const char* f = "T2124";
    if (listedUnused(f)) return true;
    for (int c = 0, n = copies(f); c < n; ++c)
        if (filled(f, "netfile", c) && !filled(f, "line_in_T1", c))
            item("Designate in form " + copyText(f, c + 1) + " to which line of form T1 the result of the form is added.",
                 1, "line_in_T1", f, c + 1);
    return true;
}

bool Prescreen::EPST2125() {
    const char* f = "T2125";
    if (listedUnused(f)) return true;
    const int n = copies(f);
    for (int c = 0; c < n; ++c)
        if (filled(f, "netfile", c) && filled(f, "part1", c) && !filled(f, "line_in_T1", c))
            item("Designate in form " + copyText(f, c + 1) + " to which line of form T1 the result of the form is added.",
                 1, "line_in_T1", f, c + 1);
    for (int c = 0; c < n; ++c)
        if ((!zero(f, "line_A", c) || !zero(f, "line_B_1", c) || !zero(f, "line_B_2", c)) && !filled(f, "part1", c))
            item("Tick box in part 1 of form " + copyText(f, c + 1) + " if you have business income.", 1, "part1", f,
                 c + 1);
    for (int c = 0; c < n; ++c)
        if ((!zero(f, "line_D", c) || !zero(f, "line_E_1", c) || !zero(f, "line_E_2", c)) && !filled(f, "part2", c))
            item("Tick box in part 2 of form " + copyText(f, c + 1) + " if you have professional income.", 1, "part2", f,
                 c + 1);
    for (int c = 0; c < n; ++c)
        if (!zero(f, "line9946", c) && !filled(f, "part1", c) && !filled(f, "part2", c))
            item("Tick box in part 1 of form " + copyText(f, c + 1) + " if you have business income;\n" +
                     "Tick box in part 2 of form " + copyText(f, c + 1) + " if you have professional income.",
                 1, "part1", f, c + 1);
    return true;
}

// The capital cost allowance of the rental statements can neither create nor
// increase a loss of all the rental properties together: line 9936 takes no
// more than the incomes before it, added over the statements (a partnership's
// statement, line d_1 entered, on its own). An allowance typed above that is
// named once for the statements held together, and once for each partnership's
// statement, so that the person lowers the classes they choose and their
// closing balances carry forward right.
bool Prescreen::EPST776() {
    const char* f = "T776";
    if (listedUnused(f)) return true;
    // An allowance of `typed` of which line 9936 takes `taken`, on copy c or on the statements held together.
    auto over = [&](double typed, double taken, const std::string& where, int c) {
        // The box that holds the allowance: the share typed over the rows, else the first class claiming one.
        std::string field = "your_share_of_CCA";
        for (int row = 1; row <= 4 && zero(f, "your_share_of_CCA", c); ++row)
            if (!zero(f, "areaA_CCA" + std::to_string(row), c)) {
                field = "areaA_CCA" + std::to_string(row);
                break;
            }
        item("The capital cost allowance of " + money(typed) + " in area A of " + where + " is more than the " +
                 money(taken) +
                 " that line 9936 takes: the allowance can neither create nor increase a rental loss.\nLower the "
                 "allowance of the classes you choose by " + money(typed - taken) +
                 ", so that their closing balances carried to next year are right.",
             0, field, f, c + 1);
    };
    double typedTogether = 0, takenTogether = 0;
    int first = -1, lowered = 0;
    for (int c = 0, n = copies(f); c < n; ++c) {
        const double typed = num(f, "areaA_total_CCA", c), taken = num(f, "line9936", c);
        const bool above = roundTo(typed, 2) > roundTo(taken, 2);
        if (!zero(f, "line_d_1", c)) {
            if (above) over(typed, taken, "form " + copyText(f, c + 1), c);
            continue;
        }
        typedTogether += typed;
        takenTogether += taken;
        if (above && lowered++ == 0) first = c;
    }
    if (lowered == 0) return true;
    // One statement lowered: its allowance is the whole excess.
    if (lowered == 1)
        over(num(f, "areaA_total_CCA", first), num(f, "line9936", first), "form " + copyText(f, first + 1), first);
    else
        over(typedTogether, takenTogether, "the forms T776 together", first);
    return true;
}

bool Prescreen::EPST4A() {
    const char* f = "T4A";
    if (listedUnused(f)) return true;
    const int n = copies(f);
    for (int c = 0; c < n; ++c)
        if (!zero(f, "box28", c) && !filled(f, "box38", c))
            item("Check if you should enter box 38, footnote codes, in form " + copyText(f, c + 1) +
                     " since you have entered box 28, other income.",
                 0, "box38", f, c + 1);
    const bool statements = inUse("T2124") || inUse("T2125");
    for (int c = 0; c < n; ++c)
        if (!zero(f, "box20", c) && !statements)
            item("You have entered box 20 of T4A (" + std::to_string(c + 1) +
                     "). Please add form T2124/T2125 for the self-employment income.",
                 0, "box20", f, c + 1);
    return true;
}

bool Prescreen::EPST4() {
    const char* f = "T4";
    if (listedUnused(f)) return true;
    bool statementFiled = false;
    for (const char* s : {"T2124", "T2125"})
        for (int c = 0, n = copies(s); c < n; ++c) statementFiled = statementFiled || filled(s, "netfile", c);
    for (int c = 0, n = copies(f); c < n; ++c) {
        const int number = c + 1;
        const std::string code = text(f, "employment_code", c), province = text(f, "province", c);
        const double box14 = num(f, "box14", c), box56 = num(f, "box56", c);
        if (zero(f, "box81", c) && code == "11")
            item("Enter the self-employed placement agency income in box 81 of form T4.", 1, "add_box1_num", f, number);
        if (code == "11" && box14 == 0 && !zero(f, "box81", c) && !statementFiled)
            item("You have entered the self-employed placement agency income in box 81 of form T4. You also need to use "
                 "form T2124/T2125 to provide detail of the business income.",
                 1, "add_box1_num", f, number);
        if (box14 != 0 && currProvince == "QC" && province.empty())
            item("Enter Province of employment on form T4.", 1, "province", f, number);
        if (currProvince == "QC" && province == "QC" && zero(f, "box55", c) &&
            (box56 > year::ppipMinimumEarnings || (box56 == 0 && box14 > year::ppipMinimumEarnings)))
            item("Enter employee's PPIP premiums on box 55 of form T4.", 1, "box55", f, number);
    }
    return true;
}

bool Prescreen::EPSRRSP() {
    if (num("S7", "line8") > num("S7", "line5"))
        item("The total of lines 246 and 262 is greater than line 5 (form S7). There is not enough RRSP contribution for "
             "HBP/LLP repayment.",
             0, zero("S7", "line246") ? "line262" : "line246", "S7");
    if (sum("T4A", "box26") + sum("T3", "box22") + sum("T3", "box47") != 0 && zero("S7", "line240"))
        item("You have eligible pension income (box 26 of T4A, box 22 and box 47 of T3) in this tax year. If you have "
             "transferred some of the amounts to RRSP, please enter the transferred amount on line 240 of S7.",
             0, "line240", "S7");
    if (!zero("APPENDIX", "line115_1") || !zero("APPENDIX", "line256_0"))
        for (int c = 0, n = copies("T2209"); c < n; ++c)
            if (!zero("T2209", "line431", c) && zero("T2209", "included_in_line256", c))
                item("You have claimed US and/or other foreign pension income deductions (under tax treaty) on line 256 "
                     "of T1. Please check if you should also enter them on T2209 (" +
                         std::to_string(c + 1) + ").",
                     0, "included_in_line256", "T2209", c + 1);
    return true;
}

// Each copy of T2209 stands for one foreign country, named by its number
// (blank is 0), and takes the foreign amounts of the slips that name the same
// number. A number two copies share leaves one country's credit out: named on
// the later copy. A slip whose foreign amounts name a number no copy has
// reaches no credit: named on the slip. A number that is no word of its list
// is named by the check of saved values.
bool Prescreen::EPSCountries() {
    const char* federal = "T2209";
    std::array<int, countrySlots> copyOfCountry{};  // the copy number (from 1) of each country, 0 for none
    for (int c = 0, n = copies(federal); c < n; ++c) {
        const int k = countrySlot(text(federal, "foreign_country", c));
        if (k < 0) continue;
        int& first = copyOfCountry[static_cast<std::size_t>(k)];
        if (first == 0) {
            first = c + 1;
            continue;
        }
        item("Form " + copyText(federal, c + 1) + " has the foreign country number " + std::to_string(k) +
                 ", as form " + copyText(federal, first) +
                 " has: the foreign tax credit counts one of the two countries only. Give each copy of T2209 a "
                 "country number of its own.",
             1, "foreign_country", federal, c + 1);
    }
    for (const ForeignSlip* slip : foreignSlips) {
        if (!slip->hasCountryNumber() || listedUnused(slip->form)) continue;
        for (int c = 0, n = copies(slip->form); c < n; ++c) {
            const int k = countrySlot(text(slip->form, "foreign_country", c));
            if (k < 0 || copyOfCountry[static_cast<std::size_t>(k)] != 0) continue;
            if (std::all_of(slip->countryBoxes.begin(), slip->countryBoxes.end(),
                            [&](const char* b) { return zero(slip->form, b, c); }))
                continue;
            item("Slip " + copyText(slip->form, c + 1) + " has the foreign country number " + std::to_string(k) +
                     ", which no copy of form T2209 has: its foreign income and tax reach no foreign tax credit. "
                     "Give a copy of T2209 that number, or correct the slip's country number.",
                 1, "foreign_country", slip->form, c + 1);
        }
    }
    return true;
}

// A slip's foreign tax counts for the credit up to 15% of its foreign income
// from property; the slip holds the part above, which is deducted on line 232
// instead. Named on the slip, at the box or the other-information row that
// holds the tax. The tax of a slip that shows no such income counts up to the
// room the country's other slips leave; the part T2209 does not count is named
// on those slips in the order T2209 reads them, each up to its own tax (the room
// goes to the later ones), and each is told where the income belongs. A slip's
// tax shared with income that is not from property (a T4PS's capital gains) is
// measured by its share on the income from property alone.
// The tax typed on T2209 apart from slips counts as typed: where it is more than
// 15% of the investment income typed beside it, with the other foreign income
// typed there taken as taxed whole, the copy is named.
bool Prescreen::EPSForeignTax() {
    const std::string line232 = "You can deduct it on line 232 of form T1 instead (enter it on form APPENDIX).";
    const char* federal = "T2209";
    // The tax of the slips without income each country's first copy of T2209 leaves uncounted, still to be named;
    // -1 for a country no copy has, whose slips reach no credit.
    std::array<double, countrySlots> uncounted;
    uncounted.fill(-1);
    for (int c = 0, n = copies(federal); c < n; ++c) {
        const int k = countrySlot(text(federal, "foreign_country", c));
        if (k >= 0 && uncounted[static_cast<std::size_t>(k)] < 0)
            uncounted[static_cast<std::size_t>(k)] = num(federal, "uncountedTaxWithoutIncome", c);
    }
    for (const ForeignSlip* slip : foreignSlips) {
        const char* f = slip->form;
        if (listedUnused(f)) continue;
        for (int c = 0, n = copies(f); c < n; ++c) {
            double above = num(f, foreignTaxAbove15Field, c);
            const bool withoutIncome = num(f, slip->property.income, c) <= 0;
            if (withoutIncome) {
                const int k = slip->hasCountryNumber() ? countrySlot(text(f, "foreign_country", c)) : 0;
                if (k >= 0 && uncounted[static_cast<std::size_t>(k)] >= 0) {
                    double& left = uncounted[static_cast<std::size_t>(k)];
                    above = std::min(above, left);
                    left -= above;
                }
            }
            if (roundTo(above, 2) <= 0) continue;
            std::string field = slip->taxField;
            for (int row = 1; slip->taxCode != 0 && fieldOf(f, format("add_box%d_num", row), c); ++row)
                if (num(f, format("add_box%d_num", row), c) == slip->taxCode) field = format("add_box%d_amount", row);
            const std::string slipText = "Slip " + copyText(f, c + 1);
            // Where the income belongs: in the box of income from property, or where the slip's foreign capital
            // gains are.
            std::string incomeBox = "box " + std::to_string(slip->incomeBox);
            if (slip->otherIncome) incomeBox += ", or in " + std::string(slip->otherIncomeName) + " for capital gains";
            // The tax the 15% is measured on, where it is shared with other income.
            std::string share;
            if (slip->otherIncome && num(f, slip->otherIncome, c) > 0)
                share = " (its foreign tax is shared between box " + std::to_string(slip->incomeBox) +
                        " and the capital gains in " + slip->otherIncomeName +
                        " in proportion to their amounts, and only the share of box " +
                        std::to_string(slip->incomeBox) + " is held to 15% of it)";
            if (withoutIncome)
                item(slipText + ": " + money(above) +
                         " of its foreign tax is not counted by the foreign tax credit (line 431 of form T2209). The "
                         "slip shows no foreign income from property, so its tax is measured against 15% of the "
                         "country's foreign income from property on the other slips, less the tax those slips count. "
                         "The income the tax was paid on belongs on this slip, in " + incomeBox +
                         ": move it there if it is on another slip. Otherwise you can deduct the part not counted on "
                         "line 232 of form T1 (enter it on form APPENDIX).",
                     0, field, f, c + 1);
            else
                item(slipText + ": " + money(above) +
                         " of its foreign tax is more than 15% of its foreign income from property, and the foreign "
                         "tax credit (line 431 of form T2209) does not count it" + share + ". " + line232,
                     0, field, f, c + 1);
        }
    }
    for (int c = 0, n = copies(federal); c < n; ++c) {
        const double investment = num(federal, "foreign_investment_income_not_from_slips", c);
        if (investment <= 0) continue;
        double other = 0;
        for (const char* kind : {"foreign_employment_income_not_from_slips", "foreign_pension_not_from_slips",
                                 "foreign_other_income_not_from_slips"})
            other += std::max(0.0, num(federal, kind, c));
        const double above = num(federal, "foreign_tax_not_from_slips", c) - other -
                             year::foreignPropertyTaxShare * investment;
        if (roundTo(above, 2) <= 0) continue;
        item("Form " + copyText(federal, c + 1) + ": " + money(above) +
                 " of the foreign tax typed on it is more than 15% of the foreign investment income typed on it, "
                 "and the foreign tax credit (line 431) counts it as typed. Tax above 15% of income from property "
                 "is no credit: if it was paid on that income, lower the foreign tax typed by " + money(above) +
                 ". " + line232,
             0, "foreign_tax_not_from_slips", federal, c + 1);
    }
    return true;
}

// A slip's foreign income is part of an income box of the slip: the foreign
// capital gains or losses of the slip's whole gain (T4PS box 38 of box 34, the
// foreign part of a T3's box 21), a T4PS's foreign non-business income of its
// other employment income (box 37 of box 35). A foreign part the whole does not
// hold is in no income line, and the foreign tax credit counts it only as far
// as the whole holds it: named on the slip.
namespace {
// A slip's box as the slip prints it: "box 35" for the field box35.
std::string boxName(std::string_view field) { return "box " + std::string(field.substr(3)); }
}  // namespace

bool Prescreen::EPSForeignParts() {
    for (const ForeignSlip* slip : foreignSlips) {
        const char* f = slip->form;
        if (listedUnused(f)) continue;
        for (int c = 0, n = copies(f); c < n; ++c) {
            const std::string slipText = "Slip " + copyText(f, c + 1);
            if (slip->otherIncome) {
                const double part = num(f, slip->otherIncome, c), whole = num(f, slip->otherIncomeWhole, c);
                if (roundTo(withinWhole(part, whole) - part, 2) != 0)
                    item(slipText + ": " + slip->otherIncomeName + " (" + money(part) +
                             "), its foreign capital gains or losses, is not within the capital gains or losses of " +
                             boxName(slip->otherIncomeWhole) + " (" + money(whole) +
                             "), which hold them. The foreign tax credit (line 433 of form T2209) counts the foreign "
                             "part only as far as that box holds it. Check both amounts against the slip.",
                         0, slip->otherIncome, f, c + 1);
            }
            if (slip->propertyIncomeWhole) {
                const double part = num(f, slip->property.income, c), whole = num(f, slip->propertyIncomeWhole, c);
                if (roundTo(part - whole, 2) > 0)
                    item(slipText + ": box " + std::to_string(slip->incomeBox) + " (" + money(part) +
                             "), its foreign non-business income, is more than " +
                             boxName(slip->propertyIncomeWhole) + " (" + money(whole) +
                             "), which holds it. The foreign tax credit (line 433 of form T2209) counts the foreign "
                             "income only as far as that box holds it. Check both amounts against the slip.",
                         0, slip->property.income, f, c + 1);
            }
        }
    }
    return true;
}

// Foreign business income tax on a partnership slip (box 82) is credited
// against the net foreign business income it was paid on, which the slip does
// not show: it is typed on the country's copy of T2209. Named on the slip while
// that copy has none.
bool Prescreen::EPSForeignBusinessTax() {
    const char* federal = "T2209";
    std::array<bool, countrySlots> typed{};  // whether the country's copies of T2209 have it typed
    for (int c = 0, n = copies(federal); c < n; ++c) {
        const int k = countrySlot(text(federal, "foreign_country", c));
        if (k >= 0 && !zero(federal, "net_foreign_business_income_not_from_slips", c))
            typed[static_cast<std::size_t>(k)] = true;
    }
    for (const char* f : {"T5013", "T5013A"}) {
        if (listedUnused(f)) continue;
        for (int c = 0, n = copies(f); c < n; ++c) {
            const int k = countrySlot(text(f, "foreign_country", c));
            if (zero(f, "box82", c) || (k >= 0 && typed[static_cast<std::size_t>(k)])) continue;
            item("Slip " + copyText(f, c + 1) + " shows foreign business income tax in box 82. Enter the net "
                     "foreign business income it was paid on in form T2209 (net foreign business income not from "
                     "slips), on the copy of the slip's country: without it the tax gives no foreign tax credit.",
                 0, "box82", f, c + 1);
        }
    }
    return true;
}

// The federal and the provincial tuition transfer go to the same person.
bool Prescreen::EPSS11() {
    Taxpayer* t = currentTaxpayer();
    const std::string schedule = currProvince + "(S11)";
    if (!t || !t->form(schedule)) return true;
    const bool federal = !zero("S11", "line327"), provincial = !zero(schedule, "line5920");
    if (federal && !provincial)
        item("You entered line 327, eligible transfer amount claimed by designated individual, on federal Schedule "
             "11.\nConfirm that you have no eligible transfer amount on provincial Schedule 11.\n\nNote: you must "
             "transfer both the federal and provincial amount to the same supporting person.\n\n",
             0, "line5920", schedule);
    if (!federal && provincial)
        item("You entered line 5920, eligible transfer amount claimed by designated individual, on provincial Schedule "
             "11.\nPlease confirm that you have no eligible transfer amount on federal Schedule 11.\n\nNote: you must "
             "transfer both the federal and provincial amount to the same supporting person.",
             0, "line327", "S11");
    return true;
}

bool Prescreen::EPSQCCPP() {
    if (!zero("S1", "line310") && currProvince == "QC")
        item("Check Schedule 8 for CPP and QPP contribution on self-employment and other earnings.", 0, "wc445_line2",
             "S8");
    return true;
}

}  // namespace qm
