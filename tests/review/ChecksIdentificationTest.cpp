// Checks of identification, slips and federal credits, and of the marital
// status, the spouse and the working income tax benefit.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

// The slip number in the text counts from 1 while the item's index counts from 0: the case that
// puts its boxes at index 1 expects "(2)" here and passes 1 to error() as well.
const std::string pinBox =
    "Enter the number of months CPP or QPP benefits were received in box 21 on slip T4A(P) (2)";
const std::string interestReview =
    "Enter different types of interest income included in line 121 in the chart at bottom of form S4";
const std::string rrspTransfer =
    "Line 240 in Schedule 7 cannot exceed line 115 + line 129 + line 130 - line 6810 (form T936),\nnor can it exceed "
    "line 208.";
const std::string tuition =
    "You entered line 324, tuition & education amounts transferred from a child, on form S1,\nbut you did not enter "
    "line 5860 on form provincial 428, or vice versa.";

// A case holds its name, the check to run, the entries, the expected items and, for some, the
// province; an empty item list means the check must stay silent. Age is 2009 less the birth year:
// 1944 gives 65 and asks about Old Age Security, 1945 gives 64 and does not; 1995 gives 14 and may
// claim the BC credit, 1996 gives 13 and may not. For Quebec, 100 of income on one slip and 50 of
// tax on another pass because sums are compared, while 50 of tax without income breaks two rules
// and gives two items.
const std::vector<Case> identificationCases = {
    {"SinStartsWithZero", &P::EPSSIN, {{"ID", "SIN", "046454286"}},
     {error("ID", "SIN",
            "SIN's first digit is 0 (form ID). You are not eligible to NETFILE. Please print out your tax return and "
            "mail it to CRA.")}},
    {"SinEmpty", &P::EPSSIN, {}, {}},
    {"OasBornIn1944", &P::EPSOAS, {{"ID", "DOB_year", "1944"}},
     {error("APPENDIX", "noOAS", "Confirm you did not receive Old Age Security in this year.")}},
    {"OasBornIn1945", &P::EPSOAS, {{"ID", "DOB_year", "1945"}}, {}},
    {"OasConfirmed", &P::EPSOAS, {{"ID", "DOB_year", "1944"}, {"APPENDIX", "noOAS", "X"}}, {}},
    {"SupplementUnder60", &P::EPSOAS, {{"ID", "DOB_year", "1950"}, {"T1", "line146", "100"}},
     {error("T4A(OAS)", "box21", "You can only claim net federal supplements when you are 60 or older.")}},
    {"CppSecondSlipWithoutMonths", &P::EPSCPP,
     {{"T4A(P)", "box20", "100", 1}, {"T4A(P)", "box14", "100", 1}},
     {error("T4A(P)", "box21", pinBox, 1)}},
    {"CppBox20IsTheOtherBoxes", &P::EPSCPP, {{"T4A(P)", "box15", "50"}, {"T4A(P)", "box20", "50"}}, {}},
    {"CppBenefitsWithoutSplit", &P::EPSCPP, {{"T4A(P)", "box20", "80"}, {"T4A(P)", "box21", "12"}},
     {error("T4A(P)", "box16",
            "Enter the disability benefit included in CPP or QPP benefits, box 16 on slip T4A(P) (1), and/or the "
            "retirement benefit included in CPP or QPP benefits, box 14 on slip T4A(P) (1)")}},
    {"InterestOnlyJoint", &P::EPS121, {{"S4", "line121", "100"}, {"S4", "joint_account", "50"}}, {}},
    {"InterestNoChart", &P::EPS121, {{"S4", "line121", "100"}}, {review("S4", "bank_interest", interestReview)}},
    {"InterestChartTooLarge", &P::EPS121, {{"S4", "line121", "100"}, {"S4", "bank_interest", "150"}},
     {error("S4", "line121",
            "Sum of all interest fields at bottom of form S4 can't exceed line 121 on form S4")}},
    {"RrspTransferAtLimit", &P::EPS240,
     {{"S7", "line240", "100"}, {"T1", "line115", "100"}, {"T1", "line208", "100"}}, {}},
    {"RrspTransferCentOver", &P::EPS240,
     {{"S7", "line240", "100.01"}, {"T1", "line115", "100"}, {"T1", "line208", "200"}},
     {error("S7", "line240", rrspTransfer)}},
    {"TuitionYukonIgnored", &P::EPS324, {{"S1", "line324", "500"}}, {}, "YT"},
    {"TuitionOntarioWithoutProvincial", &P::EPS324, {{"S1", "line324", "500"}},
     {review("S1", "line324", tuition)}, "ON"},
    {"BcSalesTaxAt14", &P::EPSBC479, {{"ID", "DOB_year", "1995"}, {"BC479", "line6033", "100"}}, {}, "BC"},
    {"BcSalesTaxUnder14", &P::EPSBC479, {{"ID", "DOB_year", "1996"}, {"BC479", "line6033", "100"}},
     {error("BC479", "line6033", "You must be 14 or older to claim BC sales tax credit.")}, "BC"},
    {"QuebecSumsNotCopies", &P::EPSQC, {{"RL-1", "boxA", "100"}, {"RL-1", "boxE", "50", 1}}, {}},
    {"QuebecTaxWithoutIncome", &P::EPSQC, {{"RL-1", "boxE", "50"}},
     {error("RL-1", "boxE", "Quebec tax deducted cannot exceed the income on which Quebec tax was withheld."),
      error("RL-1", "boxA",
            "Quebec tax deducted and income on which Quebec tax was withheld must be both entered, or neither of "
            "them.")}},
};


