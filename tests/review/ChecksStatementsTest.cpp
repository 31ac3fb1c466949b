// Checks of fiscal periods, statements, programme statements, income and eligibility.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

// Builds the six entries that type a fiscal period into one copy of a form. The dates are cut up
// as text and never validated, so a case can pass an impossible day such as 2009-02-30 and leave
// the judgement to the check under test. The entries name no taxpayer, so put() types them into
// whichever return is current.
std::vector<Entry> period(const char* form, int copy, const char* from, const char* to) {
    // Cuts by fixed position, so the dates must be written yyyy-mm-dd with leading zeros:
    // "2009-06-01" gives "2009", "06" and "01", while "2009-1-1" would give "1-" as the month and
    // an empty day.
    auto parts = [](const char* date) {
        std::string d(date);
        return std::array<std::string, 3>{d.substr(0, 4), d.substr(5, 2), d.substr(8, 2)};
    };
    auto a = parts(from), b = parts(to);
    return {{form, "fiscal_from_year", a[0], copy}, {form, "fiscal_from_month", a[1], copy},
            {form, "fiscal_from_day", a[2], copy},  {form, "fiscal_to_year", b[0], copy},
            {form, "fiscal_to_month", b[1], copy},  {form, "fiscal_to_day", b[2], copy}};
}

// Takes the first list by value so that it can be extended and returned while the caller's stays
// as it was. The entries of b follow those of a, and put() types them in that order.
std::vector<Entry> join(std::vector<Entry> a, const std::vector<Entry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay above statementCases: both are built at start-up in order of definition, and the
// PartYearBothMonths row copies this text.
const std::string partYear =
    "You claimed part-year residence on form ID.\nYou are not eligible to NETFILE. Please print out your tax return and "
    "mail it to CRA.";

// A row holds the check to run, the entries typed first, the exact items expected in order, and
// optionally the province of residence; without one, dec31_province is not typed. Copies count
// from 0 here but from 1 in the messages, so the bad period on copy 1 reads "T2125 (2)". Review
// texts leave out the closing request, which items() strips before comparing. Several rows sit in
// pairs around a limit: a period ending the same day is an error and one ending the next day
// passes; for 2009, birth in 1992 gives 17 and an error, birth in 1991 gives 18 and none.
const std::vector<Case> statementCases = {
    {"PeriodEndDateWrong", &P::EPSPeriod1,
     join(period("T2125", 0, "2009-01-01", "2009-12-31"), period("T2125", 1, "2009-01-01", "2009-02-30")),
     {error("T2125", "fiscal_to_year", "The fiscal period end date has a wrong format in form T2125 (2)", 1)}},
    {"PeriodSameDay", &P::EPSPeriod1, period("T2124", 0, "2009-06-01", "2009-06-01"),
     {error("T2124", "fiscal_from_year",
            "The fiscal period start date cannot be equal to or later than the fiscal period end date in form T2124 "
            "(1)")}},
    {"PeriodNextDay", &P::EPSPeriod1, period("T2124", 0, "2009-06-01", "2009-06-02"), {}},
    {"PeriodYearsOutOfRange", &P::EPSPeriod1, period("T2124", 0, "2007-06-01", "2011-06-02"),
     {error("T2124", "fiscal_from_year", "The fiscal period start year can only be 2008 or 2009 in form T2124 (1)"),
      error("T2124", "fiscal_to_year", "The fiscal period end year can only be 2009 or 2010 in form T2124 (1)")}},
    {"SharesMakeAHundred", &P::EPSSelfEmploy,
     {{"T1163", "your_share", "33.33"}, {"T1163", "partner1_share", "33.33"}, {"T1163", "partner2_share", "33.34"}},
     {}},
    {"SharesShort", &P::EPSSelfEmploy, {{"T1163", "your_share", "50"}, {"T1163", "partner1_share", "40"}},
     {error("T1163", "your_share",
            "The sum of the percentage share fields for all fields under the Partnership Information area must be 100% "
            "(form T1163).")}},
    {"InvestmentExpensesWithoutIncome", &P::EPS6808, {{"T936", "line6808", "100"}},
     {error("T936", "line6808",
            "You entered field 6808, other investment expenses, on form T936.\nYou didn't enter line 141, 143 and 232 on "
            "form T1.")}},
    {"CommonLawWithoutSpouseName", &P::EPSSpouseName, {{"ID", "common_law", "X"}},
     {review("ID", "spouse_first_name", "Spouse or common-law partner's name is missing in form ID.")}},
    {"SpouseEarnsACentMore", &P::EPSSpouseAmount,
     {{"S1", "claim303", "X"}, {"T1", "line236", "1000"}, {"ID", "spouse_net_income", "1000.01"}},
     {review("S1", "claim303",
             "You claimed line 303 on form S1. However, your net income is lower than your spouse's. It is usually more "
             "beneficial if the person with higher net income claims this amount.")}},
    {"NoIncomeNotConfirmed", &P::EPSNoIncome, {},
     {error("APPENDIX", "noIncome",
            "There is no income from line 101 to line 150 of form T1. Please confirm this at line 9915 in form "
            "APPENDIX.")}},
    {"NoIncomeConfirmedWithIncome", &P::EPSNoIncome, {{"APPENDIX", "noIncome", "X"}, {"T1", "line101", "100"}},
     {error("APPENDIX", "noIncome",
            "You indicated you have no income at line 9915 on form APPENDIX but you also claimed income at line 101 to "
            "line 150.")}},
    {"ApprenticeBornIn1992", &P::EPST1272, {{"ID", "DOB_year", "1992"}, {"T1272", "line6177", "100"}},
     {error("T1272", "line6177", "You must be 18 or older to claim line 6177 in form T1272")}},
    {"ApprenticeBornIn1991", &P::EPST1272, {{"ID", "DOB_year", "1991"}, {"T1272", "line6177", "100"}}, {}},
    {"SelfEmployedElsewhere", &P::EPSProvince1, {{"ID", "self_employ_province", "AB"}},
     {error("ID", "self_employ_province",
            "You claimed different province or territory of self-employment than the province or territory where you "
            "reside on December 31 2009.\nYou are not eligible to NETFILE. Please print out your tax return and mail it "
            "to CRA.")},
     "ON"},
    {"PartYearBothMonths", &P::EPSPartYear, {{"ID", "entry_month", "3"}, {"ID", "departure_month", "9"}},
     {error("ID", "entry_month", partYear)}},
    {"StatementBNeedsA", &P::EPST1164, {{"T1164", "netfile1", "1"}},
     {error("T1163", "farm_loss_type", "To use form T1164, you must first use form T1163.")}},
    {"ContactWithoutDetails", &P::EPST1273, {{"T1273", "netfile", "1"}, {"T1273", "contact_person", "X"},
                                             {"T1273", "letter2contact_no", "X"}},
     {error("T1273", "contact_first_name", "Please enter information of contact person in form T1273.")}},
    {"HarmonizedProvinceFilesT1163", &P::EPSCAIS, {{"T1163", "netfile", "1"}, {"T1163", "netfile", "1", 1}},
     {error("ID", "dec31_province", "Use form T1273 instead of T1163 to claim AgriStability and AgriInvest Programs income.")},
     "SK"},
    {"AlbertaFilesT1273", &P::EPSCAIS, {{"T1273", "netfile", "1"}},
     {error("ID", "dec31_province", "Use form T1163 instead of T1273 to claim AgriStability and AgriInvest Programs income.")},
     "AB"},
    {"SupplementaryDataOnSecondCopy", &P::EPSCAIS,
     {{"T1273", "netfile", "1"}, {"T1273", "section7_endofyear_price1", "5"}, {"T1273", "netfile", "1", 1}},
     {error("T1273", "PIN5",
            "Enter AgriStability and AgriInvest Programs supplementary information in page 5-7 of form T1273.", 1)},
     "MB"},
    {"LivestockRowsBeyondTen", &P::EPSCAIS,
     {{"T1273", "netfile", "1"}, {"T1273", "CAIS", "3"}, {"T1273", "section7_code12", "A"},
      {"T1273", "section7_code14", "B"}},
     {error("T1273", "section7_code12",
            "Use only first 10 rows of section 7, Livestock Inventory Valuation, in form T1273.\n\nTo claim more than 10 "
            "items, please print out your tax return and mail it to CRA.")},
     "MB"},
};


// Adds nothing to CheckTable; a type of its own gives this table its own suite name, apart from
// other tables built on the same base.
class StatementChecks : public CheckTable {};
TEST_P(StatementChecks, Finds) { runCase(); }
// Combine runs every row twice, with 1 and with 2 returns in use; for 2, runCase() makes the
// spouse's return current before typing. caseName yields names such as PeriodSameDay_1returns, so
// row names must be unique within the table and hold only characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Statements, StatementChecks,
                         ::testing::Combine(::testing::ValuesIn(statementCases), ::testing::Values(1, 2)), caseName);

