// Carry-forward from last year's tax file: identification, dependants, the
// carry-forward amounts, losses with their ageing and last year's totals.
#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "file/XmlFile.h"
#include "forms/federal/FormT1A.h"
#include "model/Validation.h"
#include "platform/UserDefaults.h"

#include <random>
#include <regex>

namespace qmtest {

// CARRY and T1A as a file of this build holds them: what last year left for
// next year is read off them, and nothing of last year's return is worked out.
const std::string heldForNextYear =
    "<form name=\"CARRY\"><formData index=\"1\"></formData></form><form name=\"T1A\"><formData index=\"1\"></formData></form>";

class CarryForward : public FileTestModel {};

TEST_F(CarryForward, CopiesIdentificationDependantsAmountsAndTotals) {
    type("T4", "box14", "1");  // something typed before
    thisWorkBook->saved = true;
    carry(fixture("lastyear-one.X08"));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;

    EXPECT_EQ(shown("ID", "first_name"), "Anne");
    EXPECT_EQ(shown("ID", "city"), "Ottawa");
    EXPECT_EQ(shown("ID", "SIN"), "123-456-782");
    EXPECT_EQ(shown("ID", "dec31_province"), "ON");
    EXPECT_EQ(currProvince, "ON");
    EXPECT_EQ(shown("ID", "married"), "X");
    EXPECT_EQ(shown("ID", "spouse_first_name"), "Paul");
    EXPECT_TRUE(thisWorkBook->visited("ON"));

    // Dependants: S5 put in use, one copy per dependant.
    ASSERT_EQ(taxpayers[0]->form("S5")->copyCount(), 2u);
    EXPECT_EQ(shown("S5", "chart2_first_name", 0), "Lea");
    EXPECT_EQ(shown("S5", "chart2_first_name", 1), "Hugo");

    // CARRY: last year's "3" amounts are this year's "1".
    EXPECT_EQ(shown("CARRY", "RRSP1"), "1,000.00");
    EXPECT_EQ(shown("CARRY", "CNIL1"), "250.00");
    EXPECT_EQ(shown("CARRY", "moving1"), "");

    for (const char* f : {"CARRY", "LOSS", "SUM"}) EXPECT_TRUE(taxpayers[0]->formList.find(f)->used) << f;
    EXPECT_FALSE(thisWorkBook->saved);
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:1 Anne Tremblay"));
    EXPECT_TRUE(ui.hasEvent("generateFormList:"));
    EXPECT_EQ(UserDefaults::stringForKey("StartingDirectory"), fixture("").substr(0, fixture("").size() - 1));

    // SUM column 4: sums of last year's lines, the signs kept.
    ASSERT_NE(field("SUM", "employment_income4"), nullptr);
    EXPECT_EQ(field("SUM", "employment_income4")->value, "600.500000");
    EXPECT_EQ(shown("SUM", "employment_income4"), "600.50");
    EXPECT_EQ(shown("SUM", "federal_credits4"), "1,500.00");
    EXPECT_EQ(shown("SUM", "provincial_credits4"), "987.65");
    ASSERT_NE(field("SUM", "balance4"), nullptr);
    EXPECT_EQ(field("SUM", "balance4")->numValue, -1234.56);
}

// Carry-forward run again from the same file leaves the dependants as the
// first run left them, and one typed before keeps its copy: no dependant is
// added twice and no empty copy is left to be saved.
TEST_F(CarryForward, DependantsCarriedAgainAreNotAddedTwice) {
    use("S5");
    type("S5", "chart2_first_name", "Zoe");
    carry(fixture("lastyear-one.X08"));
    FormBase* s5 = taxpayers[0]->form("S5");
    ASSERT_EQ(s5->copyCount(), 3u);
    EXPECT_EQ(shown("S5", "chart2_first_name", 0), "Zoe");
    EXPECT_EQ(shown("S5", "chart2_first_name", 1), "Lea");
    EXPECT_EQ(shown("S5", "chart2_first_name", 2), "Hugo");
    const std::string once = listing();
    ui.alerts.clear();
    carry(fixture("lastyear-one.X08"));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(s5->copyCount(), 3u);
    EXPECT_EQ(firstDifference(listing(), once), "");
}

// A dependant is the same person carried again by every field alike, a
// dependant without a name too; two of one name born in other years are two.
TEST_F(CarryForward, EachDependantIsCarriedOnceWithOrWithoutAName) {
    struct Dependant {
        const char* first;
        const char* last;
        const char* year;
    };
    const std::vector<std::pair<const char*, std::vector<Dependant>>> files = {
        {"a son without a name", {{"", "", "2001"}, {"Kid", "Lee", "2003"}}},
        {"two of one name", {{"Kid", "Lee", "2003"}, {"Kid", "Lee", "2005"}}},
    };
    for (const auto& [name, dependants] : files) {
        SCOPED_TRACE(name);
        fileCommands().becomeNewFile(true);
        use("S5");
        for (std::size_t k = 0; k < dependants.size(); ++k) {
            if (k > 0) use("S5");
            const int copy = static_cast<int>(k);
            typeAll({{"S5", "chart2_first_name", dependants[k].first, copy},
                     {"S5", "chart2_last_name", dependants[k].last, copy},
                     {"S5", "chart2_relationship", "son", copy},
                     {"S5", "chart2_year", dependants[k].year, copy}});
        }
        const std::string lastYear = (dir / "last.X08").string();
        ASSERT_TRUE(writeXML(lastYear));

        fileCommands().becomeNewFile(true);
        carry(lastYear);
        const std::string once = listing();
        for (int run = 2; run <= 3; ++run) {
            SCOPED_TRACE(run);
            carry(lastYear);
            ASSERT_EQ(taxpayers[0]->form("S5")->copyCount(), dependants.size());
            EXPECT_EQ(firstDifference(listing(), once), "");
        }
        for (std::size_t k = 0; k < dependants.size(); ++k)
            EXPECT_EQ(shown("S5", "chart2_year", static_cast<int>(k)), dependants[k].year);
    }
}

TEST_F(CarryForward, LossesAgeByOneYear) {
    carry(fixture("lastyear-one.X08"));
    // Non-capital 100, 200, 0, 0, 0, 0, 300 with 150 claimed and 400 new: 150, 0, 0, 0, 0, 300, 400.
    const char* nonCapital[] = {"150.00", "", "", "", "", "300.00", "400.00"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(shown("LOSS", format("nonCapital_amount%d", i).c_str()), nonCapital[i - 1]) << i;
    // Farm losses with no claim and no T1A result: one year older, the newest cleared.
    EXPECT_EQ(shown("LOSS", "farm_amount1"), "70.00");
    EXPECT_EQ(shown("LOSS", "farm_amount10"), "");
    // Limited partnership 1,000 and 500 with 1,200 claimed.
    EXPECT_EQ(shown("LOSS", "limit_amount8687"), "");
    EXPECT_EQ(shown("LOSS", "limit_amount1"), "300.00");
    // Net capital losses back to amounts as incurred; the T1A result adds to period 5.
    EXPECT_EQ(shown("LOSS", "capital_amount1_1"), "10.00");
    EXPECT_EQ(shown("LOSS", "capital_amount2_1"), "100.00");
    EXPECT_EQ(shown("LOSS", "capital_amount3_1"), "300.00");
    EXPECT_EQ(shown("LOSS", "capital_amount4_1"), "40.00");  // 30 x 1.333334
    EXPECT_EQ(shown("LOSS", "capital_amount5_1"), "45.00");
}

// A restricted farm loss goes on to next year whether or not the return used
// T1A: one that carried nothing back holds no T1A in its file, and the parts
// not allowed of its farming statements are the loss left; with T1A in use,
// its Section V (less what was carried back) is.
TEST_F(CarryForward, TheRestrictedFarmLossIsCarriedWithOrWithoutT1A) {
    struct Case {
        const char* name;
        const char* carriedBack;  // T1A line 6648, "" for T1A not in use
        const char* newest;       // next year's LOSS restrictFarm_amount10
    } cases[] = {
        {"no T1A", "", "11,250.00"},
        {"T1A in use", "1000", "10,250.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fileCommands().becomeNewFile(true);
        use("T2042");
        type("T2042", "farm_loss_type", "Partial");
        type("T2042", "line9661", "20000");  // a loss of 20,000: 8,750 allowed
        ASSERT_EQ(shown("T2042", "line141_1"), "-11,250.00");
        if (*c.carriedBack) {
            use("T1A");
            type("T1A", "line6648", c.carriedBack);
        }
        EXPECT_EQ(taxpayers[0]->formList.find("T1A")->used, *c.carriedBack != '\0');
        const std::string lastYear = (dir / "restricted.X08").string();
        ASSERT_TRUE(writeXML(lastYear));

        fileCommands().becomeNewFile(true);
        carry(lastYear);
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
        EXPECT_EQ(shown("LOSS", "restrictFarm_amount10"), c.newest);
    }
}

// Every loss of the year reaches next year's LOSS the same whether last
// year's return had T1A in use or not: a return that carried nothing back
// holds no T1A in its file, and T1A is then worked out on its lines.
TEST_F(CarryForward, EveryLossOfTheYearArrivesWithOrWithoutT1A) {
    struct Case {
        const char* name;
        void (*fill)();    // last year's return
        const char* loss[5];  // this year's LOSS from T1A sections I to V
    } cases[] = {
        {"a business loss beside a restricted farm loss",
         [] {
             use("T4");
             type("T4", "box14", "30000");
             use("T2042");
             type("T2042", "farm_loss_type", "Partial");
             type("T2042", "line9661", "20000");  // 8,750 allowed, 11,250 restricted
             use("T2125");
             type("T2125", "part1", "X");
             type("T2125", "line_A", "1000");
             type("T2125", "line8810", "60000");
         },
         {"29,000.00", "8,750.00", "", "", "11,250.00"}},
        {"a net capital loss and listed personal property losses in two copies",
         [] {
             use("S3");
             type("S3", "third_proceeds", "1000");
             type("S3", "third_ACB", "5000");  // a loss of 4,000, one half taxable
             type("S3", "eighth_proceeds", "1000");
             type("S3", "eighth_ACB", "3000");
             use("S3");
             type("S3", "eighth_ACB", "500", 1);
         },
         {"", "", "2,000.00", "2,500.00", ""}},
    };
    const char* const newest[] = {"nonCapital_amount7", "farm_amount10", "capital_amount5_1", "personal_amount7",
                                  "restrictFarm_amount10"};
    for (const Case& c : cases) {
        for (const bool t1a : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (t1a ? ", T1A in use" : ", no T1A"));
            fileCommands().becomeNewFile(true);
            c.fill();
            if (t1a) use("T1A");
            const std::string saved = (dir / "saved.X09").string();
            ASSERT_TRUE(writeXML(saved));
            // An earlier build kept T1A only while it was in use.
            const std::string lastYear = scratch(
                "last.X08", t1a ? readFile(saved)
                                : std::regex_replace(readFile(saved), std::regex("<form name=\"T1A\">.*?</form>"), ""));
            ASSERT_EQ(readFile(lastYear).find("name=\"T1A\"") != std::string::npos, t1a);

            fileCommands().becomeNewFile(true);
            carry(lastYear);
            EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
            for (int s = 0; s < 5; ++s) EXPECT_EQ(shown("LOSS", newest[s]), c.loss[s]) << newest[s];
        }
    }

    // A file with other separators: what T1A left is read with them.
    fileCommands().becomeNewFile(true);
    carry(scratch("comma.X08",
                  "<file decimalSep=\",\" groupSep=\".\"><return><form name=\"T1\"><formData index=\"1\">"
                  "<field name=\"line101\" type=\"1\">10.000,00</field><field name=\"line135\" type=\"1\">-2.000,50</field>"
                  "<field name=\"line141\" type=\"1\">-8.750,00</field></formData></form><form name=\"T2042\">"
                  "<formData index=\"1\"><field name=\"line141_1\" type=\"1\">-1.250,00</field></formData>"
                  "<formData index=\"2\"><field name=\"line141_1\" type=\"1\">-10.000,00</field></formData></form>"
                  "<form name=\"T1A\"><formData index=\"1\"><field name=\"sectionII_result\" type=\"1\">750,50</field>"
                  "<field name=\"sectionV_result\" type=\"1\">11.250,00</field></formData></form>"
                  "</return></file>"));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    // Losses of 10,750.50 against income of 10,000: 750.50 left, all of it farming.
    const char* const comma[] = {"", "750.50", "", "", "11,250.00"};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(shown("LOSS", newest[s]), comma[s]) << newest[s];
}

TEST_F(CarryForward, TwoPersonsAskWhichOneAndReadThatReturn) {
    ui.answers = {1};
    carry(fixture("lastyear-two.X08"));
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_EQ(ui.alerts[0].message, "Two taxpayers found in file \n    " + fixture("lastyear-two.X08") +
                                        ".\nPlease select the taxpayer that you want to load into current tax return.");
    // Shown from the last button: the taxpayer, the spouse, then Cancel (the default).
    EXPECT_EQ(ui.alerts[0].buttons,
              (std::vector<std::string>{"Cancel", "Taxpayer 2 (130-692-544)", "Paul Roy (046-454-286)"}));
    EXPECT_EQ(shown("ID", "SIN"), "130-692-544");
    EXPECT_EQ(shown("ID", "first_name"), "");
    EXPECT_EQ(shown("SUM", "employment_income4"), "2,000.00");
}

// A person with no last name and no number is named by the parts there are,
// on the chooser's button and in the return selector's title.
TEST_F(CarryForward, APersonsNameLeavesOutTheBlankParts) {
    ui.answers = {1};
    carry(fixture("lastyear-two-partial.X08"));
    ASSERT_FALSE(ui.alerts.empty());
    EXPECT_EQ(ui.alerts[0].buttons, (std::vector<std::string>{"Cancel", "Bob", "Paul Roy (046-454-286)"}));
    EXPECT_EQ(shown("ID", "first_name"), "Bob");
    EXPECT_TRUE(ui.hasEvent("setTaxpayerItem:1 Bob"));
    EXPECT_FALSE(ui.hasEvent("setTaxpayerItem:1 Bob "));
}

TEST_F(CarryForward, TwoPersonsChooserCancelledCarriesNothing) {
    ui.answers = {0};
    carry(fixture("lastyear-two.X08"));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(shown("ID", "SIN"), "");
    // The taxpayer is the third answer.
    ui.alerts.clear();
    ui.answers = {2};
    carry(fixture("lastyear-two.X08"));
    EXPECT_EQ(shown("ID", "SIN"), "046-454-286");
}

TEST_F(CarryForward, AnotherPersonsFileChangesNothing) {
    type("ID", "SIN", "046454286");
    thisWorkBook->saved = true;
    carry(fixture("lastyear-one.X08"));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message, "Different SIN found: 046454286 - 123456782\nCan't load carry forward information.");
    EXPECT_EQ(shown("ID", "first_name"), "");
    EXPECT_TRUE(thisWorkBook->saved);
    EXPECT_FALSE(taxpayers[0]->formList.find("CARRY")->used);
}

TEST_F(CarryForward, TheSpousesFileIsRefusedWithTwoReturns) {
    taxpayerNumber = 2;
    type("ID", "SIN", "123456782", 0, 1);
    carry(fixture("lastyear-one.X08"));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message,
              "SIN can't be the same as spouse's SIN: 123456782 - 123456782\nCan't load carry forward information.");
    EXPECT_EQ(shown("ID", "first_name"), "");
}

