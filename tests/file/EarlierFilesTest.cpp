// Files saved by earlier versions open whole, though entry now refuses some of
// what they hold; the review names each such value on its form, to be corrected.
#include <algorithm>
#include <map>

#include "file/FileCommands.h"
#include "file/FileTestModel.h"
#include "model/Entry.h"
#include "model/PageFiles.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"

namespace qmtest {

using EarlierFiles = FileTestModel;

TEST_F(EarlierFiles, OpenWholeAndTheReviewNamesWhatEntryNowRefuses) {
    struct Case {
        const char* file;
        const char* form;
        const char* field;
        const char* shown;  // the field as the file holds it
        const char* error;  // the review's Error on that field, "" for none
    };
    const Case cases[] = {
        {"birth-feb31.X09", "ID", "DOB_day", "31", "Correct \"Enter your date of birth: Day\" on form ID: Not a valid day."},
        {"entry-feb29.X09", "ID", "entry_day", "29",
         "Correct \"If you became a resident of Canada in 2009, give the date of entry: Day\" on form ID: Not a valid "
         "day."},
        {"long-fund-name.X09", "T1170", "mutual_fund_name1", "Fonds \u00e9quilibr\u00e9 Nord Canada",
         "Correct \"Name (line 1)\" on form T1170: The text is longer than the 20 characters its box holds."},
        // Its year box empty, a fiscal period ends in the tax year, which has no 29 February.
        {"period-feb29.X09", "T2125", "fiscal_to_day", "29",
         "Correct \"Fiscal period: to day\" on form T2125: Not a valid day."},
        {"emptied-default.X09", "NL428", "line6187", "", ""},
        {"restricted-farm-loss.X09", "T2042", "line141_1", "-4,750.00", ""},
        {"one-return.X09", "T4", "box14", "42,000.00", ""},
        {"two-returns.X09", "T4", "box14", "30,000.00", ""},
    };
    if (!thisReview) thisReview = std::make_unique<Review>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ui.alerts.clear();
        const std::string path = fixture(c.file);
        ui.openPaths.push_back(path);
        fileCommands().openTaxFile();
        ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        EXPECT_EQ(thisWorkBook->taxFileName, path);
        EXPECT_EQ(shown(c.form, c.field), c.shown);

        reviewList().clearReviewList();
        reviewFieldList.clear();
        Prescreen(*thisReview).savedValuesFit();
        const auto& rows = reviewList().rows;
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(rows.empty()) << rows.front().text;
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].kind, "Error");
        EXPECT_EQ(rows[0].text, c.error);
        // The row opens the box to correct.
        ASSERT_EQ(reviewFieldList.size(), 1u);
        EXPECT_EQ(reviewFieldList[0], field(c.form, c.field));
    }
}

// Corrected, the value is taken and the review says no more of it.
TEST_F(EarlierFiles, ACorrectedValueLeavesTheReview) {
    ui.openPaths.push_back(fixture("birth-feb31.X09"));
    fileCommands().openTaxFile();
    ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
    if (!thisReview) thisReview = std::make_unique<Review>();
    type("ID", "DOB_day", "28");
    reviewList().clearReviewList();
    Prescreen(*thisReview).savedValuesFit();
    EXPECT_TRUE(reviewList().rows.empty());
}

