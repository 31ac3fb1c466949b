// The year's figures live in the year files (forms/year2009/Year2009.* for the federal
// figures, forms/year2009/ProvincialFigures.* for the provinces), and every other
// source only names them. The rule checked over the sources outside the year folder
// that work on the return (the model, the forms, the file, the interview, the
// review, the filing run and the planners):
//  - a named constant of an amount or a rate (`constexpr double` or `float`) takes
//    its value from the year files, never from a number typed beside it; calendar
//    counts (12 months, 52 weeks, 365 days) are not figures of the year;
//  - a default text given to a field when it is declared (the fifth argument of
//    new_field) is made from a figure, never typed as a number; "0" and "1" (an
//    empty amount, a ticked box) are not figures, nor the parts of a date (a
//    fiscal period ending on 31 December 2009).
// Whole numbers declared as `int` (row counts, ages, line numbers) are structure.
// Besides, in the code of the forms, the interview, the review and the filing run
// left once comments, string and character literals are stripped, no number is
// typed that could be a figure:
//  - no number with a decimal point but 0.0 and 0.5 (the rounding half step);
//  - no whole number of 100 or more but 100 itself (percent and cents): line
//    numbers and codes get a name or become text;
//  - and no string literal quotes an amount ("$" then a digit): a message that
//    quotes a figure is made from it (year::dollarText).
// And no source at all types the year, as a number or within a text: the year,
// the program's name and the tax files' suffixes come from model/TaxYear.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/year2009/Year2009.h"
#include "model/ReferenceTables.h"
#include "model/TaxYear.h"

namespace qmtest {

namespace {

namespace fs = std::filesystem;

// The code of a source without its comments (string literals kept).
std::string withoutComments(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            out.append(text, i, j + 1 - i);
            i = j;
        } else if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every place of a source where a figure of the year is typed: "file:line: text".
std::vector<std::string> typedFigures(const fs::path& path, const std::string& text) {
    static const std::regex constant(R"(constexpr\s+(?:double|float)\s+([^;]*);)");
    static const std::regex literalValue(R"((\w+)\s*=\s*([0-9][0-9.]*)\s*(?:,|$))");
    static const std::regex defaultText(R"(new_field\(\s*"\w+"\s*,\s*(\w+)[^,;]*,[^,;]*,[^,;]*,\s*"(-?[0-9][0-9.,]*)\"\s*[,)])");
    static const std::set<std::string> calendar = {"12", "52", "365"};
    static const std::set<std::string> notFigures = {"0", "1"};
    static const std::set<std::string> dates = {"fieldTypeYear", "fieldTypeMonth", "fieldTypeDay"};
    std::vector<std::string> found;
    auto where = [&](std::ptrdiff_t at, const std::string& what) {
        const auto line = 1 + std::count(text.begin(), text.begin() + at, '\n');
        found.push_back(path.generic_string() + ":" + std::to_string(line) + ": " + what);
    };
    for (auto m = std::sregex_iterator(text.begin(), text.end(), constant); m != std::sregex_iterator(); ++m) {
        const std::string declarators = (*m)[1].str();
        for (auto d = std::sregex_iterator(declarators.begin(), declarators.end(), literalValue); d != std::sregex_iterator(); ++d)
            if (!calendar.count((*d)[2].str())) where(m->position(), (*d)[1].str() + " = " + (*d)[2].str());
    }
    for (auto m = std::sregex_iterator(text.begin(), text.end(), defaultText); m != std::sregex_iterator(); ++m)
        if (!notFigures.count((*m)[2].str()) && !dates.count((*m)[1].str()))
            where(m->position(), "default text \"" + (*m)[2].str() + "\"");
    return found;
}

std::vector<std::string> typedFigures(const std::string& code) { return typedFigures("sample.cpp", withoutComments(code)); }

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number as typed is a figure: a decimal other than 0.0 and 0.5, a whole number of 100 or more other than 100.
bool figureLiteral(const std::string& number) {
    if (number.find('.') != std::string::npos) {
        const double value = std::stod(number.front() == '.' ? "0" + number : number);
        return value != 0.0 && value != 0.5;
    }
    return number.size() > 3 || (number.size() == 3 && number != "100");
}

// Walks the code of a source past its comments: each string or character
// literal (with its quotes) and each number as typed, with its line and whether
// that line is a preprocessor directive (an include names a file, not a figure).
template <class OnLiteral, class OnNumber>
void scanCode(const std::string& text, OnLiteral onLiteral, OnNumber onNumber) {
    std::size_t line = 1;
    auto directiveAt = [&](std::size_t start) {
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
        return start < text.size() && text[start] == '#';
    };
    bool directive = directiveAt(0);
    // The end of a literal opened at i by `quote`, one past its closing quote; npos when it is not closed on its line.
    auto literalEnd = [&](std::size_t i, char quote) {
        for (std::size_t j = i + 1; j < text.size() && text[j] != '\n'; ++j) {
            if (text[j] == '\\') ++j;
            else if (text[j] == quote) return j + 1;
        }
        return std::string::npos;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
            directive = directiveAt(i);
        } else if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string::npos) break;
            line += std::count(text.begin() + i, text.begin() + end, '\n');
            i = end + 2;
        } else if ((c == '"' || c == '\'') && literalEnd(i, c) != std::string::npos) {
            const std::size_t end = literalEnd(i, c);
            onLiteral(line, directive, text.substr(i, end - i));
            i = end;
        } else if (identifierChar(c) || c == '.') {
            // A word, or a number unless letters, another point or a digit of a word join it.
            std::size_t end = i;
            while (end < text.size() && (identifierChar(text[end]) || text[end] == '.')) ++end;
            const std::string word = text.substr(i, end - i);
            static const std::regex number(R"(\d+\.\d*|\.\d+|\d+)");
            const bool numeric = (digit(c) || (c == '.' && word.size() > 1 && digit(word[1])));
            if (numeric && std::regex_match(word, number)) onNumber(line, directive, word);
            i = end;
        } else {
            ++i;
        }
    }
}

