// Every field a scenario types is one the editor lets a person type: the
// scenarios fill their returns through inputs, never through a calculated
// field, a fixed value or a spouse field carried from the other return.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Entry.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "support/ModelTest.h"

namespace qmtest {
namespace {

namespace fs = std::filesystem;

class ScenarioEntries : public ModelTest {
protected:
    ScenarioEntries() : ModelTest(false) {}

    // The field a `set` names in copy 0, its form put in use as the driver does;
    // null when there is none.
    static qm::FieldData* target(const std::string& form, const std::string& field, int ret) {
        qm::Taxpayer* t = qm::taxpayerAt(ret);
        qm::FormBase* type = t ? t->form(form) : nullptr;
        if (!type) return nullptr;
        const int row = t->formList.indexOf(form);
        if (row >= 0 && t->formList.getFormType(row) != "D" && t->formList.getFormType(row) != "C" &&
            !t->formList.getFormUsed(row)) {
            qm::TaxpayerScope owner(ret);
            t->switchFormOn(row);
        }
        qm::FormData* copy = type->copy(0);
        return copy ? copy->field(field) : nullptr;
    }
};

TEST_F(ScenarioEntries, EveryScenarioTypesOnlyWhatThePageLetsAPersonType) {
    const fs::path root = fs::path(QUILLMARK_SOURCE_DIR) / "tests/scenarios";
    std::vector<fs::path> scenarios;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".qms") scenarios.push_back(entry.path());
    ASSERT_GT(scenarios.size(), 50u);
    int entries = 0;
    for (const fs::path& path : scenarios) {
        std::ifstream in(path);
        std::string line;
        bool spouse = false;  // the scenario has added the spouse's return
        std::string answer;   // the answer queued for the next question
        for (int number = 1; std::getline(in, line); ++number) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string word; words >> word;) w.push_back(word);
            if (w.empty() || w[0][0] == '#') continue;
            if (w[0] == "new") spouse = false;
            if (w[0] == "answer" && w.size() > 1) answer = w[1];
            if (w[0] == "spouse") {
                spouse = spouse || answer != "no";
                answer.clear();
            }
            if (w[0] != "set" || w.size() < 4) continue;
            int ret = 0;
            for (const std::string& word : w)
                if (word.rfind("return=", 0) == 0) ret = std::stoi(word.substr(7));
            const std::string where = fs::relative(path, root).string() + ":" + std::to_string(number);
            qm::taxpayerNumber = spouse ? 2 : 1;
            // A child form's copies are made by its parent's copy (a tick on the parent): there is none to look at.
            qm::FormBase* type = qm::taxpayerAt(ret) ? qm::taxpayerAt(ret)->form(w[1]) : nullptr;
            if (type && type->isChild() && type->copyCount() == 0) continue;
            qm::FieldData* field = target(w[1], w[2], ret);
            ASSERT_NE(field, nullptr) << where << ": no field " << w[1] << " " << w[2];
            EXPECT_TRUE(qm::typedByPerson(*field)) << where << ": " << w[1] << " " << w[2] << " is read-only on its page";
            ++entries;
        }
    }
    EXPECT_GT(entries, 400);
    qm::taxpayerNumber = 1;
}

// The rule itself, on fields of each kind.
TEST_F(ScenarioEntries, ThePageRuleByKindOfField) {
    qm::FieldData* input = target("T4", "box14", 0);
    qm::FieldData* calculated = target("T1", "line130", 0);
    qm::FieldData* fixed = target("S1", "line300", 0);
    qm::FieldData* spouseField = target("T1", "line116", 0);
    ASSERT_TRUE(input && calculated && fixed && spouseField);
    ASSERT_TRUE(spouseField->spouse_field);
    EXPECT_TRUE(qm::typedByPerson(*input));
    EXPECT_FALSE(qm::typedByPerson(*calculated));
    EXPECT_FALSE(qm::typedByPerson(*fixed));
    // A spouse field is typed while one return is in use, carried from the other while two are.
    EXPECT_TRUE(qm::typedByPerson(*spouseField));
    qm::taxpayerNumber = 2;
    EXPECT_FALSE(qm::typedByPerson(*spouseField));
    qm::taxpayerNumber = 1;
}

}  // namespace
}  // namespace qmtest
