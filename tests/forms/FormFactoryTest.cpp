// The form factory and the form list that ships in config/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/FormFactory.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/InitFormScope.h"

namespace {

using namespace qm;

// Checks the form types made by name against the form list in config/form.lst. The fixture tests
// make each type with makeFormTypeNamed and look at its copies, its deferral, its child slots and
// the class of its first copy. The global initAllForm decides whether a type may come out
// deferred, so tests that turn it on turn it off again at their end. The last test stands outside
// the fixture: it splits the list into rows, compares their names and order with allFormNames, and
// checks the letters of each row. QC is not among the codes here, and no type is made for "QC428".
const std::set<std::string> kProvinceCodes = {"AB", "BC", "MB", "NB", "NL", "NS",
                                              "NT", "NU", "ON", "PE", "SK", "YT"};

// A form of a provincial or territorial set: its name begins with the code.
bool inProvincialSet(const std::string& name) {
    // "ABIL" begins with the code AB without belonging to that set, so it is excluded by name.
    // "ON479" and "SK(WS)" match by their first two letters.
    return name != "ABIL" && kProvinceCodes.count(name.substr(0, 2)) > 0;
}

// The four words of a line in file order. The type letter is C for a child form, P for a
// provincial one, D for a fixed one and N for the rest; multi is Y or N.
struct FormListRow {
    std::string name, type, multi, title;
};

// Reads config/form.lst by its own rules: CR LF lines up to the first empty
// one, four words separated by single blanks.
std::vector<FormListRow> readShippedFormList(std::vector<std::string>& malformed) {
    // Binary mode keeps the CR LF pairs as they stand in the file; a text mode that turned them
    // into LF would make the search for line ends fail. A file that cannot be opened gives empty
    // text, hence no rows and one message about the missing empty line.
    std::ifstream in(std::string(QUILLMARK_SOURCE_DIR) + "/config/form.lst", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::vector<FormListRow> rows;
    std::size_t pos = 0;
    bool ended = false;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            malformed.push_back("line without CR LF: " + text.substr(pos));
            break;
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        // Whatever follows the first empty line is not read.
        if (line.empty()) {
            ended = true;
            break;
        }
        std::vector<std::string> words;
        std::size_t start = 0;
        // Each blank closes a word, so two blanks in a row give an empty word between them: "T4
        // N" splits into "T4", "" and "N". The check below then refuses the line.
        for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
            words.push_back(line.substr(start, blank - start));
        words.push_back(line.substr(start));
        // A lone CR or LF does not end a line, so it stays inside a word and is caught here, as a
        // tab is.
        bool wellFormed = words.size() == 4 && std::none_of(words.begin(), words.end(), [](const std::string& w) {
            return w.empty() || w.find_first_of("\r\n\t") != std::string::npos;
        });
        // A bad line is recorded and left out of the rows, and reading goes on with the next one.
        if (!wellFormed) {
            malformed.push_back(line);
            continue;
        }
        rows.push_back({words[0], words[1], words[2], words[3]});
    }
    if (!ended) malformed.push_back("the list does not end with an empty line");
    return rows;
}

class FormFactoryTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves a test before its closing reset, so the flags are set afresh for each
    // test.
    void SetUp() override {
        initAllForm = false;
        calculation_inited = false;
    }
};