// Every number and every quoted amount of a source that the rule refuses: "file:line: text".
std::vector<std::string> typedLiterals(const std::string& name, const std::string& text) {
    std::vector<std::string> found;
    auto report = [&](std::size_t line, const std::string& what) {
        found.push_back(name + ":" + std::to_string(line) + ": " + what);
    };
    scanCode(
        text,
        [&](std::size_t line, bool, const std::string& literal) {
            static const std::regex amount(R"(\$\s?\d)");
            if (literal.front() == '"' && std::regex_search(literal, amount)) report(line, literal);
        },
        [&](std::size_t line, bool, const std::string& number) {
            if (figureLiteral(number)) report(line, number);
        });
    return found;
}

// Every place of a source that types the tax year: this year or last year as a
// number, or within a text, and a tax file's suffix within a text (includes
// aside): "file:line: text". The year and the names made from it are written
// once, in model/TaxYear.h.
std::vector<std::string> typedYears(const std::string& name, const std::string& text) {
    const std::string years = std::to_string(qm::currTaxYear) + "|" + std::to_string(qm::currTaxYear - 1);
    const std::regex yearInText("(^|[^0-9])(" + years + ")([^0-9]|$)");
    const std::regex suffixInText(std::string("(^|[^A-Za-z0-9])(") + qm::taxFileSuffix + "|" +
                                      qm::lastYearFileSuffix + ")([^A-Za-z0-9]|$)",
                                  std::regex::icase);
    std::vector<std::string> found;
    auto report = [&](std::size_t line, const std::string& what) {
        found.push_back(name + ":" + std::to_string(line) + ": " + what);
    };
    scanCode(
        text,
        [&](std::size_t line, bool directive, const std::string& literal) {
            if (!directive && (std::regex_search(literal, yearInText) || std::regex_search(literal, suffixInText)))
                report(line, literal);
        },
        [&](std::size_t line, bool, const std::string& number) {
            if (number == std::to_string(qm::currTaxYear) || number == std::to_string(qm::currTaxYear - 1))
                report(line, number);
        });
    return found;
}

