// A return typed through the entry road, saved and opened again, is the return
// that was typed: values the program stores itself, texts as long as their
// boxes (and no longer), inputs emptied where the form starts them with a value, and the forms
// of a province the person moved away from.
#include <regex>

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
                if (f->startsFilled && !f->dispValue.empty()) {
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

}  // namespace qmtest
