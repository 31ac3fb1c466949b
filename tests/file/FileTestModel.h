// The whole model started headless with a work book, a settings folder of its
// own and a scratch folder, for the tests of the tax file and carry-forward.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "file/CarryForward.h"
#include "file/TaxFile.h"
#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

namespace qmtest {

using namespace qm;
namespace fs = std::filesystem;

// Headless services that also remember where the panels started.
class PanelServices : public HeadlessServices {
public:
    // Each open panel appends its folder, in order of the calls, while saveName and saveDir keep
    // only the last save panel's values.
    std::vector<std::string> openDirs;
    std::string saveName, saveDir;
    std::string openPanel(const std::string& directory, const std::vector<std::string>& types) override {
        openDirs.push_back(directory);
        return HeadlessServices::openPanel(directory, types);
    }
    std::string savePanel(const std::string& directory, const std::string& name, const std::string& type) override {
        saveName = name;
        saveDir = directory;
        return HeadlessServices::savePanel(directory, name, type);
    }
};

// A value typed into a field of a form's copy.
struct Typed {
    const char* form;
    const char* field;
    const char* text;
    int copy = 0;
};

// Each test gets its own ui and its own dir. A test queues file paths in ui.openPaths before the
// command that asks for them, then reads ui.alerts for what was said.
class FileTestModel : public ModelTest {
protected:
    PanelServices ui;
    fs::path dir;

    FileTestModel() : ModelTest(false) {}
    HeadlessServices& services() override { return ui; }

    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/quillmark-file-XXXXXX";
        dir = mkdtemp(tmpl);
        // Set before the base set-up starts the model, so that settings looked up through this
        // variable land in the scratch folder and not in the user's own.
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        ModelTest::SetUp();
        thisWorkBook->Workbook_Open();
    }
    void TearDown() override {
        // The model goes down first, while its folder and the variable still exist.
        ModelTest::TearDown();
        std::error_code ec;
        // With the error code given, a folder that can't be removed raises no exception and does
        // not fail the test.
        fs::remove_all(dir, ec);
        unsetenv("XDG_CONFIG_HOME");
    }

    static std::string fixture(const char* name) {
        return std::string(QUILLMARK_SOURCE_DIR) + "/tests/file/fixtures/" + name;
    }
    // A second call with the same name replaces the file, as loops over edited copies do. The
    // temporary stream closes at the end of its statement, so the file is complete before its path
    // is returned.
    std::string scratch(const std::string& name, const std::string& content) const {
        std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    // A file that can't be opened reads as "", so a test that searches the text should first
    // assert that something was found.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The form comes first here but second in findField. Both copy and ret count from 0, so ret 1
    // is the spouse's return.
    static FieldData* field(const char* form, const char* name, int copy = 0, int ret = 0) {
        return findField(name, form, copy, ret);
    }
    static std::string shown(const char* form, const char* name, int copy = 0, int ret = 0) {
        FieldData* f = field(form, name, copy, ret);
        // A function that returns a value can't use ASSERT_NE, so a missing field is recorded here
        // and a placeholder returned in place of a null dereference.
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f ? f->dispValue() : std::string("<no field>");
    }
    // Sets the field directly and not through enter, so a test can plant a value that enter
    // refuses, such as a rate of 150 on CARRY.
    static void type(const char* form, const char* name, const char* text, int copy = 0, int ret = 0) {
        FieldData* f = field(form, name, copy, ret);
        ASSERT_NE(f, nullptr) << form << " " << name;
        f->setFieldValue(text);
    }
    // Each value typed in its return, in order; a refused one ends the test.
    static void typeAll(const std::vector<Typed>& entries, int ret = 0) {
        for (const Typed& e : entries)
            ASSERT_TRUE(enter(e.form, e.field, e.text, e.copy, ret)) << e.form << " " << e.field << " " << e.text;
    }
    // Carry-forward of last year's file, chosen on the open panel.
    void carry(const std::string& path) {
        ui.openPaths.push_back(path);
        LastYearFile().openCarryForward();
    }
    // The review's check of the values a file holds, on a review list of its own.
    static void checkSavedValues() {
        if (!thisReview) thisReview = std::make_unique<Review>();
        // Both lists are emptied so that rows of an earlier check don't add to this one's; tests
        // that call this in a loop count the rows each time.
        reviewList().clearReviewList();
        reviewFieldList.clear();
        Prescreen(*thisReview).savedValuesFit();
    }
    // Called again for a form already in use, this can add a copy, which is how tests grow a form
    // to the copy they need.
    static void use(const char* form, int ret = 0) { taxpayers[static_cast<std::size_t>(ret)]->addForm(form); }
    // Every non-empty field of every copy (and child copy) of the returns in use, one per line.
    static std::string listing() {
        std::string out;
        for (int r = 0; r < taxpayerNumber; ++r)
            for (FormBase* type : taxpayers[static_cast<std::size_t>(r)]->allForms.array()) {
                // A form that is held but not in use is left out, so two returns can list the same
                // while one holds a hidden form.
                if (!formVisible(r, type->formName)) continue;
                for (std::size_t k = 0; k < type->formDatas.size(); ++k) {
                    FormData* c = type->formDatas[k];
                    // Blank fields are skipped, so a field emptied again lists like one never
                    // filled. A line reads "0 T4 0 box14 = 50,000.00": return, form, copy from 0,
                    // field, value.
                    for (const auto& f : c->fields())
                        if (!f->dispValue().empty())
                            out += format("%d %@ %d %@ = %@\n", r, type->formName, static_cast<int>(k), f->fieldName, f->dispValue());
                    for (int s = 0; s < 3; ++s)
                        if (FormDataChild* ch = c->childForms[static_cast<std::size_t>(s)]) {
                            // Written even when the child has no values, so a child copy gained or
                            // lost still shows as a difference.
                            out += format("%d %@ %d child %d\n", r, type->formName, static_cast<int>(k), s + 1);
                            for (const auto& f : ch->fields())
                                if (!f->dispValue().empty()) out += format("   %@ = %@\n", f->fieldName, f->dispValue());
                        }
                }
            }
        return out;
    }
    // The first line where two listings part, with its number; "" when they are the same.
    static std::string firstDifference(const std::string& actual, const std::string& expected) {
        std::istringstream a(actual), e(expected);
        std::string lineA, lineE;
        for (int line = 1;; ++line) {
            const bool moreA = static_cast<bool>(std::getline(a, lineA));
            const bool moreE = static_cast<bool>(std::getline(e, lineE));
            if (!moreA && !moreE) return "";
            if (!moreA) lineA = "<end>";
            if (!moreE) lineE = "<end>";
            if (lineA != lineE) return format("line %d: \"%@\" where \"%@\" was expected", line, lineA, lineE);
        }
    }
    bool alerted(const std::string& start) const {
        for (const auto& a : ui.alerts)
            if (a.message.rfind(start, 0) == 0) return true;
        return false;
    }
    // EXPECT and not ASSERT, so one run reports every part that differs. taxpayerNumber is a count
    // and currTaxpayer an index from 0, hence 1 beside 0 for a single return.
    void expectNewFile() const {
        EXPECT_EQ(thisWorkBook->taxFileName, "newtaxfile.X09");
        EXPECT_FALSE(thisWorkBook->taxFileSaved);
        EXPECT_TRUE(thisWorkBook->saved);
        EXPECT_EQ(taxpayerNumber, 1);
        EXPECT_EQ(currTaxpayer, 0);
        EXPECT_FALSE(inBatch);
    }
};

}  // namespace qmtest
