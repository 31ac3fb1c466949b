// Checks of federal lines and forms, slips and statements, direct deposit,
// pension splitting, the RC forms and eligibility for electronic filing.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

// The age is counted in tax year 2009, the year the T1206 message names: a birth year of 1937
// gives 72, which is over 71 and draws this error, while 1938 gives 71 and draws none. A taxpayer
// born in 1937 with a spouse born in 1950 draws none either, so the first row stands for a return
// on which no spouse's birth year is typed.
const std::string over71 = "You can't claim RRSP deduction on line 208 of form T1 since you are over 71 years old.";
// Two rows share the text, and what differs is the field the item stands on: with both fields of
// T936 empty it is line6811, and once 6811 holds 5 it moves to line6810. Adjacent literals are
// joined with nothing between them, so the space that ends a piece is part of the message.
const std::string t936 =
    "You entered line 130, other income. If the income includes a recovery of exploration and development expenses "
    "(Field 6811 of Form T936) or other property income (Field 6810 of form T936), form T936 should be completed.";

// A claim of LOSS above what its line takes: the losses, where the line stands,
// the amounts, why, and how the message ends.
std::string lossClaim(const char* losses, const char* where, const char* claimed, const char* taken, const char* why,
                      const std::string& after) {
    // The amounts come in as text already written the way the messages show them, such as
    // 10,000.00, so a row also holds the check to the thousands commas and the two decimals. The
    // full stop and line break after why are added here: why is passed without its stop, while
    // after is a whole sentence with one. Starting from a std::string is what lets + join the
    // plain character pointers that follow.
    return std::string("You claimed ") + claimed + " of " + losses + " of other years on form LOSS, but " + where +
           " takes only " + taken + ": " + why + ".\n" + after;
}

// Line 253 above the taxable capital gains: the rest of the claim stays.
std::string netCapitalLoss(const char* claimed, const char* taken, const char* notTaken) {
    // Nothing here subtracts: notTaken has to be claimed less taken, worked out by whoever writes
    // the row. Proceeds of 6,000 on S3 make 3,000 of taxable gains, half of them, so a claim of
    // 10,000 gives 3,000 taken and 7,000 not taken. Without gains a claim of 0.01 is already above
    // the 0.00 taken. The text fits a claim that the balance on LOSS covers; a claim above the
    // balance as well calls lossClaim directly, with both reasons.
    return lossClaim("net capital losses", "line 253 of form T1", claimed, taken,
                     "these losses are deducted only from your taxable capital gains (line 127)",
                     std::string("The ") + notTaken + " of net capital losses not taken this year stays for next "
                     "year's carry-forward.");
}

std::string line252Claims(const char* claimed, const char* taken, const char* why, const std::string& after) {
    return lossClaim("non-capital, restricted farm and farming or fishing losses", "line 252 of form T1", claimed,
                     taken, why, after);
}

// Last year's moving expenses claimed on CARRY above this year's income less T1-M.
std::string carriedMoving(const char* claimed, const char* deducted, const char* room) {
    // room is the income that is left, not the amount by which to cut the claim: this year's
    // employment and self-employment income less deducted. A T4 of 300 without form T1-M gives
    // 0.00 deducted and 300.00 of room; a T4 of 5,000 with a move that deducts 5,000 gives
    // 5,000.00 and 0.00. The claim is the 500 in moving2, not the 800 in moving1, and a claim
    // equal to the room, 500 against 500, draws nothing.
    return std::string("You claimed ") + claimed + " of last year's moving expenses on form CARRY, but your "
           "employment and self-employment income of this year less the " + deducted +
           " deducted on form T1-M is only " + room +
           ": moving expenses carried forward are deductible only from the employment or self-employment income "
           "earned at the new work location.\nLower the claim to the part of that income earned at the new location.";
}

// Amounts on the "Specify" lines of line 256 in a year of non-capital loss.
std::string specifiedIn256(const char* specified, const char* loss) {
    return std::string("You entered ") + specified + " on the \"Specify\" lines of line 256 on form APPENDIX, and "
           "form T1A shows a non-capital loss of " + loss +
           ": form T1A counts in the loss only the amounts of line 256 that its other lines hold.\nEnter on line 19 "
           "of form T1A the part of the amounts you specified that is deductible under paragraph 110(1)(f) (income "
           "exempt under a tax treaty, for one).";
}

// A rental loss of 5,000 and nothing else: a non-capital loss of 5,000 on T1A.
const std::vector<Entry> rentalLoss = {{"T776", "property1_gross_rent", "1000"}, {"T776", "line8521", "6000"}};

// where names either one statement or the forms T776 together, and the amounts follow from that
// choice. over is typed less taken, worked out by the row: 6,000.00 against 5,000.00 gives
// 1,000.00. Taken together, incomes of 1,000 - 3,000 = -2,000 and 18,000 - 9,000 = 9,000 make
// 7,000, so allowances of 3,000 + 6,000 are 2,000.00 over. A statement that shows a loss by itself
// has 0.00 taken, not a negative amount.
std::string rentalAllowance(const char* where, const char* typed, const char* taken, const char* over) {
    // The statement's number in the text counts from 1, while the copy of an entry or an item
    // counts from 0: form T776 (2) goes with copy 1.
    return "The capital cost allowance of " + std::string(typed) + " in area A of " + where + " is more than the " +
           taken +
           " that line 9936 takes: the allowance can neither create nor increase a rental loss.\nLower the allowance "
           "of the classes you choose by " + over + ", so that their closing balances carried to next year are right.";
}