// An empty subclass gives this table a suite name of its own, so the instantiation below feeds
// these cases to this suite's test alone.
class IdentificationChecks : public CheckTable {};
TEST_P(IdentificationChecks, Finds) { runCase(); }
// Combine pairs every case with 1 and with 2, and a case has a single list of expected items, so
// that list must hold for both. GoogleTest wants test names to be unique and made of letters,
// digits and underscores; the case names in the table keep to that.
INSTANTIATE_TEST_SUITE_P(Identification, IdentificationChecks,
                         ::testing::Combine(::testing::ValuesIn(identificationCases), ::testing::Values(1, 2)), caseName);

// The closing space matters, because the cases append their own second sentence directly to this
// text.
const std::string notMarried =
    "Your marital status is not married or living common-law, and you don't designate marital status change in form "
    "APPENDIX. ";
const std::string marriedOrChange =
    "Your marital status is married or living common-law, or you designate marital status change in form APPENDIX. ";
// Built at program start from marriedOrChange, which must stay above it: objects at namespace
// scope in one source file are initialised in the order of their definitions, and placed earlier
// this would read a string not yet constructed.
const std::string nilIncome =
    marriedOrChange +
    "But net income of spouse or common-law partner in form ID is NIL.\nPlease confirm at line 9918 on form APPENDIX "
    "that your spouse or common-law partner's net income is NIL in year 2009.";

const std::vector<Case> spouseCases = {
    {"SingleWithSpouseName", &P::EPSSpouseIncome,
     {{"ID", "single", "X"}, {"ID", "spouse_first_name", "Ann"}, {"ID", "spouse_DOB_year", "1960"}},
     {error("ID", "spouse_first_name", notMarried + "You should not enter spouse related information on form ID.")}},
    {"SingleWithAppendixLines", &P::EPSSpouseIncome, {{"APPENDIX", "line5537", "10"}},
     {error("APPENDIX", "line5537", notMarried + "Line 5537 on form APPENDIX does not apply.")}},
    {"SpouseAmountWhileSingle", &P::EPSMarried, {{"ID", "spouse_net_income", "100"}},
     {error("APPENDIX", "marriageChange",
            "You claimed spouse or common-law partner's net income (form ID) or spouse amount (form S1) but your "
            "marital status is not married or living common-law.\nYou must be married or living common-law at any time "
            "during 2009. Please complete the section Marital Status Change on form APPENDIX.")}},
    {"GstWithSpouseWhileSingle", &P::EPSGST, {{"ID", "GST_yes", "X"}, {"ID", "spouse_SIN", "046454286"}},
     {review("S2", "line10",
             "You claimed GST/HST credit & entered information for your spouse or common-law partner, but your marital "
             "status is not married or living common law (form ID).\nRefer to red comments in form S2 for more "
             "information.")}},
    {"DependantWhileMarried", &P::EPSDivorced, {{"ID", "married", "X"}, {"S5", "chart1_amount", "100"}},
     {review("APPENDIX", "currYearSeparation",
             "You claimed an amount for an eligible dependant (line 305) on form S5 but your marital status is married "
             "or living common law.\nTo claim the credit, you need to indicate at least one of the following situations "
             "on form APPENDIX:\nMarital status change: you were single, divorced, separated or widowed at any time "
             "during year 2009.\nCurrent year separation: your marital status is married or living common-low on "
             "December 31, 2008 and you have separated but reconciled in the year 2009. Or, at any time during the year "
             "2009, was not living with, supporting, or being supported by that person.")}},
    {"WitbIncomeJustBelow", &P::EPSS6, {{"S6", "line28", "100"}, {"S6", "line7_col1", "909.99"}},
     {error("S6", "line391_yes",
            "Your working income (line 7 of Schedule 6) is less than $910. You can't claim WITB.\nNote: your spouse (if "
            "applicable) might be able to claim the WITB if his/her working income is greater than $910.")}},
    {"WitbIncomeAtThreshold", &P::EPSS6, {{"S6", "line28", "100"}, {"S6", "line7_col1", "910"}}, {}},
    {"WitbReserveIncomeAboveLine385", &P::EPSS6,
     {{"T4", "box71", "500"}, {"S6", "line388", "800"}, {"S6", "line385", "400"}, {"S6", "line7_col1", "5000"},
      {"S6", "line28", "100"}},
     {error("S6", "line385", "Line 385 of S6 must be greater than or equal to sum of box 71 of all T4 slips.")}},
};

