// The planner charts as the sheets show them: the SVG of a chart drawn from
// the live returns carries the amounts at the ends of its axes and a legend
// naming each curve; its words stand upright and are escaped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Access.h"
#include "planner/PlannerSheets.h"
#include "support/Entry.h"
#include "support/ModelTest.h"
#include "ui/kit/Drawing.h"

using namespace qm;

namespace {

class PlannerChart : public qmtest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        qmtest::enter("ID", "single", "X");
        qmtest::enter("ID", "DOB_year", "1970");
        qmtest::enter("ID", "dec31_province", "ON");
        ASSERT_TRUE(qmtest::enter("ID", "first_name", "Ann"));
        ASSERT_TRUE(qmtest::enter("ID", "last_name", "O'Neil"));
    }
    void TearDown() override {
        plannerSheets().shown.reset();
        ModelTest::TearDown();
    }
    static std::string svgOf(const PlannerChartView& v) {
        return kit::DrawingView::toSVG(v.draw(), v.width, v.height);
    }
};

TEST_F(PlannerChart, TheRRSPChartShowsItsAxisAmountsAndLegend) {
    qmtest::enter("T4", "box14", "50000");
    PlannerSheets& sheets = plannerSheets();
    ASSERT_TRUE(sheets.command(Planner::RRSP));
    const Picture1& v = sheets.picture1;
    ASSERT_GT(v.maxValue, 1000);
    const std::string svg = svgOf(v);
    // The horizontal axis runs from no contribution to the largest charted, digit-grouped.
    EXPECT_NE(svg.find(">0.00</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">" + money(v.maxValue) + "</text>"), std::string::npos) << svg;
    EXPECT_NE(money(v.maxValue).find(','), std::string::npos);
    // The vertical axis's ends: the amounts its top and bottom stand for.
    EXPECT_NE(svg.find(">" + money((0.9 * v.height - v.ybase) / v.yrate) + "</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">" + money((0.05 * v.height - v.ybase) / v.yrate) + "</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Balance owing / refund (-)</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">Contribution</text>"), std::string::npos) << svg;
    sheets.close();
}

TEST_F(PlannerChart, TheDonationChartOfOneReturnNamesItsReturnEscaped) {
    Picture4 v;
    v.genList();
    const std::string svg = svgOf(v);
    EXPECT_NE(svg.find(">Ann O&#39;Neil</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("Both returns"), std::string::npos);
    EXPECT_EQ(svg.find("O'Neil"), std::string::npos);
    // The words come after the flipped strokes, so they read upright.
    EXPECT_GT(svg.find("<text"), svg.find("</g>"));
}

// The words of a drawing as boxes, from their size and length (a character
// about 0.6 of the type size wide), to tell whether they can be read.
struct WordBox {
    std::string text;
    double left, right, bottom, top, size;
};
std::vector<WordBox> wordsOf(const Drawing& d) {
    std::vector<WordBox> out;
    for (const Stroke& s : d) {
        if (s.kind != Stroke::Kind::Text) continue;
        const double w = 0.6 * s.width * static_cast<double>(s.text.size());
        const double left = s.align == Stroke::Align::Start ? s.x1 : s.align == Stroke::Align::End ? s.x1 - w : s.x1 - w / 2;
        out.push_back({s.text, left, left + w, s.y1 - 0.2 * s.width, s.y1 + 0.8 * s.width, s.width});
    }
    return out;
}

// Every word of the chart at a readable size, whole, inside the view and
// clear of the others.
void expectReadable(const PlannerChartView& v, const char* what) {
    const std::vector<WordBox> words = wordsOf(v.draw());
    ASSERT_FALSE(words.empty()) << what;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const WordBox& a = words[i];
        EXPECT_GE(a.size, 11) << what << ": " << a.text;
        EXPECT_EQ(a.text.find("..."), std::string::npos) << what << ": " << a.text;
        EXPECT_TRUE(a.left >= 0 && a.right <= v.width && a.bottom >= 0 && a.top <= v.height) << what << ": " << a.text;
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const WordBox& b = words[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top)
                << what << ": " << a.text << " over " << b.text;
        }
    }
}

TEST_F(PlannerChart, TheChartsWordsAreReadableAndTheRRSPKeyDotKeysItsLegend) {
    qmtest::enter("T4", "box14", "50000");
    qmtest::enter("S7", "RRSPLimit", "4000");
    PlannerSheets& sheets = plannerSheets();
    ASSERT_TRUE(sheets.command(Planner::RRSP));
    const Picture1& rrsp = sheets.picture1;
    expectReadable(rrsp, "RRSP");
    // Two dots: the limit on the horizontal axis and the key of the red curve
    // in the legend; none stands alone over the curve.
    std::vector<std::pair<double, double>> dots;
    for (const Stroke& s : rrsp.draw())
        if (s.kind == Stroke::Kind::Circle) dots.push_back({s.x1, s.y1});
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[1], (std::pair<double, double>{rrsp.x(rrsp.RRSPLimit), rrsp.ybase}));
    bool onKey = false;
    for (const Stroke& s : rrsp.draw())
        if (s.kind == Stroke::Kind::Line && s.colour == "red" && s.y1 == dots[0].second && s.y2 == s.y1)
            onKey = onKey || (s.x1 < dots[0].first && dots[0].first < s.x2 && s.y1 > 0.9 * rrsp.height);
    EXPECT_TRUE(onKey) << dots[0].first << "," << dots[0].second;
    sheets.close();

    // The three curves of a couple's chart, named by two long names.
    Picture3 medical;
    medical.maxValue = 1500;
    medical.maxValue1 = 4000;
    medical.xbase = static_cast<int>(0.5 * medical.width);
    medical.ybase = static_cast<int>(0.45 * medical.height);
    medical.xrate = 0.9 * medical.width / 6000;
    medical.yrate = 0.4 * medical.height / 4000;
    for (std::size_t i = 0; i < 21; ++i) {
        const double x = static_cast<double>(i) * 150 - 1500;
        medical.valueList[i] = {x, -1500 + x / 10};
        medical.valueList1[i] = {x, -3500 + x / 5};
        medical.valueList2[i] = {x, 2000 - x / 10};
    }
    medical.legend = {{"red", "Both returns"}, {"blue", "Robert Tremblay"}, {"green", "Marie-Josée Tremblay"}};
    expectReadable(medical, "medical");
}

TEST(PlannerChartText, WordsStandUprightAtTheirPointAndAlignment) {
    Drawing d;
    d.push_back(Stroke::label("1,234.00", "red", 9, 10, 20, Stroke::Align::End));
    d.push_back(Stroke::label("<b>", "not a colour!", 9, 0, 0));
    const std::string svg = kit::DrawingView::toSVG(d, 100, 50);
    EXPECT_NE(svg.find("<text x=\"10.00\" y=\"30.00\" font-size=\"9.00\" font-family=\"sans-serif\" "
                       "text-anchor=\"end\" fill=\"red\">1,234.00</text>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("fill=\"black\">&lt;b&gt;</text>"), std::string::npos) << svg;
}

}  // namespace
