// A return typed through the entry road, saved and opened again, is the return
// that was typed: values the program stores itself, texts as long as their
// boxes (and no longer), inputs emptied where the form starts them with a value, and the forms
// of a province the person moved away from.
#include <array>
#include <cctype>
#include <regex>
#include <vector>

#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/Entry.h"
#include "model/Validation.h"

namespace qmtest {

class ReopenAsTyped : public FileTestModel {
protected:
    // Types the text into the field as the editor does; false when refused.
    static bool enter(const char* form, const char* name, const char* text, int copy = 0) {
        FieldData* f = field(form, name, copy);
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f && enterValue(f->parent, f, text);
    }
    // Saves, opens the file again with no message, and answers the listing
    // before the save (the listing after the reopen is compared with it).
    std::string saveAndReopen(const std::string& name) {
        const std::string before = listing();
        path = (dir / name).string();
        EXPECT_TRUE(writeXML(path));
        reopenFile(path);
        EXPECT_EQ(thisWorkBook->taxFileName, path);
        return before;
    }
    void reopenFile(const std::string& file) {
        ui.alerts.clear();
        fileCommands().newTaxFile();
        ui.openPaths.push_back(file);
        fileCommands().openTaxFile();
        EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    }
    std::string path;
};

TEST_F(ReopenAsTyped, TheRestrictedFarmLossTheProgramStoresOpensAgain) {
    use("T2042");
    ASSERT_TRUE(enter("T2042", "farm_loss_type", "Partial"));
    ASSERT_TRUE(enter("T2042", "line9473", "2000"));
    ASSERT_TRUE(enter("T2042", "line9661", "14000"));
    ASSERT_EQ(shown("T2042", "line141_1"), "-4,750.00");
    const std::string typed = saveAndReopen("farm.X09");
    EXPECT_EQ(firstDifference(listing(), typed), "");
    EXPECT_EQ(shown("T2042", "line141_1"), "-4,750.00");

    // A file written while the loss was kept as an input opens too, the loss worked out anew.
    const std::string older = std::regex_replace(readFile(path), std::regex("(name=\"line141_1\" type=)\"2\""), "$1\"0\"");
    ASSERT_NE(older.find("name=\"line141_1\" type=\"0\">-4,750.00<"), std::string::npos);
    reopenFile(scratch("older-farm.X09", older));
    EXPECT_EQ(firstDifference(listing(), typed), "");
}

TEST_F(ReopenAsTyped, TextsAsLongAsTheirBoxesAreTakenAndOpenAgain) {
    use("T1170");
    use("T5");
    // The fund's name box holds 20 characters, counted as characters, not bytes.
    ASSERT_EQ(boxLength(*field("T1170", "mutual_fund_name1")), 20u);
    const std::string name = "Fonds \u00e9quilibr\u00e9 Nord";
    ASSERT_TRUE(enter("T1170", "mutual_fund_name1", name.c_str()));
    // One character more is refused at entry, from any road, and the box keeps what it held.
    ui.alerts.clear();
    EXPECT_FALSE(enter("T1170", "mutual_fund_name1", (name + "s").c_str()));
    ASSERT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(ui.alerts[0].message, "The text is longer than the 20 characters its box holds.");
    EXPECT_EQ(shown("T1170", "mutual_fund_name1"), name);
    // Every code the slip knows fits its box, the longest included.
    for (const char* code : {"17-104", "17-121", "17-other"}) EXPECT_TRUE(enter("T5", "add_box1_num", code)) << code;
    ASSERT_TRUE(enter("T5", "add_box2_num", "17-104"));
    ASSERT_TRUE(enter("T5", "add_box2_amount", "300"));
    ASSERT_EQ(shown("T1", "line104"), "300.00");
    const std::string typed = saveAndReopen("texts.X09");
    EXPECT_EQ(firstDifference(listing(), typed), "");
    EXPECT_EQ(shown("T5", "add_box1_num"), "17-other");
    EXPECT_EQ(shown("T1170", "mutual_fund_name1"), name);
}

TEST_F(ReopenAsTyped, AnInputEmptiedWhereTheFormStartsItWithAValueStaysEmpty) {
    use("T2124");
    use("T1172");
    ASSERT_EQ(shown("T2124", "line_in_T1"), "135");
    ASSERT_TRUE(enter("T2124", "line_a", "8000"));
    ASSERT_EQ(shown("T1", "line135"), "8,000.00");
    ASSERT_TRUE(enter("T2124", "line_in_T1", ""));
    ASSERT_TRUE(enter("T1172", "line4", ""));
    ASSERT_EQ(shown("T1", "line135"), "");
    const std::string typed = saveAndReopen("emptied.X09");
    EXPECT_EQ(firstDifference(listing(), typed), "");
    EXPECT_EQ(shown("T2124", "line_in_T1"), "");
    EXPECT_EQ(shown("T1172", "line4"), "");
    EXPECT_EQ(shown("T1", "line135"), "");

    // A file written before emptied inputs were recorded starts them again.
    const std::string older = std::regex_replace(readFile(path), std::regex("<field name=\"line_in_T1\" type=\"0\"></field>"), "");
    reopenFile(scratch("older-emptied.X09", older));
    EXPECT_EQ(shown("T2124", "line_in_T1"), "135");
    EXPECT_EQ(shown("T1", "line135"), "8,000.00");
}

// Every input that a form starts with a value, in every form of the return, emptied.
TEST_F(ReopenAsTyped, EveryInputStartedWithAValueStaysEmptyWhenEmptied) {
    Taxpayer* t = taxpayers[0].get();
    for (int row = 0; row < t->formList.iFormcount(); ++row)
        if (t->formList.getFormType(row) == "N") use(t->formList.getForm(row).c_str());
    int emptied = 0;
    for (FormBase* type : t->allForms.array()) {
        if (type->isChild() || !formVisible(0, type->formName)) continue;
        for (FormData* copy : type->formDatas)
            for (const auto& f : copy->fields())
                if (f->startsFilled && !f->dispValue().empty()) {
                    f->setFieldValue("");
                    ++emptied;
                }
    }
    ASSERT_GT(emptied, 10);
    const std::string typed = saveAndReopen("every-start.X09");
    EXPECT_EQ(firstDifference(listing(), typed), "");
}

TEST_F(ReopenAsTyped, AMoveLeavesTheCreditFormsOfTheProvinceLeftAsReadingDoes) {
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "DOB_year", "1980"));
    ASSERT_TRUE(enter("ID", "dec31_province", "NB"));
    use("T4");
    ASSERT_TRUE(enter("T4", "box14", "60000"));
    ASSERT_TRUE(enter("T4", "box22", "12000"));
    use("T1258");
    ASSERT_TRUE(enter("T1258", "line6169", "4000"));
    ASSERT_TRUE(enter("T1258", "line2", "6000"));
    ASSERT_EQ(shown("T1258", "line5"), "6,138.11");
    ASSERT_EQ(shown("T1258", "line9"), "3,861.89");

    // No New Brunswick tax for a Nova Scotia resident: nothing is claimed.
    ASSERT_TRUE(enter("ID", "dec31_province", "NS"));
    EXPECT_EQ(shown("T1258", "line6"), "");
    EXPECT_EQ(shown("T1258", "line9"), "10,000.00");
    const std::string typed = saveAndReopen("moved.X09");
    EXPECT_EQ(firstDifference(listing(), typed), "");

    // Back in New Brunswick the tax limits the claim again.
    ASSERT_TRUE(enter("ID", "dec31_province", "NB"));
    EXPECT_EQ(shown("T1258", "line5"), "6,138.11");
    EXPECT_EQ(shown("T1258", "line9"), "3,861.89");
    const std::string back = saveAndReopen("back.X09");
    EXPECT_EQ(firstDifference(listing(), back), "");
}