TEST_F(CarryForward, CommaDecimalsConvertNumbersButNotTexts) {
    carry(fixture("lastyear-comma.X08"));
    EXPECT_EQ(shown("CARRY", "RRSP1"), "2,000.00");
    EXPECT_EQ(shown("ID", "street"), "1.234,5 Rue");
    EXPECT_EQ(shown("SUM", "employment_income4"), "1,234.50");
}

TEST_F(CarryForward, AmountsAreRoundedToCentsHalvesAwayFromZero) {
    std::string path = scratch("amounts.X08",
                               "<file><return><form name=\"T1\"><formData index=\"1\"><field name=\"line101\">$123.565</field>"
                               "<field name=\"line104\">-12.345</field></formData></form></return></file>");
    LastYearFile lastYear;
    ASSERT_TRUE(lastYear.createXpathFromFile(path));
    convSep = false;
    EXPECT_DOUBLE_EQ(lastYear.xmlFieldAmount("line101", "T1", 1, 1), 123.57);
    EXPECT_DOUBLE_EQ(lastYear.xmlFieldAmount("line104", "T1", 1, 1), -12.35);
    EXPECT_DOUBLE_EQ(lastYear.xmlFieldAmount("line150", "T1", 1, 1), 0);
    EXPECT_EQ(lastYear.xmlFormDataCount("T1", 1), 1);
    EXPECT_EQ(lastYear.xmlFormDataCount("S5", 1), 0);
}