// Each type falls into one of three groups: child forms, deferred forms, whose internalField is
// set, and eager ones, whose internalField is null.
TEST_F(FormFactoryTest, EveryNameMakesItsTypeWithTheKindsOfTheStartUp) {
    const auto& names = allFormNames();
    ASSERT_EQ(names.size(), 176u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 176u) << "a name is listed twice";
    EXPECT_EQ(names.front(), "BLANK");
    EXPECT_EQ(names[1], "ID");
    EXPECT_EQ(names[2], "T1");
    EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
              (std::vector<std::string>{"MOTOR", "Field", "Sfield", "X12"}));

    std::vector<std::string> eager, deferred, child;
    for (const auto& name : names) {
        auto type = makeFormTypeNamed(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->formName, name);
        // Child types are sorted out first because they have no copy 0 for the checks below to
        // read.
        if (dynamic_cast<FormBaseChild*>(type.get())) {
            child.push_back(name);
            EXPECT_EQ(type->copyCount(), 0u) << name << ": a child form starts with no copy";
            EXPECT_FALSE(type->internalField) << name;
            continue;
        }
        ASSERT_EQ(type->copyCount(), 1u) << name << " has copy 0 only";
        EXPECT_EQ(type->copy(0)->parent, type.get()) << name;
        (type->internalField ? deferred : eager).push_back(name);
    }
    EXPECT_EQ(child, (std::vector<std::string>{"T1139", "T1175", "MOTOR"}));
    // A form deferred at start-up is made whole once set up: every field of its
    // first part is still there, in its place, and it is deferred no more.
    initAllForm = true;
    for (const auto& name : deferred) {
        // The flag is off only while the first part is made, and on again before the whole form
        // is, so the two differ only in deferral.
        auto part = [&] {
            initAllForm = false;
            auto type = makeFormTypeNamed(name);
            initAllForm = true;
            return type;
        }();
        auto whole = makeFormTypeNamed(name);
        ASSERT_NE(whole, nullptr) << name;
        EXPECT_FALSE(whole->internalField) << name;
        const auto& first = part->copy(0)->fields();
        const auto& all = whole->copy(0)->fields();
        // Setting up may add fields but must not lose any, so the whole form has at least as many.
        ASSERT_GE(all.size(), first.size()) << name;
        for (std::size_t i = 0; i < first.size(); ++i)
            EXPECT_NE(whole->copy(0)->field(first[i]->fieldName), nullptr) << name << " " << first[i]->fieldName;
    }
    initAllForm = false;
    // The two forms of the sets that are built whole.
    for (const char* name : {"SK(WS)", "YT479"})
        EXPECT_NE(std::find(eager.begin(), eager.end(), name), eager.end()) << name;
}

TEST_F(FormFactoryTest, AnUnknownNameMakesNothing) {
    // Names match exactly: lower case "t4" and "T4A(OAS) " with a blank at its end find nothing.
    for (const char* name : {"", "T1X", "t4", "T1014_1WS", "QC428", "T4A(OAS) "})
        EXPECT_EQ(makeFormTypeNamed(name), nullptr) << '"' << name << '"';
}

TEST_F(FormFactoryTest, WithInitAllFormNoFormIsDeferred) {
    initAllForm = true;
    for (const char* name : {"T2125", "MEDICAL", "ON479", "T1-M"}) {
        auto type = makeFormTypeNamed(name);
        ASSERT_NE(type, nullptr);
        EXPECT_FALSE(type->internalField) << name;
    }
    initAllForm = false;
}

TEST_F(FormFactoryTest, StatementsWithChildSlotsSayIt) {
    initAllForm = true;  // the statements are set up whole
    const std::set<std::string> parents = {"T776",  "T1163", "T1164", "T1273", "T1274",
                                           "T2032", "T2042", "T2121", "T2124", "T2125"};
    for (const auto& name : allFormNames()) {
        auto type = makeFormTypeNamed(name);
        if (type->copyCount() == 0) continue;
        // The equality works both ways: a listed statement without child slots fails, and so does
        // an unlisted form that has them.
        EXPECT_EQ(type->copy(0)->hasChildForm, parents.count(name) > 0) << name;
    }
    initAllForm = false;
}

TEST_F(FormFactoryTest, FilingSheetsAndStatementsCarryAFilingTable) {
    const std::set<std::string> filed = {"Field", "Sfield", "T776",  "T777",  "T1163", "T1164", "T1273", "T1274",
                                         "T2032", "T2042",  "T2121", "T2124", "T2125", "T5013", "T5013A", "TL2"};
    for (const auto& name : allFormNames()) {
        auto type = makeFormTypeNamed(name);
        if (type->copyCount() == 0) continue;
        EXPECT_EQ(dynamic_cast<FormDataSFD*>(type->copy(0)) != nullptr, filed.count(name) > 0) << name;
    }
}