namespace {

// An input that its form starts with an amount (or, for a starting amount of 0,
// with a blank box), and what a person types into it.
struct StartedInput {
    const char* province;  // of residence, when the form is a province's
    const char* form;
    const char* field;
    const char* start;      // the box as the form starts it
    const char* typed;      // an entry
    const char* shown;      // the entry as the box shows it
    bool wasFixed;          // files written before it was an input hold it as a fixed value
    std::vector<std::array<const char*, 3>> first;  // the entries its form asks for before it takes one
};

const StartedInput kStartedInputs[] = {
    {nullptr, "T1206", "line6835", "", "10000", "10,000.00", true, {{"S4", "dividend6", "12000"}}},
    {nullptr, "T936", "line6811", "", "400", "400.00", true, {{"APPENDIX", "line130_1", "1000"}}},
    {"MB", "MB428", "line1", "2,065.00", "1500", "1,500.00", true, {}},
    {"ON", "ON428", "line53", "205.00", "150", "150.00", true, {}},
    {nullptr, "T1229", "CCEE_line13", "100%", "90", "90%", true, {}},
    {nullptr, "T1229", "CCDE_line13", "30%", "25", "25%", true, {}},
    {nullptr, "T1229", "CCOGPE_line13", "10%", "5", "5%", true, {}},
    {nullptr, "T2038(IND)", "lineK_4", "0.40", "0.35", "0.35", true, {}},
    {"NS", "NS428", "line6228", "", "250", "250.00", false, {}},
    {"NS", "NS428", "line6195", "300.00", "120", "120.00", false, {}},
    {nullptr, "T1212", "line6521", "", "700", "700.00", false, {{"S3", "third_proceeds", "5000"}}},
    {"NL", "NL428", "line6187", "558.00", "400", "400.00", false, {}},
};

class StartedInputs : public ReopenAsTyped, public ::testing::WithParamInterface<StartedInput> {
protected:
    // Types into the box as the editor does, on its form put in use (a form
    // nothing was saved for opens again not in use).
    static bool typeInto(const char* text) {
        const StartedInput& in = GetParam();
        if (!formVisible(0, in.form)) use(in.form);
        return enter(in.form, in.field, text);
    }
    // The box after saving and opening the file again, and the whole return unchanged by the trip.
    std::string reopened(const std::string& name) {
        const StartedInput& in = GetParam();
        const std::string before = saveAndReopen(name);
        EXPECT_EQ(firstDifference(listing(), before), "") << name;
        return shown(in.form, in.field);
    }
};

}  // namespace