// A file read holds its document until the next one is read or the reader
// goes: the second file's values answer, never the first's, and a
// carry-forward after a direct read works from its own file (the sanitizer
// build checks that no document is left behind).
TEST_F(CarryForward, ReadingAnotherFileForgetsTheFirst) {
    auto lastYearFile = [&](const char* name, const char* firstName, const char* dependants) {
        return scratch(name, std::string("<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\">") +
                                 firstName + "</field></formData></form><form name=\"S5\">" + dependants + "</form>" +
                                 heldForNextYear + "</return></file>");
    };
    const std::string first = lastYearFile("first.X08", "Anne", "");
    const std::string second = lastYearFile(
        "second.X08", "Marie", "<formData index=\"1\"><field name=\"chart2_first_name\">Lea</field></formData>");
    LastYearFile lastYear;
    ASSERT_TRUE(lastYear.createXpathFromFile(first));
    EXPECT_EQ(lastYear.xmlFieldValue("first_name", "ID"), "Anne");
    EXPECT_EQ(lastYear.xmlFormDataCount("S5", 1), 0);
    ASSERT_TRUE(lastYear.createXpathFromFile(second));
    EXPECT_EQ(lastYear.xmlFieldValue("first_name", "ID"), "Marie");
    EXPECT_EQ(lastYear.xmlFormDataCount("S5", 1), 1);

    ASSERT_TRUE(lastYear.createXpathFromFile(first));
    lastYear.getTaxpayer(second);
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("ID", "first_name"), "Marie");
    EXPECT_EQ(shown("S5", "chart2_first_name", 0), "Lea");
}