// A rental statement with rents of 18,000, expenses of 13,000 and a class with
// 150,000 undepreciated, its allowance typed in the box given.
std::vector<Entry> rental(int copy, const char* box, const char* allowance) {
    // copy goes into all four entries, so two calls with different copies build two statements
    // side by side. box selects the field that gets the allowance, and the item is expected on
    // that same field unless your_share_of_CCA is filled in: then the share of 5,000.01 is held
    // against the 5,000 of income, not the 4,000 typed in areaA_CCA2. The balance of 150,000 is
    // far above the allowances the rows type.
    return {{"T776", "property1_gross_rent", "18000", copy}, {"T776", "line8521", "13000", copy},
            {"T776", "areaA_start_UCC1", "150000", copy}, {"T776", box, allowance, copy}};
}

// a is taken by value, so the appends change a copy and the shared rentalLoss keeps its two
// entries for the next row. b and c are const references, which lets a row write a braced list in
// place, and {} adds nothing. The entries keep the order in which the row lists them: a, then b,
// then c.
std::vector<Entry> join(std::vector<Entry> a, const std::vector<Entry>& b, const std::vector<Entry>& c) {
    a.insert(a.end(), b.begin(), b.end());
    // a.end() is asked for again because the first insert may have moved the vector's storage; an
    // iterator kept from before it could no longer be used.
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

// A slip whose foreign amounts name a country no copy of T2209 has.
std::string slipCountry(const char* slip, int k) {
    // k is the number the check reads, which need not have been typed: a T3 with its country left
    // blank counts as country 0, so beside a lone T2209 numbered 1 it draws the text with 0. The
    // slip is always numbered (1) here, so the helper fits a row whose slip is the first copy.
    return "Slip " + std::string(slip) + " (1) has the foreign country number " + std::to_string(k) +
           ", which no copy of form T2209 has: its foreign income and tax reach no foreign tax credit. Give a copy of "
           "T2209 that number, or correct the slip's country number.";
}
// A slip's foreign capital gains or losses outside the box of the whole gain.
std::string foreignPart(const char* slip, const char* part, const char* amount, const char* box, const char* whole) {
    // part is a phrase that opens the clause ("box 38", "the foreign part of box 21"), while box
    // is the bare number. To be within the box an amount must have its sign and be no larger in
    // size: -3,000 in -4,000 passes, 3,000 against 1,000 does not, nor does -3,000 beside a gain
    // of 1,000. An empty box counts as 0.00, so it holds no foreign gain. A loss keeps its minus
    // sign in the text.
    return "Slip " + std::string(slip) + " (1): " + part + " (" + amount +
           "), its foreign capital gains or losses, is not within the capital gains or losses of box " + box + " (" +
           whole + "), which hold them. The foreign tax credit (line 433 of form T2209) counts the foreign part only "
           "as far as that box holds it. Check both amounts against the slip.";
}
// A second copy of T2209 with the country number of the first.
std::string sharedCountry(int k) {
    // The item goes on the second copy, 1 in the row, and the numbers (2) and (1) are fixed in the
    // text, so the helper fits a clash between the first two copies. A blank country counts as 0:
    // two copies in use that both leave it blank clash with k = 0, while a blank one beside a 3
    // does not.
    return "Form T2209 (2) has the foreign country number " + std::to_string(k) +
           ", as form T2209 (1) has: the foreign tax credit counts one of the two countries only. Give each copy of "
           "T2209 a country number of its own.";
}

const std::vector<Case> federalCases = {
    {"RrspBornIn1937", &P::EPSF208, {{"T1", "line208", "100"}, {"ID", "DOB_year", "1937"}},
     {error("T1", "line208", over71)}},
    {"RrspBornIn1938", &P::EPSF208, {{"T1", "line208", "100"}, {"ID", "DOB_year", "1938"}}, {}},
    {"RrspYoungerSpouse", &P::EPSF208,
     {{"T1", "line208", "100"}, {"ID", "DOB_year", "1937"}, {"ID", "spouse_DOB_year", "1950"}}, {}},
    {"T936BothZero", &P::EPST936, {{"T1", "line130", "100"}}, {review("T936", "line6811", t936)}},
    {"T936Only6811", &P::EPST936, {{"T1", "line130", "100"}, {"T936", "line6811", "5"}},
     {review("T936", "line6810", t936)}},
    // Line 3 beside a line 251 claim, as a file of the time line 3 held that claim has it.
    {"T936LimitedPartnershipLossesOnLine3AndLine251", &P::EPST936,
     {{"T4", "box14", "30000"}, {"LOSS", "limit_amount8687", "6000"}, {"LOSS", "limit_thisyear", "6000"},
      {"T936", "line3", "6000"}},
     {review("T936", "line3",
             "You entered 6,000.00 of other limited partnership losses on line 3 of form T936, and form T936 already "
             "counts the 6,000.00 of limited partnership losses of other years claimed on line 251 as an investment "
             "expense.\nEnter on line 3 only the limited partnership losses not claimed on line 251.")}},
    {"T936Line3WithoutLine251", &P::EPST936, {{"T936", "line3", "6000"}}, {}},
    {"PartnershipLossOnlyOnT5013A", &P::EPSF5354, {{"T5013A", "box24", "100"}},
     {error("T5013A", "box24",
            "You entered Limited Partnership Loss Available for Carryforward (Box 24 of form T5013/T5013A).\nEnter line "
            "122, net partnership income, or line 126, net rental income.")}},
    {"CarryingChargesAskThreeQuestions", &P::EPST691, {{"T1", "line221", "100"}, {"T1", "line232", "100"}},
     {review("T691", "line6782",
             "You entered line 221, carrying charges and interest expenses, or line 232, other deductions.\nConfirm "
             "that you have no CCA and carrying charges claimed on certified film property acquired before March 1996 "
             "(Field 6782 on form T691)"),
      review("T691", "line6784",
             "You entered line 221, carrying charges and interest expenses, or line 232, other deductions.\nConfirm "
             "that you have no claim on tax shelters, limited partnerships, and non-active partners (Field 6784 on form "
             "T691)"),
      review("T691", "line6786",
             "You entered line 221 (carrying charges and interest expenses), line 224 (exploration and development "
             "expenses) or line 232 (other deductions).\nConfirm that you have no net resource property/flow-through "
             "shares expenditures, depletion allowances and carrying charges (Field 6786 on form T691)")}},
    {"OasBornIn1945", &P::EPSF113, {{"T1", "line113", "100"}, {"ID", "DOB_year", "1945"}},
     {error("T4A(OAS)", "box18",
            "You entered line 113, Old Age Security pension (box 18 on the T4A(OAS) slip), but you are younger than 65 "
            "years old.")}},
    {"Line102Equal101", &P::EPSF102, {{"T1", "line101", "100"}, {"T1", "line102", "100"}}, {}},
    {"Line102Above101", &P::EPSF102, {{"T1", "line101", "100"}, {"T1", "line102", "100.01"}},
     {error("T1", "line102", "Line 102 on form T1 cannot be greater than line 101.")}},
    {"SplitIncomeAdult", &P::EPST1206, {{"ID", "DOB_year", "1991"}, {"T1206", "line6836", "100"}},
     {error("ID", "DOB_year",
            "You entered line 6834, 6835, 6836 or 6837 on form T1206, but you are not under 18 years on Dec. 31, 2009")}},
    {"SplitIncomeMinor", &P::EPST1206, {{"ID", "DOB_year", "1992"}, {"T1206", "line6836", "100"}}, {}},
    {"Line465OutsideOntario", &P::EPSF465, {{"T1", "line465", "100"}}, {}, "MB"},
    // Net capital losses of other years: line 253 takes no more than the taxable capital gains.
    {"NetCapitalLossClaimAboveGains", &P::EPSF253,
     {{"S3", "third_proceeds", "6000"}, {"LOSS", "capital_amount5_1", "10000"}, {"LOSS", "capital_thisyear", "10000"}},
     {review("LOSS", "capital_thisyear", netCapitalLoss("10,000.00", "3,000.00", "7,000.00"))}},
    {"NetCapitalLossClaimEqualToGains", &P::EPSF253,
     {{"S3", "third_proceeds", "6000"}, {"LOSS", "capital_amount5_1", "10000"}, {"LOSS", "capital_thisyear", "3000"}},
     {}},
    {"NetCapitalLossClaimWithoutGains", &P::EPSF253,
     {{"LOSS", "capital_amount5_1", "10000"}, {"LOSS", "capital_thisyear", "0.01"}},
     {review("LOSS", "capital_thisyear", netCapitalLoss("0.01", "0.00", "0.01"))}},
    // Claims left above balances that fell after them: one row a line, in line order.
    {"LossClaimsAboveTheirBalances", &P::EPSF253,
     {{"T4", "box14", "30000"}, {"T5013", "box25", "100"}, {"LOSS", "limit_amount1", "3000"},
      {"LOSS", "limit_thisyear", "5000"},
      {"LOSS", "nonCapital_amount7", "2000"}, {"LOSS", "nonCapital_thisyear", "5000"},
      {"LOSS", "farm_thisyear", "1000"}, {"LOSS", "restrictFarm_amount10", "500"},
      {"LOSS", "restrictFarm_thisyear", "500"}, {"T1", "line141", "800"},
      {"S3", "third_proceeds", "20000"}, {"LOSS", "capital_thisyear", "7000"}},
     // Line 251 shows the slips' 100.00 with the 3,000.00 it takes of the claim.
     {review("LOSS", "limit_thisyear",
             "You claimed 5,100.00 of limited partnership losses of other years (5,000.00 on form LOSS and 100.00 "
             "in box 25 of your T5013 and T5013A slips), but line 251 of form T1 takes only 3,100.00: you have only "
             "3,000.00 of limited partnership losses left on form LOSS.\nLower the claim to 3,000.00."),
      review("LOSS", "nonCapital_thisyear",
             line252Claims("6,500.00", "2,500.00",
                           "you have only 2,000.00 of non-capital losses and 0.00 of farming or fishing losses left "
                           "on form LOSS",
                           "Lower the claims to 2,500.00 in all.")),
      review("LOSS", "capital_thisyear",
             lossClaim("net capital losses", "line 253 of form T1", "7,000.00", "0.00",
                       "you have only 0.00 of net capital losses left on form LOSS", "Lower the claim to 0.00."))}},
    // Both limits of line 253: what is left and the taxable capital gains.
    {"NetCapitalLossClaimAboveBalanceAndGains", &P::EPSF253,
     {{"S3", "third_proceeds", "6000"}, {"LOSS", "capital_amount5_1", "5000"}, {"LOSS", "capital_thisyear", "7000"}},
     {review("LOSS", "capital_thisyear",
             lossClaim("net capital losses", "line 253 of form T1", "7,000.00", "3,000.00",
                       "you have only 5,000.00 of net capital losses left on form LOSS, and these losses are deducted "
                       "only from your taxable capital gains (line 127)",
                       "The 2,000.00 of net capital losses not taken this year stays for next year's carry-forward."))}},
    // Listed-personal-property losses of other years: Schedule 3 applies them only
    // against the year's gains on listed personal property.
    {"ListedPropertyLossClaimAboveGains", &P::EPSF253,
     {{"LOSS", "personal_amount3", "800"}, {"LOSS", "personal_thisyear", "800"}, {"S3", "eighth_proceeds", "500"}},
     {review("LOSS", "personal_thisyear",
             lossClaim("listed personal property losses", "form S3", "800.00", "500.00",
                       "these losses are deducted only from your gains on listed personal property",
                       "The 300.00 of listed personal property losses not taken this year stays for next year's "
                       "carry-forward."))}},
    {"ListedPropertyLossClaimWithinGains", &P::EPSF253,
     {{"LOSS", "personal_amount3", "800"}, {"LOSS", "personal_thisyear", "500"}, {"S3", "eighth_proceeds", "500"}},
     {}},
    // A restricted farm loss above farming income alone is the error of its own check.
    {"RestrictedFarmLossAboveFarmingIncomeOnly", &P::EPSF253,
     {{"LOSS", "restrictFarm_amount10", "500"}, {"LOSS", "restrictFarm_thisyear", "500"}, {"T1", "line141", "200"}},
     {}},
    // Moving expenses carried from last year: only against this year's employment and
    // self-employment income that form T1-M leaves.
    {"CarriedMovingClaimAboveIncome", &P::EPSF219,
     {{"T4", "box14", "300"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}},
     {review("CARRY", "moving2", carriedMoving("500.00", "0.00", "300.00"))}},
    {"CarriedMovingClaimWithinIncome", &P::EPSF219,
     {{"T4", "box14", "500"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}}, {}},
    // Employment income of another slip (line 104) and farming income (line 141) count as a T4's does.
    {"CarriedMovingClaimWithinProfitSharingIncome", &P::EPSF219,
     {{"T4PS", "box35", "800"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}}, {}},
    {"CarriedMovingClaimWithinFarmingIncome", &P::EPSF219,
     {{"T2042", "line9471", "800"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}}, {}},
    {"CarriedMovingClaimAboveFarmingIncome", &P::EPSF219,
     {{"T2042", "line9471", "300"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}},
     {review("CARRY", "moving2", carriedMoving("500.00", "0.00", "300.00"))}},
    // Other income (line 130) is no employment income.
    {"CarriedMovingClaimAboveEmploymentIncome", &P::EPSF219,
     {{"T4A", "box28", "800"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}},
     {review("CARRY", "moving2", carriedMoving("500.00", "0.00", "0.00"))}},
    // This year's move deducts all 5,000 earned at the new place: nothing is left for last year's.
    {"CarriedMovingClaimAfterThisYearsMove", &P::EPSF219,
     {{"T4", "box14", "5000"}, {"T1-M", "distance_line1", "100"}, {"T1-M", "distance_line2", "60"},
      {"T1-M", "line1", "8000"}, {"T1-M", "line19", "5000"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"}},
     {review("CARRY", "moving2", carriedMoving("500.00", "5,000.00", "0.00"))}},
    // Line 256's "Specify" lines count in no loss: in a year of loss the row says where they may.
    {"SpecifiedDeductionInAYearOfLoss", &P::EPSF256,
     join(rentalLoss, {{"APPENDIX", "line256_2", "300"}}, {{"APPENDIX", "line256_3", "200"}}),
     {review("T1A", "loss19", specifiedIn256("500.00", "5,000.00"))}},
    // Line 19 holding the amounts specified answers the row.
    {"SpecifiedDeductionCoveredOnLine19", &P::EPSF256,
     join(rentalLoss, {{"APPENDIX", "line256_2", "300"}, {"APPENDIX", "line256_3", "200"}}, {{"T1A", "loss19", "500"}}),
     {}},
    {"SpecifiedDeductionPartlyOnLine19", &P::EPSF256,
     join(rentalLoss, {{"APPENDIX", "line256_2", "300"}, {"APPENDIX", "line256_3", "200"}}, {{"T1A", "loss19", "300"}}),
     {review("T1A", "loss19", specifiedIn256("500.00", "5,300.00"))}},
    {"SpecifiedDeductionWithoutLoss", &P::EPSF256, {{"T4", "box14", "30000"}, {"APPENDIX", "line256_2", "500"}}, {}},
    // Income exempt under a tax treaty is counted by T1A itself.
    {"TreatyExemptIncomeInAYearOfLoss", &P::EPSF256, join(rentalLoss, {{"APPENDIX", "line256_1", "500"}}, {}), {}},
    // Slips and statements.
    {"T2125TwoCopiesWithoutT1Line", &P::EPST2125,
     {{"T2125", "part1", "X"}, {"T2125", "line9946", "100"}, {"T2125", "line_in_T1", ""},
      {"T2125", "part1", "X", 1}, {"T2125", "line9946", "100", 1}, {"T2125", "part1", "X", 2},
      {"T2125", "line9946", "100", 2}, {"T2125", "line_in_T1", "", 2}},
     {error("T2125", "line_in_T1",
            "Designate in form T2125 (1) to which line of form T1 the result of the form is added.", 0),
      error("T2125", "line_in_T1",
            "Designate in form T2125 (3) to which line of form T1 the result of the form is added.", 2)}},
    // A rental statement's allowance: rents of 18,000 less expenses of 13,000 leave 5,000 for line 9936.
    {"RentalAllowanceAboveIncome", &P::EPST776, rental(0, "areaA_CCA1", "6000"),
     {review("T776", "areaA_CCA1", rentalAllowance("form T776 (1)", "6,000.00", "5,000.00", "1,000.00"))}},
    {"RentalAllowanceEqualToIncome", &P::EPST776, rental(0, "areaA_CCA1", "5000"), {}},
    {"RentalShareOfAllowanceOnSecondStatement", &P::EPST776,
     join(rental(0, "areaA_CCA1", "5000"), rental(1, "areaA_CCA2", "4000"),
          {{"T776", "your_share_of_CCA", "5000.01", 1}}),
     {review("T776", "your_share_of_CCA", rentalAllowance("form T776 (2)", "5,000.01", "5,000.00", "0.01"), 1)}},
    {"RentalLossTakesNoAllowance", &P::EPST776,
     {{"T776", "property1_gross_rent", "1000"}, {"T776", "line8521", "2000"}, {"T776", "areaA_CCA3", "100"}},
     {review("T776", "areaA_CCA3", rentalAllowance("form T776 (1)", "100.00", "0.00", "100.00"))}},
    // The statements' allowances are held together to their incomes: a loss takes its allowance beside a profit.
    {"RentalAllowanceWithinTheIncomesTogether", &P::EPST776,
     {{"T776", "property1_gross_rent", "10000"}, {"T776", "line8521", "12000"}, {"T776", "areaA_CCA1", "1000"},
      {"T776", "property1_gross_rent", "20000", 1}, {"T776", "line8521", "5000", 1}},
     {}},
    // 9,000 claimed on incomes of 7,000 together: both statements lowered, named once.
    {"RentalAllowancesAboveTheIncomesTogether", &P::EPST776,
     {{"T776", "property1_gross_rent", "1000"}, {"T776", "line8521", "3000"}, {"T776", "areaA_CCA1", "3000"},
      {"T776", "property1_gross_rent", "18000", 1}, {"T776", "line8521", "9000", 1}, {"T776", "areaA_CCA2", "6000", 1}},
     {review("T776", "areaA_CCA1",
             rentalAllowance("the forms T776 together", "9,000.00", "7,000.00", "2,000.00"))}},
    // A partnership's statement is held to its own income, apart from the others.
    {"RentalPartnershipAllowanceOnItsOwn", &P::EPST776,
     join(rental(0, "areaA_CCA1", "6000"), {{"T776", "line_d_1", "100"}},
          {{"T776", "property1_gross_rent", "1000", 1}, {"T776", "line8521", "2000", 1}, {"T776", "areaA_CCA1", "100", 1}}),
     {review("T776", "areaA_CCA1", rentalAllowance("form T776 (1)", "6,000.00", "5,000.00", "1,000.00")),
      review("T776", "areaA_CCA1", rentalAllowance("form T776 (2)", "100.00", "0.00", "100.00"), 1)}},
    {"T4AOtherIncomeWithoutFootnote", &P::EPST4A, {{"T4A", "box28", "100"}, {"T2124", "line_in_T1", "135"}},
     {review("T4A", "box38",
             "Check if you should enter box 38, footnote codes, in form T4A (1) since you have entered box 28, other "
             "income.")}},
    {"QuebecPpipAt2000", &P::EPST4, {{"T4", "province", "QC"}, {"T4", "box56", "2000"}, {"T4", "box14", "2500"}}, {}, "QC"},
    // Foreign countries: each slip's country has its copy of T2209, each copy a country of its own.
    {"T5ForeignTaxOfACountryWithoutItsCopy", &P::EPSCountries,
     {{"T5", "add_box1_num", "16"}, {"T5", "add_box1_amount", "150"}, {"T5", "foreign_country", "2"}},
     {error("T5", "foreign_country", slipCountry("T5", 2))}},
    {"T5ForeignTaxOfACountryWithItsCopy", &P::EPSCountries,
     {{"T5", "add_box1_num", "16"}, {"T5", "add_box1_amount", "150"}, {"T5", "foreign_country", "2"},
      {"T2209", "foreign_country", "2"}},
     {}},
    {"T3ForeignIncomeOfTheFirstCountryWithoutItsCopy", &P::EPSCountries,
     {{"T3", "add_box1_num", "25"}, {"T3", "add_box1_amount", "900"}, {"T2209", "foreign_country", "1"}},
     {error("T3", "foreign_country", slipCountry("T3", 0))}},
    {"T5013ForeignTaxOfACountryWithoutItsCopy", &P::EPSCountries,
     {{"T5013", "box81", "80"}, {"T5013", "foreign_country", "4"}},
     {error("T5013", "foreign_country", slipCountry("T5013", 4))}},
    {"SlipNamingACountryWithoutForeignAmounts", &P::EPSCountries,
     {{"T5", "add_box1_num", "13"}, {"T5", "add_box1_amount", "500"}, {"T5", "foreign_country", "3"}},
     {}},
    {"TwoCopiesNumberedOne", &P::EPSCountries,
     {{"T2209", "foreign_country", "1"}, {"T2209", "foreign_country", "1", 1}},
     {error("T2209", "foreign_country", sharedCountry(1), 1)}},
    {"TwoCopiesBlank", &P::EPSCountries,
     {{"T2209", "foreign_tax_not_from_slips", "100"}, {"T2209", "foreign_tax_not_from_slips", "100", 1}},
     {error("T2209", "foreign_country", sharedCountry(0), 1)}},
    {"TwoCopiesOfTwoCountries", &P::EPSCountries,
     {{"T2209", "foreign_tax_not_from_slips", "100"}, {"T2209", "foreign_country", "3", 1}},
     {}},
    // A slip's foreign gain or income is part of a box of its income: a part the box does not hold is named.
    {"T4PSForeignGainsWithoutBox34", &P::EPSForeignParts, {{"T4PS", "box38", "10000"}},
     {review("T4PS", "box38", foreignPart("T4PS", "box 38", "10,000.00", "34", "0.00"))}},
    {"T4PSForeignGainsWithinBox34", &P::EPSForeignParts, {{"T4PS", "box34", "10000"}, {"T4PS", "box38", "10000"}}, {}},
    {"T4PSForeignLossWithinBox34", &P::EPSForeignParts, {{"T4PS", "box34", "-4000"}, {"T4PS", "box38", "-3000"}}, {}},
    {"T4PSForeignLossBesideAGain", &P::EPSForeignParts, {{"T4PS", "box34", "1000"}, {"T4PS", "box38", "-3000"}},
     {review("T4PS", "box38", foreignPart("T4PS", "box 38", "-3,000.00", "34", "1,000.00"))}},
    {"T3ForeignGainsAboveBox21", &P::EPSForeignParts, {{"T3", "box21", "1000"}, {"T3", "box21_foreign", "3000"}},
     {review("T3", "box21_foreign", foreignPart("T3", "the foreign part of box 21", "3,000.00", "21", "1,000.00"))}},
    {"T4PSForeignIncomeAboveBox35", &P::EPSForeignParts, {{"T4PS", "box35", "1000"}, {"T4PS", "box37", "2000"}},
     {review("T4PS", "box37",
             "Slip T4PS (1): box 37 (2,000.00), its foreign non-business income, is more than box 35 (1,000.00), "
             "which holds it. The foreign tax credit (line 433 of form T2209) counts the foreign income only as far "
             "as that box holds it. Check both amounts against the slip.")}},
    // Foreign business income tax of a partnership slip needs the income typed on T2209.
    {"PartnershipBusinessTaxWithoutIncome", &P::EPSForeignBusinessTax, {{"T5013", "box82", "300"}},
     {review("T5013", "box82",
             "Slip T5013 (1) shows foreign business income tax in box 82. Enter the net foreign business income it "
             "was paid on in form T2209 (net foreign business income not from slips), on the copy of the slip's "
             "country: without it the tax gives no foreign tax credit.")}},
    {"PartnershipBusinessTaxWithItsIncome", &P::EPSForeignBusinessTax,
     {{"T5013", "box82", "300"}, {"T2209", "net_foreign_business_income_not_from_slips", "2000"}}, {}},
    {"PartnershipBusinessTaxOfAnotherCountry", &P::EPSForeignBusinessTax,
     {{"T5013A", "box82", "300"}, {"T5013A", "foreign_country", "2"}, {"T2209", "foreign_country", "2", 1},
      {"T2209", "net_foreign_business_income_not_from_slips", "2000"}},
     {review("T5013A", "box82",
             "Slip T5013A (1) shows foreign business income tax in box 82. Enter the net foreign business income it "
             "was paid on in form T2209 (net foreign business income not from slips), on the copy of the slip's "
             "country: without it the tax gives no foreign tax credit.")}},
    {"HomeBuyersRepaymentOnLine262", &P::EPSRRSP, {{"S7", "line262", "100"}},
     {review("S7", "line262",
             "The total of lines 246 and 262 is greater than line 5 (form S7). There is not enough RRSP contribution "
             "for HBP/LLP repayment.")}},
    {"ProvincialTuitionTransferOnly", &P::EPSS11, {{"ON(S11)", "line5920", "100"}},
     {review("S11", "line327",
             "You entered line 5920, eligible transfer amount claimed by designated individual, on provincial Schedule "
             "11.\nPlease confirm that you have no eligible transfer amount on federal Schedule 11.\n\nNote: you must "
             "transfer both the federal and provincial amount to the same supporting person.")},
     "ON"},
    // Direct deposit, pension splitting, logging and the RC forms.
    {"DepositSameAccountMissingBranch", &P::EPST1_DD, {{"T1-DD", "line463_same_account", "X"}, {"T1-DD", "line461", "001"}},
     {error("T1-DD", "line460", "You entered line 463 in form T1-DD. You must also enter lines 460, 461 and 462.")}},
    {"DepositBothSameAccountBoxes", &P::EPST1_DD,
     {{"T1-DD", "line491_same_GST_account", "X"}, {"T1-DD", "line492_same_CCTB_account", "X"}},
     {error("T1-DD", "line460", "You entered line 491 in form T1-DD. You must also enter lines 460, 461 and 462."),
      error("T1-DD", "line492_same_CCTB_account",
            "You entered line 491 in form T1-DD. You can't enter lines 492, 493, 494 and 495."),
      error("T1-DD", "line471", "You entered line 492 in form T1-DD. You must also enter lines 471, 472 and 473."),
      error("T1-DD", "line491_same_GST_account",
            "You entered line 492 in form T1-DD. You can't enter lines 491, 493, 494 and 495.")}},
    {"SplitPensionBothWays", &P::EPST1032, {{"T1", "line116", "100"}, {"T1", "line210", "100"}},
     {error("T1", "line116", "You can't claim both line 116 and line 210 on form T1.")}},
    {"LoggingTaxAboveIncome", &P::EPSLogging, {{"APPENDIX", "BCLoggingTax", "100"}, {"APPENDIX", "BCLoggingIncome", "50"}},
     {error("APPENDIX", "BCLoggingTax", "BC logging tax can't be greater than BC logging income. (form APPENDIX)")}},
    {"RC268PartTwoTypedZero", &P::EPSRC268, {{"RC268", "line5125", "100"}, {"RC268", "line5123", "10"},
                                             {"RC268", "part2_line4", "0"}},
     {}},
    {"RC269ContributionAboveEarnings", &P::EPSRC269,
     {{"RC269", "line5118", "1000"}, {"RC269", "line5119", "1200"}, {"RC269", "line5120", "1100"}},
     {error("RC269", "line5119", "Line 5119 cannot be greater than line 5118 on form RC269."),
      error("RC269", "line5122", "Line 5119 is greater than line 5120 on form RC269. You must enter line 5122 on form "
                                 "RC269.")}},
    // Eligibility for electronic filing.
    {"OverseasEmployment", &P::EPST626, {{"T626", "line6774", "100"}},
     {error("T626", "line6774",
            "You are not eligible to NETFILE since you are claiming form T626.  Please print out your tax return and "
            "mail it to CRA.")}},
    {"AlbertaStockSavingsOutsideAlberta", &P::EPST89, {{"T89", "line3", "100"}}, {}, "ON"},
    {"ForeignTaxCountrySlot0Only", &P::EPST2209, {{"T2209", "amountCountry0", "100"}}, {}},
    {"ForeignTaxSecondCountry", &P::EPST2209, {{"T2209", "amountCountry2", "100", 1}},
     {error("T2209", "line10",
            "You are not eligible to NETFILE since you are claiming form T2209 for more than one country.  Please print "
            "out your tax return and mail it to CRA.\nIf you claim foreign taxes paid to only one country and no "
            "business foreign tax credit(s), don't select foreign county number in form T2209.")}},
    {"RestrictedFarmLossEqualsIncome", &P::EPSF141, {{"LOSS", "restrictFarm_thisyear", "100"}, {"T1", "line141", "100"}},
     {}},
    {"TwentyThreeChildren", &P::EPSF366, {{"S1", "line366", "23"}},
     {error("S1", "line366",
            "You are not eligible to NETFILE since you are claiming more than 22 children at line 366 on form S1.  "
            "Please print out your tax return and mail it to CRA.")}},
    {"TwentyTwoChildren", &P::EPSF366, {{"S1", "line366", "22"}}, {}},
};


// gtest ties a TEST_P to its instantiation by the fixture class, so an empty class gives the
// federal rows a suite of their own while the work stays in CheckTable.
class FederalChecks : public CheckTable {};
// The body is the same for the whole table: the parameter of the run decides which row is taken,
// so a further case needs a new row and no new test.
TEST_P(FederalChecks, Finds) { runCase(); }
// Combine pairs every row with 1 and with 2, so a row runs twice and its expected items have to
// hold for both values. gtest requires the names that caseName returns to be unique and made of
// letters, digits and underscores, so row names are best kept distinct and free of spaces and
// signs.
INSTANTIATE_TEST_SUITE_P(Federal, FederalChecks,
                         ::testing::Combine(::testing::ValuesIn(federalCases), ::testing::Values(1, 2)), caseName);

// A form the list marks as not in use is not checked copy by copy.
TEST_F(ReviewTest, SlipsOfAFormNotInUseAreNotChecked) {
    // The test needs a slip that draws an item, and under Quebec a T4 with box 14 and nothing more
    // does. The Quebec row of the table, with box 56 and the slip's province filled in as well,
    // draws none.
    qm::currProvince = "QC";
    put({{"T4", "box14", "100"}});
    // The count shows that the slip draws an item while its form is in use. Without it the empty
    // result at the end would prove little, since a check that found nothing in this slip at any
    // time would pass as well. The number of items is compared and not their text, so a change of
    // wording leaves the test alone.
    EXPECT_EQ(check(&P::EPST4).size(), 1u);
    qm::Taxpayer* t = qm::currentTaxpayer();
    // setFormUsed takes a place in the form list, so the name is looked up first. The test does
    // not clear the 100 in box 14: the mark is what it changes between the two checks, so the mark
    // has to explain the different result.
    t->formList.setFormUsed(t->formList.indexOf("T4"), false);
    EXPECT_TRUE(check(&P::EPST4).empty());
}

// Pension splitting reads both returns: only the spouse has pension and
// neither splits, so each return's review asks; once one splits, neither does.
TEST_F(ReviewTest, PensionSplittingLooksAtBothReturns) {
    // The returns are numbered from 0, the spouse's being 1. The count is raised to two before an
    // entry is put on the second.
    qm::taxpayerNumber = 2;
    // The last two values are the copy, 0, and the return, 1, so the pension goes to the spouse.
    // Nothing is typed on return 0 in the whole test, and what its review finds therefore depends
    // on the other return.
    put({"WS", "line314_lineA", "5000", 0, 1});
    // One item serves both returns: the same text on line E of T1032, whether the return under
    // review is the one with the pension or the other.
    const Item ask = review("T1032", "lineE",
                            "You and/or your spouse have pension income in this tax year. Please check if either of you "
                            "can split pension amount to the other person.");
    // The first check runs before the test moves to return 1, so here it is the side without
    // pension that asks. Comparing whole lists, rather than searching for the item, makes an extra
    // item fail too.
    EXPECT_EQ(check(&P::EPST1032), std::vector<Item>{ask});
    // Moving currTaxpayer changes the return under review and no entry: the next check sees the
    // same amounts from the side that has the pension.
    qm::currTaxpayer = 1;
    EXPECT_EQ(check(&P::EPST1032), std::vector<Item>{ask});
    // The split is typed on return 1 alone: 5,000 on line D, equal to the pension above, 1,000 on
    // line E, the line the item asks about, and the married mark. Return 1 is still under review,
    // so the check that follows covers the return that splits.
    put({{"T1032", "lineD", "5000", 0, 1}, {"T1032", "lineE", "1000", 0, 1}, {"ID", "married", "X", 0, 1}});
    EXPECT_TRUE(check(&P::EPST1032).empty());
    // Back on return 0, which still has no entry of its own, an empty result can come only from
    // the split on return 1. A check that looked for a split on the return under review alone
    // would pass the step before and ask again here.
    qm::currTaxpayer = 0;
    EXPECT_TRUE(check(&P::EPST1032).empty());
}

// Two of the three RC forms in use: the item names the later one of the form list.
TEST_F(ReviewTest, OnlyOneRetirementPlanForm) {
    qm::Taxpayer* t = qm::currentTaxpayer();
    // The indexes are kept because they serve twice: to mark the two forms as used and, further
    // down, to tell which of them stands later in the list.
    const int rc267 = t->formList.indexOf("RC267"), rc269 = t->formList.indexOf("RC269");
    // Marking the form is enough for this rule, and no field of it is typed. One form alone must
    // draw nothing, which shows that the item expected below comes from having a second form and
    // not from RC267 as such.
    t->formList.setFormUsed(rc267, true);
    EXPECT_TRUE(check(&P::EPSRCForms).empty());
    // The test leaves RC268 unmarked, so the rule is met with two of the three forms and does not
    // wait for the third.
    t->formList.setFormUsed(rc269, true);
    // The later form is worked out from the list and not written down, so the test still holds if
    // the list is reordered. If RC267 stood at 40 and RC269 at 42, say, the item would be expected
    // on RC269; with the two places swapped, on RC267.
    const char* later = rc269 > rc267 ? "RC269" : "RC267";
    // Two forms in use give one item in all, not one for each, and it stands on line5123 whichever
    // form is the later. Comparing the whole list holds the check to that single item.
    EXPECT_EQ(check(&P::EPSRCForms),
              std::vector<Item>{error(later, "line5123", "You can only use one of the three forms: RC267, RC268, RC269.")});
}

}  // namespace
}  // namespace qmtest