// Business and professional income with nothing else entered: per line one
// error and five items to confirm, in the order of the field checks.
TEST_F(ReviewTest, SelfEmploymentLinesEachAskTheirQuestions) {
    put({{"T1", "line135", "1000"}, {"T1", "line137", "500"}});
    const std::vector<Item> found = check(&P::EPSSelfEmploy);
    ASSERT_EQ(found.size(), 12u);
    EXPECT_EQ(found[0], error("ID", "self_employ_province",
                              "You claimed self-employment income on line 135 but did not enter the province or "
                              "territory of self-employment on form ID."));
    EXPECT_EQ(found[5].field, "line6810");
    EXPECT_EQ(found[6].text.substr(0, 52), "You claimed self-employment income on line 137 but d");
}

// A trust's foreign business income (T3 box 24) is on line 135 but is no business of the person's: nothing is
// asked for it alone, and the questions come back with income of the person's own business beside it.
TEST_F(ReviewTest, TrustBusinessIncomeAsksNothing) {
    put({{"T3", "add_box1_num", "24"}, {"T3", "add_box1_amount", "1000"}});
    EXPECT_DOUBLE_EQ(qm::currentTaxpayer()->form("T1")->copy(0)->field("line135")->numValue, 1000);
    EXPECT_TRUE(check(&P::EPSSelfEmploy).empty());
    // Typed on top of the T3 entries, which stay in place, so both kinds of income are now
    // present.
    put({{"T5013", "box35", "500"}});
    // check() clears the list and its counters before running, so these items come from this run
    // alone.
    const std::vector<Item> found = check(&P::EPSSelfEmploy);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].field, "self_employ_province");
}

// A statement not in use keeps its period untested.
TEST_F(ReviewTest, PeriodOfAFormNotInUseIsNotTested) {
    // The same period gives an error in the PeriodSameDay case, so an empty result here can be put
    // down to the form not being in use.
    put(period("T2124", 0, "2009-06-01", "2009-06-01"));
    qm::Taxpayer* t = qm::currentTaxpayer();
    // Has to come after the typing, because put() itself puts the form in use. The typed dates are
    // not cleared here.
    t->formList.setFormUsed(t->formList.indexOf("T2124"), false);
    EXPECT_TRUE(check(&P::EPSPeriod1).empty());
}

}  // namespace
}  // namespace qmtest