// The sources (.cpp and .h) of the given folders of src/, the year folder aside,
// each named from src/.
struct Source {
    std::string name;
    std::string text;
};
std::vector<Source> sourcesOf(std::initializer_list<const char*> folders) {
    const fs::path src = fs::path(QUILLMARK_SOURCE_DIR) / "src";
    std::vector<Source> out;
    for (const char* folder : folders)
        for (const auto& e : fs::recursive_directory_iterator(src / folder)) {
            const std::string extension = e.path().extension().string();
            if (!e.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string name = e.path().lexically_relative(src).generic_string();
            if (name.rfind("forms/year2009/", 0) == 0) continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            out.push_back({name, text.str()});
        }
    return out;
}

// Every folder of src/; and those whose code works on the return's figures: the
// forms compute them, the interview walks them, the review checks them and the
// filing run sends them (the other folders' numbers are structure: sizes,
// buffer lengths, drawing proportions, codes of the protocols).
const std::initializer_list<const char*> allFolders = {"platform", "model",  "forms",   "file", "interview",
                                                       "review",   "filing", "planner", "ui",   "app"};
const std::initializer_list<const char*> returnFolders = {"forms", "interview", "review", "filing"};

// Every place a rule finds in the sources, one a line.
template <class Rule>
std::string foundIn(const std::vector<Source>& sources, Rule rule) {
    std::string list;
    for (const Source& s : sources)
        for (const std::string& f : rule(s)) list += f + "\n";
    return list;
}

}  // namespace

// The rule itself, on small samples: what it finds and what it lets pass.
TEST(YearFigures, RuleFindsTypedFiguresAndPassesNamedOnes) {
    EXPECT_EQ(typedFigures("constexpr double cap = 2000;  // line 6167").size(), 1u);
    EXPECT_EQ(typedFigures("constexpr double a = year::nb::cap, b = 0.57;").size(), 1u);
    EXPECT_EQ(typedFigures("static constexpr double rate = 3.2;").size(), 1u);
    EXPECT_EQ(typedFigures("new_field(\"line53\", fieldTypeMoney, subTypeNone, -1, \"17285\");").size(), 1u);
    EXPECT_EQ(typedFigures("new_field(\"line55\", fieldTypePercent, subTypeNone, 1, \"3.2\");").size(), 1u);

    EXPECT_TRUE(typedFigures("constexpr double cap = year::nb::row.own.nb428Line6167Cap;").empty());
    EXPECT_TRUE(typedFigures("constexpr double daysInYear = 365;").empty());
    EXPECT_TRUE(typedFigures("constexpr int childRows = 5;").empty());
    EXPECT_TRUE(typedFigures("new_field(\"line24\", fieldTypeMoney, subTypeNone, -1, \"0\");").empty());
    EXPECT_TRUE(typedFigures("new_field(\"line53\", fieldTypeMoney, subTypeNone, -1, year::figureText(x).c_str());").empty());
    EXPECT_TRUE(typedFigures("new_field(\"to_month\", fieldTypeMonth, subTypeNone, -1, \"12\");").empty());
    EXPECT_TRUE(typedFigures("// constexpr double cap = 2000;").empty());
}