// The window lets a person type it; untouched it keeps its starting amount,
// typed it keeps the entry and emptied it stays empty, each across a save.
TEST_P(StartedInputs, TypedSavedAndReopenedTheEntryComesBack) {
    const StartedInput& in = GetParam();
    ASSERT_TRUE(enter("ID", "DOB_year", "1994"));
    if (in.province) {
        ASSERT_TRUE(enter("ID", "dec31_province", in.province));
    }
    for (const auto& [form, name, text] : in.first) {
        if (!formVisible(0, form)) use(form);
        ASSERT_TRUE(enter(form, name, text));
    }
    if (!formVisible(0, in.form)) use(in.form);
    FieldData* f = field(in.form, in.field);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(typedByPerson(*f));
    EXPECT_EQ(f->dispValue(), in.start);
    EXPECT_EQ(reopened("untouched.X09"), in.start);
    const std::string untouched = readFile(path);

    thisWorkBook->saved = true;
    ASSERT_TRUE(typeInto(in.typed));
    EXPECT_FALSE(thisWorkBook->saved) << "an entry marks the file changed";
    EXPECT_EQ(shown(in.form, in.field), in.shown);
    EXPECT_EQ(reopened("typed.X09"), in.shown);

    // A file written while the box was a fixed value holds it as one: it opens
    // with the starting amount.
    if (in.wasFixed) {
        const std::regex typedField("(name=\"" + std::string(in.field) + "\" type=)\"0\"");
        const std::string older = std::regex_replace(readFile(path), typedField, "$1\"2\"");
        ASSERT_NE(older, readFile(path));
        reopenFile(scratch("older.X09", older));
        EXPECT_EQ(shown(in.form, in.field), in.start);
    }

    ASSERT_TRUE(typeInto(""));
    EXPECT_EQ(shown(in.form, in.field), "");
    EXPECT_EQ(reopened("emptied.X09"), "");
    reopenFile(scratch("untouched-again.X09", untouched));
    EXPECT_EQ(shown(in.form, in.field), in.start);
}

INSTANTIATE_TEST_SUITE_P(EveryStartedInput, StartedInputs, ::testing::ValuesIn(kStartedInputs),
                         [](const ::testing::TestParamInfo<StartedInput>& info) {
                             std::string name = std::string(info.param.form) + "_" + info.param.field;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace qmtest