TEST_F(CarryForward, WhatLastYearLacksStaysAsTypedAndWhatNoEntryCouldHoldIsNamed) {
    type("ID", "first_name", "Marie");
    type("ID", "street", "5 Oak Road");
    type("ID", "single", "X");
    type("ID", "language_french", "X");
    const std::string path = scratch(
        "sparse.X08",
        "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"last_name\">Roy</field>"
        "<field name=\"DOB_day\">2147483647</field><field name=\"SIN\">046-454-286</field>"
        "<field name=\"city\">" + std::string(25, 'C') + "</field></formData></form>"
        "<form name=\"CARRY\"><formData index=\"1\"><field name=\"RRSP3\">1e309</field>"
        "<field name=\"GST3\">12,345,678,901,234,567,890.00</field><field name=\"CNIL2\">38,736,088,343.49</field>"
        "</formData></form><form name=\"T1A\"><formData index=\"1\"/></form></return></file>");
    carry(path);

    for (auto [field, value] : {std::pair{"first_name", "Marie"}, {"street", "5 Oak Road"}, {"single", "X"},
                                {"language_french", "X"}, {"last_name", "Roy"}, {"SIN", "046-454-286"}, {"DOB_day", ""}})
        EXPECT_EQ(shown("ID", field), value) << field;
    // Longer than its box, the city is carried: the review names it.
    EXPECT_EQ(shown("ID", "city"), std::string(25, 'C'));
    EXPECT_EQ(shown("CARRY", "RRSP1"), "");
    EXPECT_EQ(shown("CARRY", "GST1"), "");
    EXPECT_EQ(shown("CARRY", "CNIL1"), "38,736,088,343.49");
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message,
              "These values of last year's file were not carried forward:\n"
              "ID DOB_day: Not a valid day.\n"
              "CARRY RRSP3: Amount must be a number.\nCARRY GST3: Amount can't be larger than 9,999,999,999,999.99.");

    // A tick box of a group that last year's file ticks replaces this year's choice.
    type("ID", "SIN", "");
    ui.alerts.clear();
    carry(fixture("lastyear-one.X08"));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("ID", "married"), "X");
    EXPECT_EQ(shown("ID", "single"), "");
}