// The review run itself names each such value, once: a text of a thousand
// characters, which the filing rules would also find too long for them, is
// named with its box's own limit only.
TEST_F(EarlierFiles, TheReviewRunNamesEachSavedValueOnce) {
    struct Case {
        const char* file;
        const char* form;
        const char* field;
        const char* error;
    } cases[] = {
        {"birth-feb31.X09", "ID", "DOB_day", "Correct \"Enter your date of birth: Day\" on form ID: Not a valid day."},
        {"long-first-name.X09", "ID", "first_name",
         "Correct \"First name and initial\" on form ID: The text is longer than the 24 characters its box holds."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ui.openPaths.push_back(fixture(c.file));
        fileCommands().openTaxFile();
        ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        thisReview->review_return();
        std::vector<std::string> named;
        const auto& rows = reviewList().rows;
        for (const ReviewList::Row& row : rows)
            if (reviewFieldList[static_cast<std::size_t>(row.number - 1)] == field(c.form, c.field))
                named.push_back(row.kind + ": " + row.text);
        EXPECT_EQ(named, std::vector<std::string>{std::string("Error: ") + c.error});
    }
}

// A type of farm loss read from a file follows the rule of a typed one on each
// programme statement: p and n are kept as P and N, in the box, in every figure
// and in the next save; any other text opens as saved, its figures by its first
// letter, and the review names it on its box, as typing refuses it.
TEST_F(EarlierFiles, ASavedTypeOfFarmLossFollowsTheRuleOfATypedOne) {
    const std::string refusal =
        "The type of farm loss can only be P (restricted farm loss), N (no loss claimed) or blank.";
    const std::string label = "Type of farm loss: P (restricted farm loss), N (no loss claimed) or blank";
    struct Statement {
        const char* form;
        const char* province;
        const char* statementA;  // in use beside a statement B
    } statements[] = {
        {"T1163", "ON", nullptr}, {"T1164", "ON", "T1163"}, {"T1273", "MB", nullptr}, {"T1274", "MB", "T1273"}};
    struct Case {
        const char* saved;      // as the file holds it
        const char* kept;       // in the box after the open, and in the next save
        const char* figuresAs;  // the typed type whose figures it gives
        bool named;             // by the review, as typing refuses it
    } cases[] = {
        {"P", "P", "P", false},           {"p", "P", "P", false},  {"N", "N", "N", false},
        {"n", "N", "N", false},           {"Partial", "Partial", "P", true}, {"x", "x", "", true},
        {"Nil", "Nil", "N", true},
    };
    if (!thisReview) thisReview = std::make_unique<Review>();
    // What the box, line 141 and T1A section V show.
    auto figures = [](const char* form) {
        return shown(form, "farm_loss_type") + " | " + shown("T1", "line141") + " | " +
               shown("T1A", "sectionV_line1") + " | " + shown("T1A", "sectionV_result");
    };
    auto enter = [](const char* form, const char* name, const char* text) {
        FieldData* f = field(form, name);
        return f && enterValue(f->parent, f, text);
    };
    for (const Statement& s : statements) {
        SCOPED_TRACE(s.form);
        fileCommands().newTaxFile();
        for (auto [name, text] : {std::pair{"single", "X"}, {"DOB_year", "1960"}, {"DOB_month", "5"}, {"DOB_day", "5"},
                                  {"dec31_province", s.province}})
            ASSERT_TRUE(enter("ID", name, text)) << name;
        if (s.statementA) use(s.statementA);
        use(s.form);
        use("T1A");
        ASSERT_TRUE(enter(s.form, "line9953", "20000"));
        // What typing gives.
        std::map<std::string, std::string> typed;
        for (const char* type : {"", "N", "P"}) {
            ASSERT_TRUE(enter(s.form, "farm_loss_type", type));
            typed[type] = figures(s.form);
        }
        EXPECT_EQ(typed["P"], "P | -8,750.00 | 11,250.00 | 11,250.00");
        const std::string path = (dir / "typed.X09").string();
        ASSERT_TRUE(writeXML(path));
        const std::string written = "<field name=\"farm_loss_type\" type=\"0\">";
        const std::string file = readFile(path);
        const std::size_t at = file.find(written + "P<");
        ASSERT_NE(at, std::string::npos);

        for (const Case& c : cases) {
            SCOPED_TRACE(c.saved);
            std::string saved = file;
            saved.replace(at + written.size(), 1, c.saved);
            ui.alerts.clear();
            ui.openPaths.push_back(scratch("saved.X09", saved));
            fileCommands().openTaxFile();
            ASSERT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
            std::string expected = typed[c.figuresAs];
            expected.replace(0, expected.find(' '), c.kept);
            EXPECT_EQ(figures(s.form), expected);

            thisReview->review_return();
            std::vector<std::string> named;
            for (const ReviewList::Row& row : reviewList().rows)
                if (reviewFieldList[static_cast<std::size_t>(row.number - 1)] == field(s.form, "farm_loss_type"))
                    named.push_back(row.kind + ": " + row.text);
            EXPECT_EQ(named, c.named ? std::vector<std::string>{"Error: Correct \"" + label + "\" on form " + s.form +
                                                                 ": " + refusal}
                                     : std::vector<std::string>{});

            ASSERT_TRUE(writeXML(path));
            EXPECT_NE(readFile(path).find(written + c.kept + "<"), std::string::npos);
        }
    }
}

// A value of a field with a list, read from a file, follows the list on every
// form: each word saved in another case is read as the word and gives what
// choosing the word gives, in its box, in the figures and in the next save;
// any other text opens as saved, typing it is refused, and the review names it
// on its box with the refusal's words.
TEST_F(EarlierFiles, ASavedValueOfAFieldWithAListFollowsTheList) {
    using Entries = std::vector<std::pair<const char*, const char*>>;  // "FORM field", text
    struct ListField {
        const char* form;
        const char* field;
        std::vector<std::string> words;   // as the list spells them, the first typed before saving
        std::vector<std::string> others;  // texts that are no word of the list
        Entries before;                   // typed first
        std::vector<const char*> figures; // "FORM field" read after
        const char* refusal;              // null: the provinces' list
    };
    const Entries manitoba{{"ID single", "X"}, {"ID DOB_year", "1960"}, {"ID dec31_province", "MB"},
                           {"T4 box14", "30000"}};
    const std::string provinces = "AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT";
    const ListField lists[] = {
        {"T2042", "farm_loss_type", {"Partial", "Full", "Nil"}, {"p", "n", "x", "Partial loss"},
         [&] { Entries e = manitoba; e.push_back({"T2042 line9661", "20000"}); return e; }(),
         {"T1 line141", "T2042 line5495", "T1A sectionV_line1"},
         "The value can only be Full, Partial, Nil or blank."},
        {"T1273", "farm_loss_type", {"P", "N"}, {"Partial", "x"},
         [&] { Entries e = manitoba; e.push_back({"T1273 line9953", "20000"}); return e; }(),
         {"T1 line141", "T1A sectionV_line1"},
         "The type of farm loss can only be P (restricted farm loss), N (no loss claimed) or blank."},
        {"ID", "dec31_province", {"ON", "BC", "QC", "YT"}, {"Ontario", "XX"},
         {{"ID single", "X"}, {"ID DOB_year", "1960"}, {"T4 box14", "30000"}},
         {"T1 line428", "T1 line435"}, nullptr},
        {"ID", "curr_province", {"NS", "NU"}, {"Nova Scotia"}, manitoba, {}, nullptr},
        {"T2209", "foreign_country", {"1", "3"}, {"7", "x", "-1", "01", "1.0"}, manitoba, {},
         "The foreign country number must be 0, 1, 2, 3 or 4."},
        {"T5", "foreign_country", {"2"}, {"7", "01"}, manitoba, {},
         "The foreign country number must be 0, 1, 2, 3 or 4."},
        {"T3", "foreign_country", {"4"}, {"12"}, manitoba, {},
         "The foreign country number must be 0, 1, 2, 3 or 4."},
        {"T5013A", "foreign_country", {"1"}, {"-1"}, manitoba, {},
         "The foreign country number must be 0, 1, 2, 3 or 4."},
    };
    if (!thisReview) thisReview = std::make_unique<Review>();
    auto enter = [](const std::string& formAndField, const std::string& text) {
        const std::size_t blank = formAndField.find(' ');
        const std::string form = formAndField.substr(0, blank);
        FieldData* f = field(form.c_str(), formAndField.substr(blank + 1).c_str());
        return f && enterValue(f->parent, f, text);
    };
    auto read = [](const ListField& l) {
        std::string out = shown(l.form, l.field);
        for (const std::string f : l.figures) {
            const std::size_t blank = f.find(' ');
            out += " | " + shown(f.substr(0, blank).c_str(), f.substr(blank + 1).c_str());
        }
        return out;
    };
    auto errorsOn = [](const ListField& l) {
        thisReview->review_return();
        std::vector<std::string> named;
        for (const ReviewList::Row& row : reviewList().rows)
            if (reviewFieldList[static_cast<std::size_t>(row.number - 1)] == field(l.form, l.field) &&
                row.text.starts_with("Correct "))
                named.push_back(row.kind + ": " + row.text);
        return named;
    };
    for (const ListField& l : lists) {
        const std::string name = std::string(l.form) + " " + l.field;
        SCOPED_TRACE(name);
        const std::string refusal = l.refusal ? l.refusal : "The value can only be " + provinces + " or blank.";
        fileCommands().newTaxFile();
        for (const char* form : {"T4", "T1A"}) use(form);
        if (std::string(l.form) != "ID") use(l.form);
        for (auto [f, text] : l.before) ASSERT_TRUE(enter(f, text)) << f;
        // What choosing each word gives (a word of the list in any case).
        std::map<std::string, std::string> chosen;
        for (auto it = l.words.rbegin(); it != l.words.rend(); ++it) {
            ASSERT_TRUE(enter(name, *it)) << *it;
            chosen[upperCase(*it)] = read(l);
        }
        const std::string path = (dir / "chosen.X09").string();
        ASSERT_TRUE(writeXML(path));
        const std::string file = readFile(path);
        const std::string written = "<field name=\"" + std::string(l.field) + "\" type=\"0\">";
        const std::string word = shown(l.form, l.field);
        const std::size_t at = file.find(written + word + "<", file.find("<form name=\"" + std::string(l.form) + "\">"));
        ASSERT_NE(at, std::string::npos);
        auto open = [&](const std::string& saved) {
            std::string text = file;
            text.replace(at + written.size(), word.size(), saved);
            ui.alerts.clear();
            ui.openPaths.push_back(scratch("saved.X09", text));
            fileCommands().openTaxFile();
            EXPECT_TRUE(ui.alerts.empty()) << ui.alerts.front().message;
        };
        std::vector<std::string> savedAs;  // each word in other cases
        for (const std::string& w : l.words) {
            std::string lower = w, upper = upperCase(w), mixed = w;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            std::transform(mixed.begin(), mixed.begin() + 1, mixed.begin(), ::tolower);
            for (const std::string& v : {lower, upper, mixed})
                if (std::find(savedAs.begin(), savedAs.end(), v) == savedAs.end()) savedAs.push_back(v);
        }
        for (const std::string& saved : savedAs) {
            SCOPED_TRACE("saved " + saved);
            open(saved);
            const std::string& expected = chosen[upperCase(saved)];
            EXPECT_EQ(read(l), expected);
            EXPECT_EQ(errorsOn(l), std::vector<std::string>{});
            ASSERT_TRUE(writeXML(path));
            EXPECT_NE(readFile(path).find(written + expected.substr(0, expected.find(" |")) + "<"), std::string::npos);
        }
        const std::string label = boxLabel(l.form, l.field);
        ASSERT_FALSE(label.empty());
        for (const std::string& saved : l.others) {
            SCOPED_TRACE("saved " + saved);
            open(saved);
            EXPECT_EQ(shown(l.form, l.field), saved);
            EXPECT_EQ(errorsOn(l), std::vector<std::string>{"Error: Correct \"" + label + "\" on form " + l.form + ": " + refusal});
            // Typing it is refused with the same words, and the box keeps what the file holds.
            ui.alerts.clear();
            EXPECT_FALSE(enter(name, saved));
            ASSERT_FALSE(ui.alerts.empty());
            EXPECT_EQ(ui.alerts.back().message, refusal);
            EXPECT_EQ(shown(l.form, l.field), saved);
            ASSERT_TRUE(writeXML(path));
            EXPECT_NE(readFile(path).find(written + saved + "<"), std::string::npos);
        }
    }
}

}  // namespace qmtest
