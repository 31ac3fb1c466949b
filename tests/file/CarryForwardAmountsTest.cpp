// The amounts a return leaves for next year on CARRY reach next year's return
// at carry-forward, for the taxpayer and the spouse alike, whether or not
// anything was typed on CARRY and whether or not last year's file holds CARRY;
// and what carry-forward carries into LOSS replaces what was there.
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "file/CarryForward.h"
#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "forms/federal/FormCARRY.h"
#include "forms/federal/FormLOSS.h"
#include "model/SpouseReturn.h"
#include "support/Entry.h"

namespace qmtest {
namespace {

class CarryForwardAmounts : public FileTestModel {
protected:
    // A new file: single, born 1960, resident of the province.
    static void newReturn(const char* province) {
        fileCommands().becomeNewFile(true);
        typeAll({{"ID", "single", "X"}, {"ID", "DOB_year", "1960"}, {"ID", "dec31_province", province}});
    }
};

// Each amount CARRY shows for next year, worked by hand from the 2009 forms.
struct Amount {
    const char* name;
    const char* province;
    std::vector<Typed> lastYear;   // typed last year, nothing on CARRY
    Typed shown;                   // what CARRY shows for next year
    std::vector<Typed> nextYear;   // where it stands next year
    // The form the amount comes from where nothing typed puts it in use: an
    // earlier build's file holds it only when it was in use, so it has none.
    const char* source = nullptr;
};

const std::vector<Amount> kAmounts = {
    // Contributions of 5,000 against a deduction limit of 4,000: 1,000 not deducted.
    {"RRSP contributions", "ON",
     {{"T4", "box14", "50000"}, {"S7", "RRSPLimit", "4000"}, {"S7", "line2", "5000"}},
     {"CARRY", "RRSP3", "1,000.00"},
     {{"CARRY", "RRSP1", "1,000.00"}, {"S7", "line1", "1,000.00"}}},
    // Tuition 6,000 and 8 full-time months (education 8 x 400, textbooks 8 x 65)
    // with no tax to reduce: 9,720.00 federal; Ontario's 8 x 478 besides tuition.
    {"tuition, education and textbook amounts", "ON",
     {{"T4", "box14", "5000"}, {"T2202A", "tuition1", "6000"}, {"T2202A", "fullTime1", "8"}},
     {"CARRY", "federalTuition3", "9,720.00"},
     {{"CARRY", "federalTuition1", "9,720.00"}, {"CARRY", "provincialTuition1", "9,824.00"}}},
    // Moving 8,000 against 5,000 earned at the new place 40 km nearer work: 3,000 left.
    {"moving expenses", "ON",
     {{"T4", "box14", "50000"}, {"T1-M", "distance_line1", "100"}, {"T1-M", "distance_line2", "60"},
      {"T1-M", "line1", "8000"}, {"T1-M", "line19", "5000"}},
     {"CARRY", "moving3", "3,000.00"},
     {{"CARRY", "moving1", "3,000.00"}}},
    // The employee GST/HST rebate claimed is income next year.
    // Expenses of 1,000 that bore 5% GST: a rebate of 5/105 of them, income next year.
    {"GST/HST rebate", "ON",
     {{"T4", "box14", "50000"}, {"GST370", "line1", "1000"}},
     {"CARRY", "GST3", "47.62"},
     {{"CARRY", "GST1", "47.62"}}},
    // Carrying charges of 1,000 and no investment income: a net investment loss of 1,000.
    {"cumulative net investment loss", "ON",
     {{"T4", "box14", "50000"}, {"T936", "line3", "1000"}},
     {"CARRY", "CNIL2", "1,000.00"},
     {{"CARRY", "CNIL1", "1,000.00"}}},
    // Interest paid on money borrowed to invest, 1,000, on Schedule 4: the
    // same loss, worked out on T936 with nothing typed there.
    {"cumulative net investment loss, T936 not in use", "ON",
     {{"T4", "box14", "50000"}, {"S4", "interest_expenses", "1000"}},
     {"CARRY", "CNIL2", "1,000.00"},
     {{"CARRY", "CNIL1", "1,000.00"}},
     "T936"},
    // A gain of 500,000 on small business shares: minimum tax above the regular tax.
    {"minimum tax", "AB",
     {{"T4", "box14", "50000"}, {"S3", "first_proceeds", "600000"}, {"S3", "first_ACB", "100000"}},
     {"T691", "line129", "15,850.72"},
     {{"CARRY", "AMT1", "15,850.72"}, {"T691", "line118", "15,850.72"}},
     "T691"},
};

// The file as an earlier build wrote it: CARRY, and the forms calculated from
// the whole return, kept only when something was typed on them, so a return
// with nothing typed there has none of them.
std::string without(const std::string& file, const std::string& form) {
    return std::regex_replace(file, std::regex("<form name=\"" + form + "\">.*?</form>"), "");
}

}  // namespace

TEST_F(CarryForwardAmounts, EveryAmountForNextYearReachesItForEachPerson) {
    for (const Amount& a : kAmounts) {
        for (const bool spouse : {false, true}) {
            for (const bool earlierBuild : {false, true}) {
                SCOPED_TRACE(std::string(a.name) + (spouse ? ", the spouse" : ", the taxpayer") +
                             (earlierBuild ? ", a file without CARRY" : ""));
                const int ret = spouse ? 1 : 0;
                newReturn(a.province);
                if (spouse) {
                    typeAll({{"ID", "married", "X"}, {"ID", "single", ""}, {"T4", "box14", "20000"}});
                    ASSERT_EQ(addSpouseReturn(), SpouseReturnResult::Added);
                    typeAll({{"ID", "DOB_year", "1962"}}, 1);
                }
                typeAll(a.lastYear, ret);
                ASSERT_FALSE(taxpayers[static_cast<std::size_t>(ret)]->formList.find("CARRY")->used);
                EXPECT_EQ(shown(a.shown.form, a.shown.field, 0, ret), a.shown.text);
                const std::string saved = (dir / "saved.X09").string();
                ASSERT_TRUE(writeXML(saved));
                std::string file = readFile(saved);
                EXPECT_NE(file.find("<form name=\"CARRY\">"), std::string::npos);
                if (earlierBuild) {
                    file = without(file, "CARRY");
                    if (a.source) file = without(file, a.source);
                    ASSERT_EQ(file.find("<form name=\"CARRY\">"), std::string::npos);
                }
                if (a.source) {
                    ASSERT_EQ(file.find(std::string("<form name=\"") + a.source + "\">"), std::string::npos);
                }
                const std::string lastYear = scratch("last.X08", file);

                fileCommands().becomeNewFile(true);
                ui.alerts.clear();
                if (spouse) ui.answers = {1};  // the second person of the file
                carry(lastYear);
                ASSERT_EQ(ui.alerts.size(), spouse ? 1u : 0u) << ui.alerts.back().message;
                for (const Typed& e : a.nextYear) EXPECT_EQ(shown(e.form, e.field), e.text) << e.form << " " << e.field;
            }
        }
    }
}

// Working out a file without CARRY opens it in place of nothing: this year's
// return, its name, its saved state and its provinces stay as they were, apart
// from what is carried; a file that cannot be opened so carries the rest and says why.
TEST_F(CarryForwardAmounts, WorkingOutLastYearLeavesThisYearsReturnAsItWas) {
    // Last year: Alberta, minimum tax of 15,850.72 left for next year.
    newReturn("AB");
    typeAll({{"T4", "box14", "50000"}, {"S3", "first_proceeds", "600000"}, {"S3", "first_ACB", "100000"}});
    const std::string saved = (dir / "saved.X09").string();
    ASSERT_TRUE(writeXML(saved));
    const std::string file = without(readFile(saved), "CARRY");
    const std::string lastYear = scratch("last.X08", file);
    // A field without its kind, which the file's document type refuses: the
    // file cannot be opened to be worked out.
    const std::string damaged = scratch(
        "damaged.X08", std::regex_replace(file, std::regex("(<form name=\"T1\"><formData index=\"1\">)"),
                                          "$1<field name=\"line6789\">1.00</field>"));

    // This year: Ontario after British Columbia, a slip typed, saved under a name.
    const std::vector<Typed> thisYearsSlip = {{"T4", "box14", "50000"}, {"T4", "box22", "1000"}};
    newReturn("BC");
    typeAll({{"ID", "dec31_province", "ON"}});
    typeAll(thisYearsSlip);
    const std::string thisYear = (dir / "this.X09").string();
    ASSERT_TRUE(fileCommands().saveTaxFileLocal(thisYear));
    thisWorkBook->changeFileName(thisYear);
    thisWorkBook->taxFileSaved = true;
    ui.alerts.clear();
    ui.events.clear();

    carry(damaged);
    ASSERT_EQ(ui.alerts.size(), 1u);
    const std::string& said = ui.alerts[0].message;
    EXPECT_EQ(said.rfind("These values of last year's file were not carried forward:\n"
                         "CARRY: the amounts left for next year could not be worked out, so this year's stay as they were: "
                         "Failed to validate " + damaged, 0), 0u)
        << said;
    EXPECT_EQ(shown("CARRY", "AMT1"), "");
    EXPECT_EQ(shown("SUM", "employment_income4"), "50,000.00");  // the rest is carried

    ui.alerts.clear();
    carry(lastYear);
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    EXPECT_EQ(shown("CARRY", "AMT1"), "15,850.72");
    // Nothing of last year's file stays in this year's return beyond what is carried.
    EXPECT_EQ(shown("T4", "box14"), "50,000.00");
    EXPECT_EQ(shown("T4", "box22"), "1,000.00");
    EXPECT_EQ(shown("S3", "first_proceeds"), "");
    // This year's province is the one the return is worked in, as before: its
    // tax is Ontario's, with the minimum tax carried over, as typed on a new return.
    EXPECT_EQ(currProvince, "ON");
    const std::string provincialTax = shown("T1", "line428");
    EXPECT_EQ(taxpayerNumber, 1);
    EXPECT_EQ(currTaxpayer, 0);
    EXPECT_EQ(thisWorkBook->taxFileName, thisYear);
    EXPECT_TRUE(thisWorkBook->taxFileSaved);
    EXPECT_FALSE(thisWorkBook->saved);  // as every carry-forward leaves it
    // The provinces visited are this year's, as they were.
    EXPECT_TRUE(thisWorkBook->visited("BC"));
    // Last year's province put its forms in use in the returns it was worked out in, not in these.
    EXPECT_FALSE(taxpayers[0]->formList.find("AB428")->used);
    // The windows saw nothing of last year's file: no title, no form shown, no page loaded.
    EXPECT_FALSE(ui.hasEvent("setTitle:"));
    EXPECT_FALSE(ui.hasEvent("showForm:"));
    EXPECT_FALSE(ui.hasEvent("loadInterviewPage:"));

    newReturn("ON");
    typeAll(thisYearsSlip);
    typeAll({{"CARRY", "AMT1", "15850.72"}});
    EXPECT_EQ(provincialTax, shown("T1", "line428"));
    EXPECT_NE(provincialTax, "");
}

// What carry-forward carries replaces what this year's return held before,
// blank included: last year's balance used up by its claim, a kind with
// nothing left and an amount CARRY did not leave all come out blank.
TEST_F(CarryForwardAmounts, WhatIsCarriedReplacesWhatWasThereBlankIncluded) {
    // Last year: 100 of non-capital losses two years old, claimed whole
    // against employment income; nothing else of any kind.
    newReturn("ON");
    typeAll({{"T4", "box14", "50000"}, {"LOSS", "nonCapital_amount2", "100"}, {"LOSS", "nonCapital_thisyear", "100"}});
    ASSERT_EQ(shown("T1", "line252"), "100.00");
    const std::string lastYear = (dir / "last.X08").string();
    ASSERT_TRUE(writeXML(lastYear));

    const std::vector<Typed> typedBefore = {
        {"LOSS", "nonCapital_amount1", "999"},  // where last year's used-up balance would go
        {"LOSS", "nonCapital_amount7", "1776"},  // the newest year, nil in last year's T1A
        {"LOSS", "limit_amount8687", "500"},      {"LOSS", "limit_amount1", "50"},
        {"LOSS", "capital_amount2_1", "300"},     {"LOSS", "farm_amount10", "100"},
        {"LOSS", "restrictFarm_amount3", "5"},    {"LOSS", "personal_amount7", "7"},
        {"CARRY", "RRSP1", "500"},                {"CARRY", "AMT1", "20"},
    };
    newReturn("ON");
    typeAll(typedBefore);
    ui.alerts.clear();
    carry(lastYear);
    EXPECT_TRUE(ui.alerts.empty()) << ui.alerts[0].message;
    for (const Typed& e : typedBefore) EXPECT_EQ(shown(e.form, e.field), "") << e.form << " " << e.field;
    EXPECT_EQ(shown("LOSS", "nonCapital_total"), "");
}

// Carry-forward into a return with CARRY and LOSS typed before it. From a file
// that tells what last year left for next year (saved by this build, or an
// earlier build's file worked out without a field this year's forms lack),
// the amounts replace what was typed; from one that cannot tell (a file that
// cannot be opened to be worked out), every amount it would have given stays
// as typed. Either way every claim ends within what is left of its balance
// and not below nil: claims left above it, equal to or larger than the new
// balance, come down to it and are named.
TEST_F(CarryForwardAmounts, TypedAmountsStayWhereNothingIsKnownAndEveryClaimStaysWithinItsBalance) {
    // Last year: RRSP contributions of 5,000 against a limit of 4,000 (1,000
    // left); moving expenses of 5,200 against 5,000 earned at the new place
    // (200 left); 1,000 of
    // non-capital losses of last year, 400 claimed (600 left, one year older);
    // 300 of limited partnership losses, none claimed.
    newReturn("ON");
    typeAll({{"T4", "box14", "50000"}, {"S7", "RRSPLimit", "4000"}, {"S7", "line2", "5000"},
             {"T1-M", "distance_line1", "100"}, {"T1-M", "distance_line2", "60"}, {"T1-M", "line1", "5200"},
             {"T1-M", "line19", "5000"},
             {"LOSS", "nonCapital_amount7", "1000"}, {"LOSS", "nonCapital_thisyear", "400"},
             {"LOSS", "limit_amount8687", "300"}});
    const std::string saved = (dir / "saved.X09").string();
    ASSERT_TRUE(writeXML(saved));
    const std::string file = readFile(saved);
    const std::string earlier = without(without(file, "CARRY"), "T1A");
    struct Variant {
        const char* name;
        std::string file;
        bool known;
        const char* said;  // a part of the closing message
    };
    const std::vector<Variant> variants = {
        {"a file of this build", file, true, "These claims were more than is left to claim"},
        {"an earlier build's file with a field this year's forms lack",
         std::regex_replace(earlier, std::regex("(<form name=\"T1\"><formData index=\"1\">)"),
                            "$1<field name=\"line6789\" type=\"0\">100.00</field>"),
         true, "Last year's amounts were worked out without these values of its file, which this year's forms cannot hold:\n"
               "Form \"T1\" has no field \"line6789\"."},
        {"an earlier build's file with a form this year's returns lack",
         std::regex_replace(earlier, std::regex("<form name=\"T1\">"), "<form name=\"NOSUCH\"></form>$&"), true,
         "Unknown form \"NOSUCH\"."},
        {"an earlier build's file that cannot be opened",
         std::regex_replace(earlier, std::regex("(<form name=\"T1\"><formData index=\"1\">)"),
                            "$1<field name=\"line6789\">100.00</field>"),
         false, "could not be worked out"},
    };
    const std::vector<Typed> typedBefore = {
        {"CARRY", "RRSP1", "500"}, {"CARRY", "AMT1", "20"}, {"CARRY", "moving1", "800"}, {"CARRY", "moving2", "500"},
        {"CARRY", "federalTuition1", "300"}, {"CARRY", "provincialTuition1", "300"}, {"CARRY", "GST1", "10"},
        {"CARRY", "CNIL1", "100"}, {"CARRY", "CNIL3", "50"},
        {"LOSS", "nonCapital_amount1", "2000"}, {"LOSS", "nonCapital_amount7", "50"}, {"LOSS", "nonCapital_thisyear", "900"},
        {"LOSS", "limit_amount8687", "500"}, {"LOSS", "limit_thisyear", "400"},
        {"LOSS", "capital_amount5_1", "600"}, {"LOSS", "capital_thisyear", "500"},
        {"LOSS", "farm_amount10", "300"}, {"LOSS", "farm_thisyear", "300"},
        {"LOSS", "restrictFarm_amount10", "200"}, {"LOSS", "restrictFarm_thisyear", "150"},
        {"LOSS", "personal_amount7", "100"}, {"LOSS", "personal_thisyear", "80"},
    };
    // What each field shows after carry-forward, where last year's file tells and where it cannot.
    struct After {
        const char* form;
        const char* field;
        const char* known;
        const char* unknown;
    };
    const std::vector<After> after = {
        {"CARRY", "RRSP1", "1,000.00", "500.00"},
        {"CARRY", "AMT1", "", "20.00"},
        {"CARRY", "moving1", "200.00", "800.00"},
        {"CARRY", "moving2", "200.00", "500.00"},  // a claim larger than its new balance
        {"T1", "line219", "200.00", "500.00"},
        {"CARRY", "moving3", "", "300.00"},
        {"CARRY", "federalTuition1", "", "300.00"},
        {"CARRY", "provincialTuition1", "", "300.00"},
        {"CARRY", "GST1", "", "10.00"},
        {"CARRY", "CNIL1", "", "100.00"},
        {"CARRY", "CNIL3", "", "50.00"},
        // Last year's balances are read off its LOSS either way (the net
        // capital losses of the periods too); the newest year comes of its
        // losses of the year, which only a file that tells gives.
        {"LOSS", "nonCapital_amount1", "", ""},
        {"LOSS", "nonCapital_amount6", "600.00", "600.00"},
        {"LOSS", "nonCapital_amount7", "", "50.00"},
        {"LOSS", "nonCapital_thisyear", "600.00", "650.00"},
        {"LOSS", "limit_amount8687", "300.00", "300.00"},
        {"LOSS", "limit_thisyear", "300.00", "300.00"},
        {"LOSS", "capital_amount5_1", "", ""},
        {"LOSS", "capital_thisyear", "", ""},
        {"LOSS", "farm_amount10", "", "300.00"},
        {"LOSS", "farm_thisyear", "", "300.00"},
        {"LOSS", "restrictFarm_amount10", "", "200.00"},
        {"LOSS", "restrictFarm_thisyear", "", "150.00"},
        {"LOSS", "personal_amount7", "", "100.00"},
        {"LOSS", "personal_thisyear", "", "80.00"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const std::string lastYear = scratch("last.X08", v.file);
        newReturn("ON");
        typeAll(typedBefore);
        ui.alerts.clear();
        carry(lastYear);
        ASSERT_EQ(ui.alerts.size(), 1u);
        const std::string& said = ui.alerts[0].message;
        EXPECT_NE(said.find(v.said), std::string::npos) << said;
        EXPECT_EQ(said.find("could not be worked out") != std::string::npos, !v.known) << said;
        const std::vector<std::string> lowered =
            v.known ? std::vector<std::string>{"CARRY moving2: 500.00, lowered to 200.00",
                                               "LOSS nonCapital_thisyear: 900.00, lowered to 600.00",
                                               "LOSS limit_thisyear: 400.00, lowered to 300.00",
                                               "LOSS capital_thisyear: 500.00, lowered to nil"}
                    : std::vector<std::string>{"LOSS nonCapital_thisyear: 900.00, lowered to 650.00",
                                               "LOSS limit_thisyear: 400.00, lowered to 300.00",
                                               "LOSS capital_thisyear: 500.00, lowered to nil"};
        for (const std::string& l : lowered) EXPECT_NE(said.find("\n" + l), std::string::npos) << l << "\n" << said;
        for (const After& a : after)
            EXPECT_EQ(shown(a.form, a.field), v.known ? a.known : a.unknown) << a.form << " " << a.field;
        // Every claim within its balance, and not below nil.
        std::vector<std::pair<const char*, EntryCap>> caps;
        for (const EntryCap& c : carryClaimCaps()) caps.push_back({"CARRY", c});
        for (const EntryCap& c : lossClaimCaps()) caps.push_back({"LOSS", c});
        for (const auto& [form, cap] : caps) {
            const double claim = field(form, cap.field)->numValue;
            EXPECT_GE(claim, 0) << cap.field;
            EXPECT_LE(claim, std::max(0.0, field(form, cap.limit)->numValue)) << cap.field;
        }
        // What the forms claim of the amounts of other years, within them too.
        for (const auto& [claimed, available] : {std::pair{"RRSP2", "RRSP1"}, {"federalTuition2", "federalTuition1"},
                                                 {"provincialTuition2", "provincialTuition1"}, {"AMT2", "AMT1"}})
            EXPECT_LE(field("CARRY", claimed)->numValue, field("CARRY", available)->numValue + 1e-9) << claimed;
    }
}

// An earlier build's file is worked out for what it does not hold: past a
// part this year's returns lack, which is named and left out. What the file's
// own forms tell is carried even where it cannot be worked out; what cannot be
// known (a province that is none, a damaged amount) is named, and what comes
// of it keeps what was typed.
TEST_F(CarryForwardAmounts, WhatLastYearsFileTellsIsCarriedAndOnlyWhatCannotBeKnownStaysAsTyped) {
    using Edit = std::function<std::string(std::string)>;
    const Edit unknownForm = [](std::string f) {
        return std::regex_replace(without(without(f, "CARRY"), "T1A"), std::regex("<form name=\"T1\">"),
                                  "<form name=\"NOSUCH\"><formData index=\"1\"/></form>$&");
    };
    // A field without its kind: the document type refuses the file.
    const Edit unopenable = [](std::string f) {
        return std::regex_replace(without(without(f, "CARRY"), "T1A"),
                                  std::regex("(<form name=\"T1\"><formData index=\"1\">)"),
                                  "$1<field name=\"line101\">1.00</field>");
    };
    const auto replaced = [](const char* field, const char* text) {
        return [=](std::string f) {
            f = std::regex_replace(f, std::regex(std::string("(<field name=\"") + field + "\"[^>]*>)[^<]*<"), "$1@<");
            return std::regex_replace(f, std::regex("@<"), std::string(text) + "<");
        };
    };
    const std::vector<Typed> losses = {{"T4", "box14", "30000"},
                                       {"LOSS", "capital_amount5_1", "1000"},
                                       {"LOSS", "nonCapital_amount7", "800"}};
    const std::vector<Typed> capitalClaim = {{"LOSS", "capital_amount1_1", "2000"}, {"LOSS", "capital_thisyear", "950"}};
    const std::vector<Typed> capitalKept = {{"LOSS", "capital_amount5_1", "1,000.00"},
                                            {"LOSS", "capital_thisyear", "950.00"},
                                            {"LOSS", "nonCapital_amount6", "800.00"}};
    struct Case {
        const char* name;
        const char* born;
        std::vector<Typed> lastYear;
        Edit edit;
        std::vector<Typed> typed;  // this year, before carry-forward
        std::vector<Typed> after;
        std::vector<std::string> said;  // parts of the closing message
    };
    const std::vector<Case> cases = {
        {"a capital loss of a period, worked out past a form it lacks", "1960", losses, unknownForm, capitalClaim,
         capitalKept, {"Unknown form \"NOSUCH\"."}},
        {"a capital loss of a period in a file that cannot be worked out", "1960", losses, unopenable, capitalClaim,
         capitalKept, {"T1A (last year's losses of the year, for the newest year of each kind on LOSS)"}},
        // Sales of 1,000 against expenses of 11,000: a business loss of 10,000,
        // less the 6,000 of employment income it takes, is T1A's line D.
        {"a business loss of the year, worked out past a form it lacks", "1960",
         {{"T4", "box14", "6000"}, {"T2125", "part1", "X"}, {"T2125", "line_A", "1000"}, {"T2125", "line8521", "11000"}},
         unknownForm, {{"LOSS", "nonCapital_amount7", "50"}}, {{"LOSS", "nonCapital_amount7", "4,000.00"}},
         {"Unknown form \"NOSUCH\"."}},
        // Faults of the file's structure where no carried amount reads.
        {"a repeated form, copies with wrong numbers and a third return", "1960",
         {{"T4", "box14", "6000"}, {"T2125", "part1", "X"}, {"T2125", "line_A", "1000"}, {"T2125", "line8521", "11000"}},
         [](std::string f) {
             return std::regex_replace(without(without(f, "CARRY"), "T1A"), std::regex("</return>"),
                                       "<form name=\"T4\"><formData index=\"1\"/></form>"
                                       "<form name=\"S5\"><formData index=\"0\"/></form>"
                                       "<form name=\"T5\"><formData index=\"\"/></form>$&<return/><return/>");
         },
         {}, {{"LOSS", "nonCapital_amount7", "4,000.00"}, {"SUM", "employment_income4", "6,000.00"}},
         {"Form \"T4\" appears twice.", "Form \"S5\" has a wrong copy number.", "Form \"T5\" has a wrong copy number.",
          "a third was left out"}},
        // Tuition of 6,000 and 8 full-time months with no tax to reduce:
        // 9,720.00 federal; the provincial amount comes of a province that is none.
        {"a province that is no province", "1985",
         {{"T4", "box14", "5000"}, {"T2202A", "tuition1", "6000"}, {"T2202A", "fullTime1", "8"}},
         [&](std::string f) { return replaced("dec31_province", "ZZ")(without(f, "CARRY")); },
         {{"CARRY", "provincialTuition1", "500"}},
         {{"CARRY", "provincialTuition1", "500.00"}, {"CARRY", "federalTuition1", "9,720.00"}},
         {"ID dec31_province: \"ZZ\"", "CARRY provincialTuition3: it could not be worked out"}},
        // A SUM row that adds a damaged line keeps what this year's SUM holds; the others are carried.
        {"a damaged amount of T1", "1960", {{"T4", "box14", "6000"}}, replaced("line101", "6x000.00"),
         {{"SUM", "employment_income4", "1"}},
         {{"SUM", "employment_income4", "1.00"}, {"SUM", "total_income4", "6,000.00"}},
         {"\nT1 line101: Amount must be a number."}},
        // A kind with a damaged balance keeps what this year's LOSS holds, its
        // newest year too, though T1A's result is known.
        {"a damaged balance beside T1A's newest year", "1960",
         {{"T4", "box14", "6000"}, {"T2125", "part1", "X"}, {"T2125", "line_A", "1000"}, {"T2125", "line8521", "11000"},
          {"LOSS", "nonCapital_amount3", "100"}},
         replaced("nonCapital_amount3", "1x00"), {{"LOSS", "nonCapital_amount2", "7"}, {"LOSS", "nonCapital_amount7", "50"}},
         {{"LOSS", "nonCapital_amount2", "7.00"}, {"LOSS", "nonCapital_amount7", "50.00"}},
         {"\nLOSS nonCapital_amount3: Amount must be a number."}},
        {"a damaged year of birth", "1960", {{"T4", "box14", "30000"}},
         [&](std::string f) { return replaced("DOB_year", "19x0")(without(f, "CARRY")); }, {}, {}, {"DOB_year"}},
        // The capital loss of the year is damaged: the period keeps what last year's LOSS shows of it.
        {"a damaged amount of T1A", "1960", losses,
         [](std::string f) {
             return std::regex_replace(without(f, "CARRY"), std::regex("(<form name=\"T1A\"><formData index=\"1\">)"),
                                       "$1<field name=\"sectionIII_result\" type=\"1\">5x0.00</field>");
         },
         capitalClaim, capitalKept, {"\nT1A sectionIII_result: Amount must be a number."}},
        // Net capital losses of 2000 at an inclusion rate that is damaged: the
        // period they are kept in as incurred stays as typed.
        {"a damaged inclusion rate of 2000", "1960",
         {{"T4", "box14", "30000"}, {"CARRY", "IR", "72"}, {"LOSS", "capital_amount4_1", "300"}},
         replaced("IR", "72.x%"), {{"LOSS", "capital_amount4_1", "100"}},
         {{"LOSS", "capital_amount4_1", "100.00"}, {"CARRY", "IR", ""}}, {"\nCARRY IR: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newReturn("ON");
        typeAll({{"ID", "DOB_year", c.born}});
        typeAll(c.lastYear);
        const std::string saved = (dir / "saved.X09").string();
        ASSERT_TRUE(writeXML(saved));
        const std::string lastYear = scratch("last.X08", c.edit(readFile(saved)));

        newReturn("ON");
        typeAll({{"ID", "DOB_year", c.born}});
        typeAll(c.typed);
        ui.alerts.clear();
        carry(lastYear);
        ASSERT_EQ(ui.alerts.size(), 1u);
        const std::string& said = ui.alerts[0].message;
        // Each named, and named once.
        for (const std::string& part : c.said) {
            const auto at = said.find(part);
            EXPECT_NE(at, std::string::npos) << part << "\n" << said;
            if (at != std::string::npos) {
                EXPECT_EQ(said.find(part, at + 1), std::string::npos) << part << "\n" << said;
            }
        }
        EXPECT_EQ(said.find("lowered"), std::string::npos) << said;
        for (const Typed& e : c.after) EXPECT_EQ(shown(e.form, e.field), e.text) << e.form << " " << e.field;
    }
}

}  // namespace qmtest
