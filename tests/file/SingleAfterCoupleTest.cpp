// A single person's return started by New, or opened, after a couple's returns:
// every box a person fills holds what it holds in a fresh program, so nothing
// of the couple (the spouse's blank birth month and day worked out for the
// taxpayer's boxes among them) is reviewed or filed with the new return.
#include <map>

#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "filing/Interpreter.h"
#include "model/Entry.h"
#include "model/SpouseReturn.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qmtest {

namespace {

struct Entry {
    int ret;
    const char* form;
    const char* field;
    const char* text;
};

// A couple in Ontario; the spouse has a birth year and no month or day.
const Entry kTaxpayer[] = {{0, "ID", "married", "X"}, {0, "ID", "DOB_year", "1955"}, {0, "ID", "dec31_province", "ON"}};
const Entry kSpouse[] = {{1, "ID", "married", "X"}, {1, "ID", "DOB_year", "1957"}, {1, "ID", "dec31_province", "ON"}};
const Entry kSingle[] = {{0, "ID", "single", "X"},
                         {0, "ID", "DOB_year", "1970"},
                         {0, "ID", "dec31_province", "ON"},
                         {0, "T1", "foreign_property_no", "X"},
                         {0, "APPENDIX", "noIncome", "X"}};

class SingleAfterCouple : public FileTestModel {
protected:
    void restart() {
        TearDown();
        ui.alerts.clear();
        SetUp();
    }
    template <std::size_t N>
    void enter(const Entry (&entries)[N]) {
        for (const Entry& e : entries) {
            currTaxpayer = e.ret;
            if (!formVisible(e.ret, e.form)) use(e.form, e.ret);
            FieldData* f = field(e.form, e.field, 0, e.ret);
            ASSERT_NE(f, nullptr) << e.form << " " << e.field;
            ASSERT_TRUE(enterValue(f->parent, f, e.text)) << e.form << " " << e.field << " refused";
        }
        currTaxpayer = 0;
    }
    void makeCouple() {
        enter(kTaxpayer);
        ASSERT_EQ(addSpouseReturn(), SpouseReturnResult::Added);
        enter(kSpouse);
        ASSERT_EQ(taxpayerNumber, 2);
        // The spouse's blank month is worked out for the taxpayer's box as a number.
        ASSERT_FALSE(field("ID", "spouse_DOB_month")->value.empty());
    }

    // The stored and shown text of every box a person fills, in both returns,
    // by "return form copy field".
    static std::map<std::string, std::string> boxes() {
        std::map<std::string, std::string> out;
        for (int r = 0; r < 2; ++r)
            for (FormBase* type : taxpayers[static_cast<std::size_t>(r)]->allForms.array())
                for (std::size_t k = 0; k < type->formDatas.size(); ++k)
                    for (const auto& f : type->formDatas[k]->fields())
                        if (f->spouse_field || f->isInput())
                            out[format("%d %@ %d %@", r, type->formName, static_cast<int>(k), f->fieldName)] =
                                "\"" + f->value + "\" shown \"" + f->dispValue() + "\"";
        return out;
    }
    // The boxes that differ from the fresh program's (forms set up in only one are left out).
    static std::string differences(const std::map<std::string, std::string>& now,
                                   const std::map<std::string, std::string>& fresh) {
        std::string out;
        for (const auto& [key, text] : now)
            if (auto it = fresh.find(key); it != fresh.end() && it->second != text)
                out += key + ": " + text + " where a fresh program has " + it->second + "\n";
        return out;
    }
    // No Error in the review of the return, Done pressed, and the filing file written.
    void expectFiled(const char* name) {
        thisReview->review_return();
        std::vector<std::string> errors;
        for (const ReviewList::Row& row : reviewList().rows)
            if (row.kind == "Error") errors.push_back(row.text);
        EXPECT_EQ(errors, std::vector<std::string>{});
        reviewList().cmdDone_Click();
        const std::string path = (dir / name).string();
        ui.savePaths = {path};
        thisInterpreter->output_netfile();
        EXPECT_EQ(thisInterpreter->netfilePath, path);
        EXPECT_TRUE(fs::exists(path));
    }
};

}  // namespace

TEST_F(SingleAfterCouple, NewLeavesEveryBoxAsAFreshProgramHasIt) {
    const auto fresh = boxes();
    makeCouple();
    ASSERT_TRUE(writeXML((dir / "couple.X09").string()));
    fileCommands().newTaxFile();
    ASSERT_EQ(taxpayerNumber, 1);
    EXPECT_EQ(differences(boxes(), fresh), "");
    enter(kSingle);
    expectFiled("new.TAX");
}

TEST_F(SingleAfterCouple, OpenLeavesEveryBoxAsTheFileInAFreshProgram) {
    enter(kSingle);
    ASSERT_TRUE(writeXML((dir / "single.X09").string()));
    // Each start has a folder of its own: the file goes along.
    const std::string singleFile = readFile((dir / "single.X09").string());
    restart();
    ASSERT_TRUE(fileCommands().openFile(scratch("single.X09", singleFile)));
    const auto fresh = boxes();

    restart();
    const std::string single = scratch("single.X09", singleFile);
    makeCouple();
    const std::string couple = (dir / "couple.X09").string();
    ASSERT_TRUE(writeXML(couple));
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "the couple's file opened first" : "the couple typed");
        if (reopened) {
            ASSERT_TRUE(fileCommands().openFile(couple));
            ASSERT_EQ(taxpayerNumber, 2);
        }
        ASSERT_TRUE(fileCommands().openFile(single));
        ASSERT_EQ(taxpayerNumber, 1);
        EXPECT_EQ(differences(boxes(), fresh), "");
        expectFiled("opened.TAX");
    }
    EXPECT_FALSE(alerted("Failed")) << "a file was refused";
    EXPECT_FALSE(alerted("Do you want to save")) << "a file was written over";
}

}  // namespace qmtest