// Last year's provinces are read alike: a code in another case is the code (and
// the residence names last year's provincial form); any other text is carried
// into neither box, and the person is told which were not carried.
TEST_F(CarryForward, ListWordsAreReadAsTheListSpellsThem) {
    auto lastYear = [&](const std::string& province, const std::string& current) {
        return scratch("list.X08", "<file><return><form name=\"ID\"><formData index=\"1\">"
                                   "<field name=\"dec31_province\">" + province + "</field>" +
                                   "<field name=\"curr_province\">" + current + "</field></formData></form>" +
                                   "<form name=\"BC428\"><formData index=\"1\"><field name=\"line6150\">"
                                   "321.00</field></formData></form>" + heldForNextYear + "</return></file>");
    };
    carry(lastYear("bc", "nU"));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("ID", "dec31_province"), "BC");
    EXPECT_EQ(currProvince, "BC");
    EXPECT_EQ(shown("ID", "curr_province"), "NU");
    EXPECT_EQ(shown("SUM", "provincial_credits4"), "321.00");

    const std::string refusal = "The value can only be AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT or blank.";
    for (const char* other : {"XX", " ON", "ONT", "British Columbia"}) {
        SCOPED_TRACE(std::string("\"") + other + "\"");
        ui.alerts.clear();
        type("ID", "dec31_province", "");
        type("ID", "curr_province", "");
        carry(lastYear(other, other));
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].message, std::string("These values of last year's file were not carried forward:") +
                                            "\nID dec31_province: \"" + other + "\": " + refusal +
                                            "\nID curr_province: \"" + other + "\": " + refusal);
        EXPECT_EQ(shown("ID", "dec31_province"), "");
        EXPECT_EQ(shown("ID", "curr_province"), "");
        EXPECT_EQ(currProvince, "");
        EXPECT_EQ(shown("SUM", "provincial_credits4"), "321.00");  // this year's, as it was
    }
}

