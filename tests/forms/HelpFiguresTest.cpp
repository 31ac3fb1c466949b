// The help pages quote the year's figures: the build writes each figure a help
// text names from the year's table the forms use, and no help text types a
// dollar amount of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>

#include "forms/year2009/Year2009.h"
#include "model/Startup.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace qm;

// A page of the data folder the build wrote; empty when it is missing.
std::string page(const std::string& file) {
    std::string text;
    readWholeFile(dataFolder() + file, text);
    return text;
}

// Each written help page with the figures of the year it quotes.
TEST(HelpFigures, PagesQuoteTheYearsFigures) {
    struct Quoted {
        const char* file;
        std::initializer_list<double> figures;
    };
    const Quoted pages[] = {
        {"Wayguide/ref/s3rf36.htm", {year::t1Line209Cap}},
        {"Wayguide/ref/s4rf3.htm", {year::basicAmount}},
        {"Wayguide/ref/s4rf14.htm", {year::s11MaxTransfer}},
        {"Wayguide/ref/s4rf20.htm", {year::pensionAmount}},
        {"Wayguide/ref/s4rf27.htm", {year::politicalCreditMaximum}},
        {"Wayguide/ref/s4rf29.htm", {year::labourFundsMaximum}},
        {"Wayguide/ref/s4rf40.htm", {year::adoptionMaximum}},
        {"Wayguide/ref/s4rf41.htm", {year::employmentAmount}},
        {"Wayguide/ref/s4rf48.htm", {year::s5FitnessLimit}},
        {"Wayguide/ref/s4rf49.htm", {year::s12Line4, year::s12Limit}},
        {"Wayguide/ref/s4rf50.htm", {year::s1Line369Cap}},
        {"HelpFiles/RRSP.htm", {year::rrspOverContributionAllowance}},
    };
    for (const Quoted& p : pages) {
        const std::string html = page(p.file);
        const std::size_t body = html.find("<body>");
        ASSERT_NE(body, std::string::npos) << p.file;
        const std::string text = html.substr(body);
        EXPECT_EQ(text.find('{'), std::string::npos) << p.file;  // every name was replaced
        for (double figure : p.figures)
            EXPECT_NE(text.find(year::dollarText(figure)), std::string::npos) << p.file << " " << figure;
    }
    // The adoption maximum of 2009, not the one of 2008.
    EXPECT_EQ(page("Wayguide/ref/s4rf40.htm").find("$10,643"), std::string::npos);
}

// A dollar amount in a help description is a figure of the year by name.
TEST(HelpFigures, DescriptionsTypeNoDollarAmount) {
    const std::regex typed(R"(\$ ?[0-9]|[0-9],[0-9]{3})");
    for (const auto& e : fs::directory_iterator(fs::path(QUILLMARK_SOURCE_DIR) / "pages/help")) {
        if (e.path().extension() != ".help") continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            EXPECT_FALSE(std::regex_search(line, typed)) << e.path().filename().string() << ":" << n << ": " << line;
    }
}

}  // namespace