class SpouseChecks : public CheckTable {};
TEST_P(SpouseChecks, Finds) { runCase(); }
// Eight cases with two values each make 16 tests. The net income left empty is not among them,
// since its items change with the number of returns.
INSTANTIATE_TEST_SUITE_P(Spouse, SpouseChecks,
                         ::testing::Combine(::testing::ValuesIn(spouseCases), ::testing::Values(1, 2)), caseName);

// Alone in the file and married, with the spouse's net income left empty: one
// item asks to enter it, another to confirm a nil income; with two returns
// only the confirmation is asked.
TEST_F(ReviewTest, SpouseNetIncomeNotEnteredIsAskedOnlyWithOneReturn) {
    put({"ID", "married", "X"});
    const std::vector<Item> one = check(&P::EPSSpouseIncome);
    // ASSERT ends the test here on a wrong count; with EXPECT the next lines could index past the
    // end of the list.
    ASSERT_EQ(one.size(), 2u);
    // The order of the items is checked too: the request to enter the income comes first, as a
    // review item, and the confirmation second, as an error.
    EXPECT_EQ(one[0], review("ID", "spouse_net_income",
                             marriedOrChange +
                                 "But you don't enter spouse or common-law partner's net income in form ID.\nPlease "
                                 "enter it in form ID. If net income is NIL, enter 0."));
    EXPECT_EQ(one[1], error("APPENDIX", "spouseNoIncome", nilIncome));
    // The married tick from the first put is still in place. A typed 0 counts as entered, so the
    // request goes away, but the income is still nil and has to be confirmed.
    put({"ID", "spouse_net_income", "0"});
    EXPECT_EQ(check(&P::EPSSpouseIncome), std::vector<Item>{error("APPENDIX", "spouseNoIncome", nilIncome)});

    spouseCurrent();
    // The tick is put again after spouseCurrent(), but no net income is, so the list would show
    // the request if it were still made.
    put({"ID", "married", "X"});
    EXPECT_EQ(check(&P::EPSSpouseIncome), std::vector<Item>{error("APPENDIX", "spouseNoIncome", nilIncome)});
    EXPECT_TRUE(check(&P::EPSSpouseUCCB).empty());
}

// A designated eligible spouse needs every line of column 2 typed, a 0 included.
TEST_F(ReviewTest, DesignatedSpouseNeedsColumnTwoTyped) {
    // Column 2 has a typed 0 on one line and no entry on the others, so a partly filled column is
    // still reported. The 5000 keeps the working income above the 910 limit, whose item would
    // otherwise join the list.
    put({{"ID", "married", "X"}, {"S6", "line382_yes", "X"}, {"S6", "line3_col2", "0"}, {"S6", "line7_col1", "5000"},
         {"S6", "line28", "100"}});
    EXPECT_EQ(check(&P::EPSS6), std::vector<Item>{error("S6", "line389",
                                                        "You claimed eligible spouse on line 382 of S6. Please enter all "
                                                        "lines on column 2 of S6. Enter 0 if an amount is zero.")});
}

// A single taxpayer's non-resident-spouse tick is emptied by the run, and the
// page shows it at once when it shows APPENDIX.
TEST_F(ReviewTest, NotMarriedClearsTheNonResidentSpouseTick) {
    put({"APPENDIX", "spouseNonResident", "X"});
    qm::currForm = "APPENDIX";
    // Emptied after the put and before the check, so that the event found at the end can come only
    // from the run itself.
    headless.events.clear();
    // The tick is removed without any item, so the list alone cannot prove it; the next two lines
    // look at the field and at the event.
    EXPECT_TRUE(check(&P::EPSMarried).empty());
    EXPECT_EQ(qm::getFieldValue("spouseNonResident", "APPENDIX").stringValue(), "");
    EXPECT_TRUE(headless.hasEvent("restoreValue:"));
}

// With two returns the federal and provincial spouse schedules are not compared.
TEST_F(ReviewTest, SpouseSchedulesComparedWithOneReturnOnly) {
    qm::currProvince = "ON";
    put({{"ON(S2)", "line5902", ""}, {"S2", "line353", "100"}});
    // The item is placed on the provincial field, although the amount was claimed on the federal
    // line.
    EXPECT_EQ(check(&P::EPSS2),
              std::vector<Item>{error("ON(S2)", "line5902",
                                      "A claim at line 353 (Schedule S2) requires a corresponding claim at field 5902 "
                                      "(provincial Schedule S2) and vice versa")});
    // The entries stay as they are, so the number of returns is the one thing that can change the
    // result.
    qm::taxpayerNumber = 2;
    EXPECT_TRUE(check(&P::EPSS2).empty());
}

}  // namespace
}  // namespace qmtest
