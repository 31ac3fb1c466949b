// The provincial credits of one form each, or of a form with its worksheets:
// each from its own lines, within its caps and its province's tax, reaching
// its line of the province's forms, and printed only for its province.
#include <string>
#include <utility>

#include "forms/provincial/ProvincialTestModel.h"

namespace qmtest {
namespace {

class SingleCredits : public ProvincialTestModel {
protected:
    static int printed(const char* form, std::size_t copy = 0) { return tp(0)->form(form)->copy(copy)->printNum(); }
    // Types an entry into copy k of a form with several copies, adding copies up to it.
    static void enterCopy(const char* form, std::size_t k, const char* field, const char* text) {
        while (tp(0)->form(form)->copyCount() <= k || !used(form)) tp(0)->addForm(form);
        ASSERT_TRUE(enter(form, field, text, static_cast<int>(k)));
    }
    static double copyNum(const char* form, std::size_t k, const char* field) {
        return tp(0)->form(form)->copy(k)->field(field)->numValue;
    }
};

// The individual's credit: the amounts entered, and half of each again for an
// Indian or a person who claims the disability amount; line 6344 is entered,
// not calculated, and still counts.
TEST_F(SingleCredits, BritishColumbiaTrainingCreditOfTheIndividual) {
    live("BC");
    EXPECT_EQ(printed("T1014"), -1);  // not set up
    ASSERT_TRUE(type("T1014", "line1", "1000"));
    EXPECT_EQ(num("T1014", "line9"), 0);
    EXPECT_NEAR(num("T1014", "line18"), 1000, 0.001);
    EXPECT_EQ(printed("T1014"), 0);
    ASSERT_TRUE(type("T1014", "indian", "X"));
    EXPECT_NEAR(num("T1014", "line9"), 500, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1500, 0.001);
    ASSERT_TRUE(type("T1014", "indian", ""));
    EXPECT_NEAR(num("T1014", "line18"), 1000, 0.001);
    ASSERT_TRUE(type("S1", "claim316", "X"));
    EXPECT_NEAR(num("T1014", "line9"), 500, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1500, 0.001);

    ASSERT_TRUE(type("T1014", "line6344", "2000"));
    ASSERT_TRUE(type("T1014", "line5", "300"));
    ASSERT_TRUE(type("T1014", "line6", "100"));
    EXPECT_NEAR(num("T1014", "line8"), 2400, 0.001);
    EXPECT_NEAR(num("T1014", "line11"), 1000, 0.001);
    EXPECT_NEAR(num("T1014", "line6346"), 500 + 1000 + 150 + 50, 0.001);
    EXPECT_NEAR(num("T1014", "line18"), 1000 + 2400 + 1700, 0.001);
    EXPECT_NEAR(num("BC479", "line6055"), 5100, 0.001);
    EXPECT_NEAR(num("BC479", "line22_1"), 5100, 0.001);
    live("ON");
    EXPECT_EQ(printed("T1014"), -1);
}

// The employer's worksheets: each amount at 15 % within its own cap, half of
// lines 3 and 10 again, and T1014-1 adding every worksheet's results.
TEST_F(SingleCredits, BritishColumbiaTrainingWorksheets) {
    live("BC");
    struct Cap {
        const char* amount;
        const char* text;
        const char* result;
        double expected;
    };
    for (const Cap& c : {Cap{"line1", "30000", "line3", 3008}, Cap{"line1", "20000", "line3", 3000},
                         Cap{"line4", "20000", "line6", 2500}, Cap{"line4", "10000", "line6", 1500},
                         Cap{"line7", "30000", "line9", 3000}, Cap{"line7", "10000", "line9", 1500},
                         Cap{"line16", "10000", "line18", 1000}, Cap{"line16", "6000", "line18", 900}}) {
        enterCopy("T1014WS", 0, c.amount, c.text);
        EXPECT_NEAR(copyNum("T1014WS", 0, c.result), c.expected, 0.001) << c.amount << " " << c.text;
    }
    // Line 1 20,000, lines 4 and 7 10,000, line 16 6,000.
    EXPECT_NEAR(copyNum("T1014WS", 0, "line10"), 3000, 0.001);
    EXPECT_NEAR(copyNum("T1014WS", 0, "line15"), 3000, 0.001);
    EXPECT_NEAR(copyNum("T1014WS", 0, "line19"), 3900, 0.001);
    EXPECT_EQ(printed("T1014WS"), 0);

    enterCopy("T1014WS", 1, "line1", "10000");
    EXPECT_NEAR(copyNum("T1014WS", 1, "line3"), 1500, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6347"), 4500, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6348"), 3000, 0.001);
    EXPECT_NEAR(num("T1014-1", "line6349"), 3900 + 750, 0.001);
    EXPECT_NEAR(num("T1014-1", "line4"), 12150, 0.001);
    EXPECT_NEAR(num("BC479", "line6056"), 12150, 0.001);
    enterCopy("T1014WS", 0, "line1", "0");
    EXPECT_NEAR(num("T1014-1", "line6347"), 1500, 0.001);
    EXPECT_EQ(printed("T1014-1"), 0);
    live("AB");
    EXPECT_EQ(printed("T1014-1"), -1);
    EXPECT_EQ(printed("T1014WS", 1), -1);
}

// Manitoba book publishing: the costs (line 2 at 65 %) prorated by the two
// counts, at 40 %, and 10 % of line 14; no count on line 7 prorates to 0.
TEST_F(SingleCredits, ManitobaBookPublishingCredit) {
    live("MB");
    EXPECT_EQ(num("MB479", "line6143"), 0);
    for (const auto& [line, text] : {std::pair{"line1", "10000"}, {"line2", "20000"}, {"line6", "3"}, {"line7", "4"}})
        ASSERT_TRUE(type("T1299", line, text));
    EXPECT_NEAR(num("T1299", "line4"), 13000, 0.001);
    EXPECT_NEAR(num("T1299", "line5"), 23000, 0.001);
    EXPECT_NEAR(num("T1299", "line8"), 17250, 0.001);
    EXPECT_NEAR(num("T1299", "line13"), 6900, 0.001);
    EXPECT_NEAR(num("T1299", "line17"), 6900, 0.001);
    EXPECT_NEAR(num("MB479", "line6143"), 6900, 0.001);
    EXPECT_EQ(printed("T1299"), 0);
    ASSERT_TRUE(type("T1299", "line14", "1000"));
    EXPECT_NEAR(num("T1299", "line16"), 100, 0.001);
    EXPECT_NEAR(num("T1299", "line17"), 7000, 0.001);
    ASSERT_TRUE(type("T1299", "line7", ""));
    EXPECT_EQ(num("T1299", "line8"), 0);
    EXPECT_EQ(value("T1299", "line8"), "0");
    EXPECT_NEAR(num("T1299", "line17"), 100, 0.001);
    live("SK");
    EXPECT_EQ(printed("T1299"), -1);
}

// Nunavut business training: 30 % and 50 % of the two net amounts, within the
// limit entered on line 22 and the amount claimed on line 24, which a lower
// limit lowers; NU479 takes at most 10,000.
TEST_F(SingleCredits, NunavutBusinessTrainingCredit) {
    live("NU");
    ASSERT_TRUE(type("T1317", "line10", "16000"));
    EXPECT_NEAR(num("T1317", "line21"), 8000, 0.001);
    EXPECT_EQ(num("T1317", "line23"), 0);  // no limit entered
    EXPECT_EQ(num("T1317", "line23_24"), 0);
    EXPECT_EQ(printed("T1317"), -1);
    ASSERT_TRUE(type("T1317", "line22", "12000"));
    EXPECT_NEAR(num("T1317", "line23"), 8000, 0.001);
    EXPECT_NEAR(num("T1317", "line23_24"), 8000, 0.001);
    EXPECT_EQ(printed("T1317"), 0);
    EXPECT_EQ(refusal("T1317", "line24", "9000"), "Line 24 can't be greater than line 23.");
    EXPECT_EQ(num("T1317", "line24"), 0);
    EXPECT_EQ(refusal("T1317", "line24", "5000"), "");
    EXPECT_NEAR(num("T1317", "line23_24"), 5000, 0.001);
    EXPECT_NEAR(num("NU479", "line6399"), 5000, 0.001);
    ASSERT_TRUE(type("T1317", "line22", "4000"));
    EXPECT_NEAR(num("T1317", "line23"), 4000, 0.001);
    EXPECT_NEAR(num("T1317", "line24"), 4000, 0.001);
    EXPECT_NEAR(num("T1317", "line23_24"), 4000, 0.001);

    // Line 1 less the assistance at 30 %, with 10 % of line 2 counted.
    ASSERT_TRUE(type("T1317", "line1", "20000"));
    ASSERT_TRUE(type("T1317", "line2", "10000"));
    ASSERT_TRUE(type("T1317", "line6", "1000"));
    EXPECT_NEAR(num("T1317", "line7"), 20000, 0.001);
    EXPECT_NEAR(num("T1317", "line9"), 6000, 0.001);
    ASSERT_TRUE(type("T1317", "line15", "20000"));
    EXPECT_EQ(num("T1317", "line16"), 0);
    ASSERT_TRUE(type("T1317", "line22", "50000"));
    ASSERT_TRUE(type("T1317", "line24", ""));
    ASSERT_TRUE(type("T1317", "line15", ""));
    EXPECT_NEAR(num("T1317", "line23_24"), 14000, 0.001);
    EXPECT_NEAR(num("NU479", "line6399"), 10000, 0.001);
    live("YT");
    EXPECT_EQ(printed("T1317"), -1);
}

// Saskatchewan employee's tools: the trade entry credit and the annual
// maintenance credit exclude each other, and reach SK428 only with employment income.
TEST_F(SingleCredits, SaskatchewanToolsCredit) {
    const std::string excluded =
        "If you claimed the one-time trade entry credit in Part 3 or if you answer no to question A or B in this "
        "part,\nyou cannot claim the annual maintenance credit.";
    live("SK");
    ASSERT_TRUE(type("T1284", "line2", "200"));
    EXPECT_EQ(num("SK428", "line6357"), 0);  // no employment income
    store("T1", "line101", "30000");
    EXPECT_NEAR(num("SK428", "line6357"), 200, 0.001);
    EXPECT_EQ(printed("T1284"), 0);
    ASSERT_TRUE(type("T1284", "line1", "500"));
    EXPECT_EQ(num("T1284", "line2"), 0);
    EXPECT_NEAR(num("SK428", "line6356"), 500, 0.001);
    EXPECT_EQ(num("SK428", "line6357"), 0);
    EXPECT_EQ(refusal("T1284", "line2", "200"), excluded);
    EXPECT_EQ(refusal("T1284", "line2", "0"), "");
    ASSERT_TRUE(type("T1284", "line1", ""));
    EXPECT_EQ(refusal("T1284", "line2", "200"), "");
    for (const char* no : {"part4A_no", "part4B_no"}) {
        SCOPED_TRACE(no);
        ASSERT_TRUE(type("T1284", "line2", "200"));
        ASSERT_TRUE(type("T1284", no, "X"));
        EXPECT_EQ(num("T1284", "line2"), 0);
        EXPECT_EQ(refusal("T1284", "line2", "200"), excluded);
        ASSERT_TRUE(type("T1284", no, ""));
    }
    ASSERT_TRUE(type("T1284", "part3A_yes", "X"));
    ASSERT_TRUE(type("T1284", "part3A_no", "X"));
    EXPECT_EQ(value("T1284", "part3A_yes"), "");
    ASSERT_TRUE(type("T1284", "part3A_yes", "X"));
    EXPECT_EQ(value("T1284", "part3A_no"), "");
    store("T1", "line101", "0");
    store("T1", "line104", "100");
    ASSERT_TRUE(type("T1284", "line2", "150"));
    EXPECT_NEAR(num("SK428", "line6357"), 150, 0.001);
    live("MB");
    EXPECT_EQ(printed("T1284"), -1);
}

// Alberta stock savings: the credit entered, within the Alberta tax left on
// AB428 line 50, to line 479 of an Alberta resident's return.
TEST_F(SingleCredits, AlbertaStockSavingsCredit) {
    live("AB");
    ASSERT_TRUE(type("T89", "line1", "1000"));
    struct Case {
        const char* tax;
        double allowed, notAllowed;
    };
    for (const Case& c : {Case{"600", 600, 400}, Case{"2000", 1000, 0}, Case{"1000", 1000, 0}, Case{"0", 0, 1000}}) {
        SCOPED_TRACE(c.tax);
        store("AB428", "line50", c.tax);
        EXPECT_NEAR(num("T89", "line2"), std::stod(c.tax), 0.001);
        EXPECT_NEAR(num("T89", "line3"), c.allowed, 0.001);
        EXPECT_NEAR(num("T89", "line4"), c.notAllowed, 0.001);
        EXPECT_NEAR(num("T1", "line479"), c.allowed, 0.001);
    }
    EXPECT_EQ(printed("T89"), 0);
    live("BC");
    EXPECT_EQ(printed("T89"), -1);
}

// Before its first use T89 has no links: a change of the Alberta tax leaves it empty.
TEST_F(SingleCredits, AlbertaStockSavingsCreditBeforeItsFirstUse) {
    live("AB");
    store("AB428", "line50", "600");
    EXPECT_EQ(value("T89", "line3"), "");
    EXPECT_EQ(printed("T89"), -1);
    use("T89");
    EXPECT_NEAR(num("T89", "line2"), 600, 0.001);
}

// The research and development credits of Newfoundland and Labrador and of
// Yukon: 15 % of line 1 (and 5 % of line 3_1 in Yukon) plus the amounts
// allocated, passed on whole.
TEST_F(SingleCredits, ResearchAndDevelopmentCredits) {
    live("NL");
    for (const auto& [line, text] : {std::pair{"line1", "10000"}, {"line3", "200"}, {"line4", "300"}})
        ASSERT_TRUE(type("T1129", line, text));
    EXPECT_NEAR(num("T1129", "line2"), 1500, 0.001);
    EXPECT_NEAR(num("T1129", "line5"), 500, 0.001);
    EXPECT_NEAR(num("T1129", "line6"), 2000, 0.001);
    EXPECT_NEAR(num("T1", "line479"), 2000, 0.001);
    EXPECT_EQ(printed("T1129"), 0);
    live("NS");
    EXPECT_EQ(printed("T1129"), -1);

    live("YT");
    ASSERT_TRUE(type("ID", "first_name", "Ann"));
    ASSERT_TRUE(type("ID", "last_name", "Lee"));
    for (const auto& [line, text] : {std::pair{"line1", "10000"}, {"line3_1", "4000"}, {"line5", "100"}, {"line6", "50"}})
        ASSERT_TRUE(type("T1232", line, text));
    EXPECT_EQ(value("T1232", "name"), "Ann Lee");
    EXPECT_NEAR(num("T1232", "line2"), 1500, 0.001);
    EXPECT_NEAR(num("T1232", "line3"), 200, 0.001);
    EXPECT_NEAR(num("T1232", "line4"), 1700, 0.001);
    EXPECT_NEAR(num("T1232", "line7"), 150, 0.001);
    EXPECT_NEAR(num("T1232", "line8"), 1850, 0.001);
    EXPECT_NEAR(num("YT479", "line6389"), 1850, 0.001);
    EXPECT_EQ(printed("T1232"), 0);
    ASSERT_TRUE(type("T1232", "line1", ""));
    ASSERT_TRUE(type("T1232", "line3_1", ""));
    ASSERT_TRUE(type("T1232", "line5", ""));
    ASSERT_TRUE(type("T1232", "line6", ""));
    EXPECT_EQ(printed("T1232"), -1);
}

}  // namespace
}  // namespace qmtest