TEST_F(CarryForward, AFileThatIsNoTaxFileChangesNothing) {
    struct Case {
        const char* name;
        std::string xml;
        std::string message;  // after the path
    };
    const std::string notTaxFile = "\" is not a tax file.\nCan't load carry forward information.";
    std::string manyDependants = "<file><return><form name=\"S5\">";
    for (std::size_t k = 1; k <= maxFormCopies + 1; ++k)
        manyDependants += "<formData index=\"" + std::to_string(k) + "\"><field name=\"chart2_first_name\">Kid</field></formData>";
    manyDependants += "</form></return></file>";
    const std::vector<Case> cases = {
        {"a web page", "<html><body><p>Hello</p></body></html>", notTaxFile},
        {"a file without returns", "<file decimalSep=\".\" groupSep=\",\"/>", notTaxFile},
        {"returns under another root", "<taxes><return/></taxes>", notTaxFile},
        {"larger than any return", "", "\" is larger than any tax file (32 MB) and was not opened."},
        {"more dependants than a return holds", manyDependants,
         "\" holds more than 1000 copies of form S5.\nCan't load carry forward information."},
    };
    type("ID", "first_name", "Marie");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.alerts.clear();
        thisWorkBook->saved = true;
        const std::string path = scratch("other.X08", c.xml);
        if (c.xml.empty()) fs::resize_file(path, static_cast<std::uintmax_t>(maxXmlFileSize) + 1);
        carry(path);
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].message, "The file \"" + path + c.message);
        EXPECT_EQ(shown("ID", "first_name"), "Marie");
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_FALSE(taxpayers[0]->formList.find("SUM")->used);
    }
}