// The rule on typed numbers and quoted amounts, on small samples: how many it finds in each.
TEST(YearFigures, RuleFindsTypedNumbersAndQuotedAmounts) {
    const struct {
        const char* code;
        std::size_t found;
    } cases[] = {
        {"setResult(val(\"line5\") * 0.15);", 1},
        {"if (amount > 600) return false;", 1},
        {"setResult(std::min(12.0, months));", 1},
        {"boxForLine(126); parentLine<9933>(t);", 2},
        {"setMsgBox(\"Line 209 can't be more than $600.\");", 1},
        {"setMsgBox(\"Line 209 can't be more than $ 600.\");", 1},
        {"double share = 3.2 + .25;", 2},
        {"x = 100; y = 99; z = 0.5 * w + 0.0; row = 1;", 0},
        {"val(\"line9946\") + val(\"box104\"); int line135 = 0;", 0},
        {"setMsgBox(\"Enter 2000 in box 56, or 0.15 of it.\");", 0},
        {"// 600 at most, 0.15 of it: $600\nx = 1;", 0},
        {"/* 2,919 of earned\n income */ x = year::medicalSupplementEarnedIncome;", 0},
        {"char c = '5'; double e = 1e3;", 0},
        {"setMsgBox(\"Costs $\" + year::dollarText(cap));", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(typedLiterals("sample.cpp", c.code).size(), c.found) << c.code;
    // Each is reported on its own line.
    EXPECT_EQ(typedLiterals("sample.cpp", "/* a\n b */\nx = 2919;"), std::vector<std::string>{"sample.cpp:3: 2919"});
}

// No source outside the year folder names a figure of the year with a number
// typed beside it, nor gives a field a figure as its default text.
TEST(YearFigures, NoSourceTypesAFigureOfTheYear) {
    const auto sources = sourcesOf({"model", "forms", "file", "interview", "review", "filing", "planner"});
    EXPECT_GT(sources.size(), 300u);
    EXPECT_EQ(foundIn(sources, [](const Source& s) { return typedFigures(s.name, withoutComments(s.text)); }), "")
        << "figures typed outside the year folder; name them in the year files";
}

// No source that works on the return's figures types a number that could be a
// figure or quotes an amount in a text.
TEST(YearFigures, NoSourceOfTheReturnTypesANumberOrQuotesAnAmount) {
    const auto sources = sourcesOf(returnFolders);
    EXPECT_GT(sources.size(), 300u);
    EXPECT_EQ(foundIn(sources, [](const Source& s) { return typedLiterals(s.name, s.text); }), "")
        << "numbers typed or amounts quoted outside the year folder; name them in the year files";
}

// The rule on the year, on small samples: how many places it finds in each.
TEST(YearFigures, RuleFindsTheYearTypedAsANumberOrInAText) {
    const struct {
        const char* code;
        std::size_t found;
    } cases[] = {
        {"setTitle(\"Quillmark 2009 - \" + name);", 1},
        {"openPanel(folder, {\"X09\"}); openPanel(folder, {\"x08\"});", 2},
        {"periods = {\"2001-2009\", \"2000\"};", 1},
        {"new_field(\"to_year\", fieldTypeYear, subTypeNone, -1, \"2008\");", 1},
        {"if (year > 2009) return;", 1},
        {"#include \"forms/year2009/Year2009.h\"\nconst auto& own = year::sk::row.own;", 0},
        {"setTitle(std::string(programName) + \" - \" + name); x = currTaxYear - 18;", 0},
        {"item(\"Prior to 2007\"); code = \"120090\"; box = \"X091\";", 0},
        {"// the 2009 forms, \"X09\"\nx = 1;", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(typedYears("sample.cpp", c.code).size(), c.found) << c.code;
    EXPECT_EQ(typedYears("sample.cpp", "/* a\n b */\nx = \"X09\";"), std::vector<std::string>{"sample.cpp:3: \"X09\""});
}

// No source types the year: its name and the tax files' suffixes are made from
// the year, written once in model/TaxYear.h.
TEST(YearFigures, NoSourceTypesTheYear) {
    const auto sources = sourcesOf(allFolders);
    EXPECT_GT(sources.size(), 500u);
    EXPECT_EQ(foundIn(sources,
                      [](const Source& s) {
                          return s.name == "model/TaxYear.h" ? std::vector<std::string>{} : typedYears(s.name, s.text);
                      }),
              "")
        << "the year typed; make it from currTaxYear and the names of model/TaxYear.h";
}

// The names made from the year read as the program has always shown them.
TEST(YearFigures, NamesMadeFromTheYear) {
    EXPECT_STREQ(qm::taxYearText, "2009");
    EXPECT_STREQ(qm::programName, "Quillmark 2009");
    EXPECT_STREQ(qm::taxFileSuffix, "X09");
    EXPECT_STREQ(qm::lastYearFileSuffix, "X08");
    EXPECT_STREQ(qm::newTaxFileName, "newtaxfile.X09");
    EXPECT_EQ(qm::Motor_lease_rates::latestPeriod(), "2001-2009");
    // A year of another decade and century keeps its leading zeros.
    EXPECT_STREQ(qm::taxyear::digits<2>(2000).chars, "00");
    EXPECT_STREQ((qm::taxyear::text("X") + qm::taxyear::digits<2>(2010 - 1)).chars, "X09");
}

// The default texts made from the figures read exactly as they were typed.
TEST(YearFigures, FigureTextsReadAsTyped) {
    using qm::year::figureText;
    EXPECT_EQ(figureText(17285), "17285");
    EXPECT_EQ(figureText(3.2), "3.2");
    EXPECT_EQ(figureText(0.86), "0.86");
    EXPECT_EQ(figureText(300.08), "300.08");
    EXPECT_EQ(figureText(0.484, 3), "0.484");
    EXPECT_EQ(figureText(20.2021, 4), "20.2021");
    EXPECT_EQ(figureText(0.1667, 4), "0.1667");
    EXPECT_EQ(figureText(40000, 4), "40000");
    // The caps' messages quote their figure as the messages did when typed.
    EXPECT_EQ(qm::year::dollarText(500), "$500");
    EXPECT_EQ(qm::year::dollarText(10909), "$10,909");
    EXPECT_EQ(qm::year::dollarText(30000), "$30,000");
}

}  // namespace qmtest
