// The year's figures live in the year files (forms/year2009/Year2009.* for the federal
// figures, forms/year2009/ProvincialFigures.* for the provinces), and a form body
// only names them. The rule checked over every other source file of src/forms:
//  - a named constant of an amount or a rate (`constexpr double` or `float`) takes
//    its value from the year files, never from a number typed beside it; calendar
//    counts (12 months, 52 weeks, 365 days) are not figures of the year;
//  - a default text given to a field when it is declared (the fifth argument of
//    new_field) is made from a figure, never typed as a number; "0" and "1" (an
//    empty amount, a ticked box) are not figures, nor the parts of a date (a
//    fiscal period ending on 31 December 2009).
// Whole numbers declared as `int` (row counts, ages, line numbers) are structure.
// Besides, in the code left once comments, string and character literals are
// stripped, no number is typed that could be a figure:
//  - no number with a decimal point but 0.0 and 0.5 (the rounding half step);
//  - no whole number of 100 or more but 100 itself (percent and cents): line
//    numbers and codes get a name or become text;
//  - and no string literal quotes an amount ("$" then a digit): a message that
//    quotes a figure is made from it (year::dollarText).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/year2009/Year2009.h"

namespace qmtest {

namespace {

namespace fs = std::filesystem;

bool yearFile(const fs::path& p) {
    const std::string name = p.filename().string();
    return name == "Year2009.cpp" || name == "Year2009.h" || name == "ProvincialFigures.cpp" ||
           name == "ProvincialFigures.h";
}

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
        found.push_back(path.filename().string() + ":" + std::to_string(line) + ": " + what);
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

// Every number and every quoted amount of a source that the rule refuses: "file:line: text".
std::vector<std::string> typedLiterals(const std::string& name, const std::string& text) {
    std::vector<std::string> found;
    std::size_t line = 1;
    auto report = [&](const std::string& what) { found.push_back(name + ":" + std::to_string(line) + ": " + what); };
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
            const std::string literal = text.substr(i, end - i);
            static const std::regex amount(R"(\$\s?\d)");
            if (c == '"' && std::regex_search(literal, amount)) report(literal);
            i = end;
        } else if (identifierChar(c) || c == '.') {
            // A word, or a number unless letters, another point or a digit of a word join it.
            std::size_t end = i;
            while (end < text.size() && (identifierChar(text[end]) || text[end] == '.')) ++end;
            const std::string word = text.substr(i, end - i);
            static const std::regex number(R"(\d+\.\d*|\.\d+|\d+)");
            const bool numeric = (digit(c) || (c == '.' && word.size() > 1 && digit(word[1])));
            if (numeric && std::regex_match(word, number) && figureLiteral(word)) report(word);
            i = end;
        } else {
            ++i;
        }
    }
    return found;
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

TEST(YearFigures, NoFormBodyTypesAFigureOfTheYear) {
    const fs::path forms = fs::path(QUILLMARK_SOURCE_DIR) / "src" / "forms";
    std::vector<std::string> found;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(forms)) {
        if (!e.is_regular_file() || e.path().extension() != ".cpp" || yearFile(e.path())) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& f : typedFigures(e.path(), withoutComments(text.str()))) found.push_back(std::move(f));
        ++files;
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << "figures typed in form bodies; name them in the year files:\n" << list;
}

// No form source outside the year folder types a number that could be a figure
// or quotes an amount in a text (headers included).
TEST(YearFigures, NoFormSourceTypesANumberOrQuotesAnAmount) {
    const fs::path forms = fs::path(QUILLMARK_SOURCE_DIR) / "src" / "forms";
    std::vector<std::string> found;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(forms)) {
        const std::string extension = e.path().extension().string();
        if (!e.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string relative = e.path().lexically_relative(forms).generic_string();
        if (relative.rfind("year2009/", 0) == 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (std::string& f : typedLiterals(relative, text.str())) found.push_back(std::move(f));
        ++files;
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const std::string& f : found) list += f + "\n";
    EXPECT_TRUE(found.empty()) << "numbers typed or amounts quoted in form sources; name them in the year files:\n"
                               << list;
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