TEST_F(FormFactoryTest, DetachingAMotorVehicleChildResetsItsParentAmount) {
    auto statement = makeFormTypeNamed("T4");  // any copy that holds the parent field will do
    FormData* parentCopy = statement->copy(0);
    {
        // The braces end this scope once the field is declared, before the motor vehicle type is
        // made.
        InitFormScope declaring(parentCopy);
        // Starting from 250 makes the "0" at the end prove that detaching changed the amount.
        parentCopy->new_field("motor_expense", fieldTypeMoney)->setFieldValue("250");
    }

    auto motorType = makeFormTypeNamed("MOTOR");
    auto* motors = dynamic_cast<FormBaseChild*>(motorType.get());
    ASSERT_NE(motors, nullptr);
    auto* child = dynamic_cast<FormDataChild*>(motors->add_hideFormData());
    ASSERT_NE(child, nullptr);
    // This is the one link from the child to the statement, so it must be set before the child is
    // detached.
    child->parentForm = parentCopy;
    motors->add_formData(child);
    ASSERT_EQ(motors->copyCount(), 1u);

    motors->delete_formData(child);
    EXPECT_EQ(motors->copyCount(), 0u);
    EXPECT_EQ(motors->hideFormDatas.size(), 1u) << "a detached child stays made";
    EXPECT_EQ(parentCopy->field("motor_expense")->value, "0");
}

TEST(ShippedFormList, NamesEveryListedFormOnceWithConsistentLetters) {
    std::vector<std::string> malformed;
    const auto rows = readShippedFormList(malformed);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(malformed.empty()) << malformed.front();

    // Every form but the blank page and the three filing sheets, which no list,
    // pop-up or tax file shows, in the order the returns build them.
    std::vector<std::string> expected;
    // The 176 names less these four leave 172 rows. Comparing whole vectors catches a missing,
    // repeated or misplaced name alike.
    for (const auto& name : allFormNames())
        if (name != "BLANK" && name != "Field" && name != "Sfield" && name != "X12") expected.push_back(name);
    std::vector<std::string> listed;
    for (const auto& row : rows) listed.push_back(row.name);
    EXPECT_EQ(listed, expected);

    const std::set<std::string> fixed = {"ID", "T1", "WS", "S1", "S2", "S3", "S4",
                                         "S6", "S7", "S8", "S9", "S11", "S12"};
    // T2121 has one copy: T1 lines 143 and 170 take the fishing statement's first copy.
    const std::set<std::string> multi = {
        "S3",    "S3A",   "S5",    "MEDICAL", "T1-M",   "T2017",   "T2209",    "T2036",  "T1014WS", "T777",
        "TL2",   "T2032", "T776",    "T2124",  "T2125",   "T2042",    "T1164",  "T1274",   "T1139",
        "T1175", "MOTOR", "T4",    "T4A",     "T4A(OAS)", "T4A(P)", "T4A-RCA", "T4E",    "T4F",     "T4PS",
        "T4RIF", "T4RSP", "T5",    "T3",      "T5003",  "T5007",   "T5008",    "T5013",  "T5013A",  "RC62",
        "RC210", "RL-1",  "T101",  "T2202A"};
    std::map<std::string, int> letters;
    for (const auto& row : rows) {
        // A letter seen for the first time starts from zero. With 3 C, 56 P and 13 D among 172
        // rows, 100 are left for N.
        ++letters[row.type];
        if (row.name == "T1139" || row.name == "T1175" || row.name == "MOTOR")
            EXPECT_EQ(row.type, "C") << row.name;
        else if (inProvincialSet(row.name))
            EXPECT_EQ(row.type, "P") << row.name;
        else if (fixed.count(row.name))
            EXPECT_EQ(row.type, "D") << row.name;
        else
            EXPECT_EQ(row.type, "N") << row.name;
        EXPECT_EQ(row.multi, multi.count(row.name) ? "Y" : "N") << row.name;
        EXPECT_EQ(row.title.find(' '), std::string::npos) << row.name;
    }
    EXPECT_EQ(letters["C"], 3);
    EXPECT_EQ(letters["P"], 56);
    EXPECT_EQ(letters["D"], 13);

    // A deferred form is set up when it is first marked used, which never
    // happens to a fixed form: none of them may be "D".
    initAllForm = false;
    // The flag is off here because with it on no type is deferred, and the check below could not
    // fail.
    for (const auto& row : rows) {
        if (row.type != "D") continue;
        auto type = makeFormTypeNamed(row.name);
        ASSERT_NE(type, nullptr) << row.name;
        EXPECT_FALSE(type->internalField) << row.name;
    }
}

}  // namespace
