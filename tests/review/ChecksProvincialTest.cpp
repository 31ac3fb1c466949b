// Checks of the provincial and territorial forms and of the provincial credit forms.
#include "review/ReviewFixture.h"

namespace qmtest {
namespace {

using P = qm::Prescreen;

const std::vector<Case> provincialCases = {
    {"OntarioCheckOutsideOntario", &P::EPSON479, {{"ON479", "line6324", "100"}}, {}, "MB"},
    {"Ontario6324And6322Together", &P::EPSON479,
     {{"ON479", "line6324", "100"}, {"ON479", "line6322", "100"}, {"ON479", "line6326_yes", "X"},
      {"ON479", "line6327", "X"}, {"ON479", "line6325", "10"}, {"ON479", "line6320", "10"},
      {"ID", "self_employ_province", "ON"}, {"T1", "line135", "1000"}},
     {}, "ON"},
    {"Ontario6324Alone", &P::EPSON479,
     {{"ON479", "line6324", "100"}, {"ID", "self_employ_province", "ON"}, {"T1", "line135", "1000"}},
     {error("ON479", "line6324", "You claim line 6324 without line 6322 on form ON479.")}, "ON"},
    {"OntarioSelfEmployedWithoutProvince", &P::EPSON479,
     {{"ON479", "line6322", "100"}, {"ON479", "line6324", "100"}, {"ON479", "line6326_no", "X"},
      {"T1", "line135", "1000"}},
     {error("ID", "self_employ_province",
            "You must be self-employed in year 2009 to claim Ontario tax credits for self-employed individuals on form "
            "ON479.\nYou also need to indicate your province of self-employment in sheet ID.")},
     "ON"},
    {"ManitobaAdvanceNotConfirmed", &P::EPSMB428, {{"MB479", "line6112", "100"}},
     {error("APPENDIX", "noMBAssistance",
            "Confirm no Manitoba Education/Property tax credit advance was received on line 6114 on form MB479 in year "
            "2009")},
     "MB"},
    {"ManitobaSchoolTax", &P::EPSMB428, {{"MB479", "line6120", "100"}},
     {review("MB479", "line6122", "Confirm you have no school tax paid in Manitoba in year 2009 at line 6122 on form MB479.")},
     "MB"},
    {"ManitobaBookPublishing", &P::EPSMB479, {{"MB479", "line6143", "100"}},
     {error("MB479", "line6143",
            "You must have self-employment income at line 122, 135 or 137 on form T1 to claim Manitoba Book Publishing "
            "Tax Credit at line 6143 on form MB479.")},
     "MB"},
    {"NovaScotia6378Without6379", &P::EPSNS428, {{"NS428", "line6378", "100"}},
     {error("NS428", "line6378", "You claim line 6378 without line 6379 on form NS428.")}, "NS"},
    {"NorthwestSpouseCredit", &P::EPSNT479, {{"ID", "married", "X"}, {"NT479", "line7", "100"}},
     {error("APPENDIX", "spouseCreditZero",
            "Confirm line 6248, spouse or common-law partner's basic cost of living tax credit, on form NT479 is 0.")},
     "NT"},
    {"NunavutBusinessTraining", &P::EPSNU479, {{"NU479", "line6399", "100"}},
     {error("NU479", "line6399",
            "You must have self-employment income at line 122, 135, 137, 139, 141 or 143 on form T1 to claim Nunavut "
            "Business Training Tax Credit at line 6399 on form NU479.")},
     "NU"},
    {"PeiSpouseScheduleZeroLine", &P::EPSPE_S2, {{"PE(S2)", "spouse_not_PE", "X"}, {"S2", "line353", "100"}}, {}, "PE"},
    {"PeiSpouseScheduleDiffers", &P::EPSPE_S2,
     {{"PE(S2)", "spouse_not_PE", "X"}, {"S2", "line353", "100"}, {"PE(S2)", "line5902", "90"}},
     {error("PE(S2)", "line5902",
            "You indicate that your spouse is not PEI resident on form PE(S2). In this case, line 5902 of PE(S2) must be "
            "equal to line 353 of S2.")},
     "PE"},
    {"NewfoundlandBornIn1992", &P::EPSNL428, {{"ID", "DOB_year", "1992"}, {"NL428", "line6176", "100"}},
     {error("NL428", "line6176", "You must be 18 or older to claim line 6176 in form NL428")}, "NL"},
    {"NewfoundlandBornIn1991", &P::EPSNL428, {{"ID", "DOB_year", "1991"}, {"NL428", "line6176", "100"}}, {}, "NL"},
    {"Saskatchewan6356And6357WithoutEmployment", &P::EPSSK428,
     {{"SK428", "line6356", "100"}, {"SK428", "line6357", "100"}},
     {error("SK428", "line6356", "Fields 6356 and 6357 on form SK428 cannot be present together on the same return."),
      error("SK428", "line6356",
            "You can't claim line 6356 on form SK428 since you have no employment income on line 101 and 104 on form T1"),
      error("SK428", "line6357",
            "You can't claim line 6357 on form SK428 since you have no employment income on line 101 and 104 on form "
            "T1")},
     "SK"},
    {"SaskatchewanChildrenOnlyOnSK428", &P::EPSSK428, {{"SK428", "line6370", "2"}},
     {review("S1", "line366",
             "You claim line 6370 on form SK428 but do not claim line 366 on form S1, or vice versa.\nPlease check if "
             "you can claim both for your children.")},
     "SK"},
    {"SaskatchewanRebateAtMaximum", &P::EPSSK479,
     {{"SK479", "line5970", "2"}, {"SK479", "line5971", "1"}, {"SK479", "line5972", "6400"}}, {}, "SK"},
    {"SaskatchewanRebateBelowMaximum", &P::EPSSK479,
     {{"SK479", "line5970", "2"}, {"SK479", "line5971", "1"}, {"SK479", "line5972", "5000"}},
     {error("SK479", "line5972",
            "Maximum Rebate for Saskatchewan graduate tuition rebate (form SK479) program type 2 is:\n2009 - $6400.00")},
     "SK"},
    {"SaskatchewanRebateWithoutType", &P::EPSSK479, {{"SK479", "line5975", "500"}},
     {error("SK479", "line5973",
            "Enter all three fields for program 2 for Saskatchewan graduate tuition rebate on form SK479, or none of "
            "them.")},
     "SK"},
    {"BcTrainingWithoutSelfEmployment", &P::EPST1014_1, {{"T1014-1", "line4", "100"}},
     {error("T1014-1", "line4",
            "You must have self-employment income at line 135, 137, 139, 141 or 143 on form T1 to claim British "
            "Columbia Training Tax Credit (for employer) on form T1014-1.")}},
    {"TuitionRebateYear07", &P::EPST1005, {{"T1005", "line6084", "07"}, {"T1005", "line6087", "100"}}, {}},
    {"TuitionRebateYear06", &P::EPST1005, {{"T1005", "line6084", "06"}, {"T1005", "line6087", "100"}},
     {error("T1005", "line6084",
            "The entry at field 6084 cannot be:\ni. Prior to 2007\nii. Greater than the current tax year\niii. More than "
            "10 years before the current tax year\niv. Prior to the current tax year if an entry at field 6084 was made "
            "in any previous tax years.")}},
    {"TuitionRebateYearWithoutAmount", &P::EPST1005, {{"T1005", "line6084", "08"}, {"T1005", "line6088", "X"}},
     {error("T1005", "line6088",
            "To claim line 6088 of form T1005, you must also enter line 6084 and 6087 of form T1005."),
      error("T1005", "line6084",
            "To claim line 6084 of form T1005, you must also enter line 6087 of form T1005 and vice versa.")}},
    {"OdourControlWithoutFarming", &P::EPST4164, {{"T4164", "line6133", "100"}},
     {error("T4164", "line6133", "To claim line 6133 of form T4164, you must have farming income on line 141 of form T1.")}},
};


// A suite of its own keeps these cases apart from the other tables, which derive from the same
// CheckTable.
class ProvincialChecks : public CheckTable {};
TEST_P(ProvincialChecks, Finds) { runCase(); }
// Each case runs with 1 and with 2 and must give the same items both times. A rule that compares
// the two returns cannot be written as such a case, so the credit claimed by both spouses has its
// own test at the end.
INSTANTIATE_TEST_SUITE_P(Provincial, ProvincialChecks,
                         ::testing::Combine(::testing::ValuesIn(provincialCases), ::testing::Values(1, 2)), caseName);

// An advance received empties the box that confirms none; nothing is added.
TEST_F(ReviewTest, ManitobaAdvanceEmptiesItsConfirmation) {
    // The province has to be set by hand here, since this test does not take it from a case of the
    // table.
    qm::currProvince = "MB";
    // Both the confirmation and the advance it denies are present, a contradiction that the check
    // settles by dropping the tick.
    put({{"APPENDIX", "noMBAssistance", "X"}, {"MB479", "line6114", "100"}});
    // This call does the work as well as testing the list: the field read on the next line is
    // changed by the run. A case of the table could not show that, as it lists expected items and
    // no field values.
    EXPECT_TRUE(check(&P::EPSMB428).empty());
    EXPECT_EQ(qm::getFieldValue("noMBAssistance", "APPENDIX").stringValue(), "");
}

// Both returns claim the Ontario line 6033 or the Manitoba line 7: each return's review names it.
TEST_F(ReviewTest, SpouseClaimedTheSameCredit) {
    qm::currProvince = "ON";
    // The fourth value is the index of the form's copy and the fifth that of the return, both
    // counted from 0, so each return holds its own claim of 100.
    put({{"ON479", "line6033", "100", 0, 0}, {"ON479", "line6033", "100", 0, 1}});
    // The second return's claim is already stored but must not count yet, which shows that the
    // check goes by the number of returns and not by the data it finds.
    EXPECT_TRUE(check(&P::EPSON479).empty());  // one return in use
    qm::taxpayerNumber = 2;
    // Built once because both returns must get the very same item; neither claim has priority over
    // the other.
    const Item claimed = error("ON479", "line6033", "You can't claim line 6033 of ON479 since your spouse has claimed.");
    EXPECT_EQ(check(&P::EPSON479), std::vector<Item>{claimed});
    // taxpayerNumber is a count and currTaxpayer an index from 0, so 1 selects the second return.
    // The rule has to work in both directions.
    qm::currTaxpayer = 1;
    EXPECT_EQ(check(&P::EPSON479), std::vector<Item>{claimed});

    // Manitoba: a claimed involuntary separation needs the other return's line 9 as well.
    qm::currTaxpayer = 0;
    // taxpayerNumber is still 2 from the Ontario part, which the comparison between returns needs.
    // The Ontario entries also remain, but they sit on ON479 and the Manitoba check is expected to
    // ignore them.
    qm::currProvince = "MB";
    put({{"MB479", "line7", "100", 0, 0}, {"MB479", "line7", "100", 0, 1}, {"MB479", "line6089", "X", 0, 0}});
    EXPECT_TRUE(check(&P::EPSMB479).empty());
    // The 50 goes to return 1, not to the return under review. It is the only change since the
    // silent run, so the item that now appears is due to it.
    put({"MB479", "line9", "50", 0, 1});
    EXPECT_EQ(check(&P::EPSMB479),
              std::vector<Item>{error("MB479", "line7", "You can't claim line 7 of MB479 since your spouse has claimed.")});
}

}  // namespace
}  // namespace qmtest
