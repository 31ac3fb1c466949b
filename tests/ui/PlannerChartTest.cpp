// The planner charts as the sheets show them: the SVG of a chart drawn from
// the live returns carries the amounts at the ends of its axes and a legend
// naming each curve; its words stand upright and are escaped.
#include <gtest/gtest.h>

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