TEST_F(CarryForward, OnlyLastYearsFileIsCarried) {
    // This year's file, or a copy of last year's under another name, holds other years' figures.
    const std::string lastYear = readFile(fixture("lastyear-one.X08"));
    const std::string cases[] = {fixture("one-return.X09"), scratch("lastyear.X09", lastYear),
                                 scratch("lastyear.xml", lastYear), scratch("X08", lastYear)};
    type("ID", "first_name", "Marie");
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        ui.alerts.clear();
        thisWorkBook->saved = true;
        carry(path);
        ASSERT_EQ(ui.alerts.size(), 1u);
        EXPECT_EQ(ui.alerts[0].message, "The file \"" + path +
                                             "\" is not last year's tax file (.X08).\nCan't load carry forward information.");
        EXPECT_EQ(shown("ID", "first_name"), "Marie");
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_FALSE(taxpayers[0]->formList.find("SUM")->used);
    }
    // The extension's case does not matter.
    ui.alerts.clear();
    carry(scratch("lower.x08", lastYear));
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("SUM", "employment_income4"), "600.50");
}

TEST_F(CarryForward, BadFilesAndProvincesAreRefusedSafely) {
    // An external entity is never loaded: the file is refused.
    std::string entity = scratch("entity.X08",
                                 "<!DOCTYPE file [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
                                 "<file><return><form name=\"ID\"><formData index=\"1\"><field name=\"first_name\">&x;</field>"
                                 "</formData></form></return></file>");
    carry(entity);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message, "Error: unable to parse file \"" + entity + "\".");
    EXPECT_EQ(shown("ID", "first_name"), "");

    // Attribute defaults declared by the file itself, which the parser would
    // add to every element of that name: refused at the first.
    ui.alerts.clear();
    std::string defaults = "<!DOCTYPE file [<!ATTLIST field";
    for (int k = 0; k < 4000; ++k) defaults += " d" + std::to_string(k) + " CDATA \"x\"";
    defaults = scratch("defaults.X08", defaults + ">]><file><return><form name=\"ID\"><formData index=\"1\">"
                                                  "<field name=\"first_name\">Ann</field></formData></form></return></file>");
    carry(defaults);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message, "Error: unable to parse file \"" + defaults + "\".");
    EXPECT_EQ(shown("ID", "first_name"), "");

    // Not XML at all.
    ui.alerts.clear();
    std::string junk = scratch("junk.X08", "<file><return>");
    carry(junk);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message, "Error: unable to parse file \"" + junk + "\".");

    // A province that is none of the thirteen codes neither names a form nor enters a query.
    ui.alerts.clear();
    std::string province = scratch("province.X08",
                                   "<file><return><form name=\"ID\"><formData index=\"1\">"
                                   "<field name=\"dec31_province\">ON']|//*|x['</field></formData></form>" +
                                       heldForNextYear + "</return></file>");
    carry(province);
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message.rfind("These values of last year's file were not carried forward:\n"
                                         "ID dec31_province: ", 0), 0u) << ui.alerts[0].message;
    EXPECT_EQ(shown("ID", "dec31_province"), "");
    EXPECT_EQ(currProvince, "");
    EXPECT_EQ(shown("SUM", "provincial_credits4"), "");
}

}  // namespace qmtest
