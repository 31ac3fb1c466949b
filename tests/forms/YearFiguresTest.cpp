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
#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace

// The rule itself, on small samples: what it finds and what it lets pass.
TEST(YearFigures, RuleFindsTypedFiguresAndPassesNamedOnes) {
    EXPECT_EQ(typedFigures("constexpr double cap = 2000;  // line 6167").size(), 1u);
    EXPECT_EQ(typedFigures("constexpr double a = year::nb::cap, b = 0.57;").size(), 1u);
    EXPECT_EQ(typedFigures("static constexpr double rate = 3.2;").size(), 1u);
    EXPECT_EQ(typedFigures("new_field(\"line53\", fieldTypeMoney, subTypeNone, -1, \"17285\");").size(), 1u);
    EXPECT_EQ(typedFigures("new_field(\"line55\", fieldTypePercent, subTypeNone, 1, \"3.2\");").size(), 1u);

    EXPECT_TRUE(typedFigures("constexpr double cap = year::nb::furtherCreditCap;").empty());
    EXPECT_TRUE(typedFigures("constexpr double daysInYear = 365;").empty());
    EXPECT_TRUE(typedFigures("constexpr int childRows = 5;").empty());
    EXPECT_TRUE(typedFigures("new_field(\"line24\", fieldTypeMoney, subTypeNone, -1, \"0\");").empty());
    EXPECT_TRUE(typedFigures("new_field(\"line53\", fieldTypeMoney, subTypeNone, -1, year::figureText(x).c_str());").empty());
    EXPECT_TRUE(typedFigures("new_field(\"to_month\", fieldTypeMonth, subTypeNone, -1, \"12\");").empty());
    EXPECT_TRUE(typedFigures("// constexpr double cap = 2000;").empty());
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
