// What the window is sent while a planner works. A planner recalculates the
// returns for every amount it tries (the donation planner 441 points of five
// or ten amounts each), and every recalculation moves the status line; the
// window is sent the state a command ends in, once, with its event's batch:
// on opening a planner, and on each slider move and button.
#include <functional>
#include <string>

#include "EditorFixture.h"
#include "model/Access.h"
#include "model/SpouseReturn.h"
#include "planner/PlannerSheets.h"
#include "support/Entry.h"
#include "ui/kit/Application.h"

namespace qmtest {
namespace {

class PlannerBatches : public EditorTest {
protected:
    std::map<std::string, std::string> pages() override {
        std::map<std::string, std::string> p = EditorTest::pages();
        p["S7"] = formPage({"RRSPLimit", "line2", "line3"});
        p["T1032"] = formPage({"lineD", "lineE"});
        p["APPENDIX"] = formPage({"medicalToSpouse"});
        p["DONATION"] = formPage({"chart01_amount1", "transferTo1", "chart04_carry"});
        return p;
    }

    // A couple of Ontario with what each planner works on: the taxpayer's
    // salary, pension, RRSP limit, medical expenses and donations, the
    // spouse's salary.
    void SetUp() override {
        EditorTest::SetUp();
        completeID();
        ASSERT_EQ(qm::addSpouseReturn(), qm::SpouseReturnResult::Added);
        for (const auto& [field, text] : {std::pair{"married", "X"}, {"DOB_year", "1962"}, {"dec31_province", "ON"}})
            qmtest::enter("ID", field, text, 0, 1);
        qm::currTaxpayer = 0;
        qmtest::enter("ID", "DOB_year", "1944");
        qmtest::enter("T4", "box14", "60000");
        qmtest::enter("T4A", "box16", "30000");
        qmtest::enter("S7", "RRSPLimit", "5000");
        qmtest::enter("MEDICAL", "amount1", "3000");
        qmtest::enter("DONATION", "chart01_amount1", "1500");
        qmtest::enter("T4", "box14", "20000", 0, 1);
        qm::currTaxpayer = 0;
        settle();
    }
    void TearDown() override {
        qm::plannerSheets().shown.reset();
        EditorTest::TearDown();
    }

    // The batches that a person's event sends, run as the browser's events are.
    std::size_t batchesOf(const std::function<void()>& event) {
        hb->clearRecords();
        kit::Application::shared().post(event);
        settle();
        return hb->batchesSent();
    }
    static void click(kit::Control& c) { c.handleEvent({{"type", "click"}}); }
};

TEST_F(PlannerBatches, EachPlannerSendsItsStateOncePerCommand) {
    struct Case {
        qm::Planner planner;
        kit::MenuItem& command;
    };
    qm::ViewPlanner& planners = main->planner;
    const Case cases[] = {
        {qm::Planner::RRSP, planners.mnuRRSP},
        {qm::Planner::Pension, planners.mnuPension},
        {qm::Planner::Medical, planners.mnuMedical},
        {qm::Planner::Donation, planners.mnuDonation},
    };
    for (const Case& c : cases) {
        qm::ViewPlanner::Sheet& sheet = planners.sheet(c.planner);
        SCOPED_TRACE(sheet.window.title());
        const double refund = qm::refundOf(0) + qm::refundOf(1);

        EXPECT_EQ(batchesOf([&] { click(c.command); }), 1u);
        ASSERT_TRUE(sheet.window.isVisible());
        EXPECT_EQ(edit().infoBox.stringValue(), "");
        EXPECT_TRUE(sheet.wait.isHidden());

        kit::Slider& slider = sheet.slider2 ? *sheet.slider2 : sheet.slider1;
        const double end = slider.minValue();
        EXPECT_EQ(batchesOf([&] { slider.handleEvent({{"type", "change"}, {"value", end}}); }), 1u);
        EXPECT_EQ(batchesOf([&] { click(sheet.cmdEvaluate); }), 1u);
        if (c.planner != qm::Planner::RRSP) {
            hb->answerAlerts({"Yes"});  // the donation planner asks before its search
            EXPECT_EQ(batchesOf([&] { click(sheet.cmdBestValue); }), 1u);
            EXPECT_TRUE(sheet.wait.isHidden());
            EXPECT_TRUE(edit().ProgressBar1.isHidden());
        }

        EXPECT_EQ(batchesOf([&] { click(sheet.cmdClose); }), 1u);
        EXPECT_FALSE(sheet.window.isVisible());
        // The planner closed without Apply leaves the returns as they were.
        EXPECT_EQ(qm::refundOf(0) + qm::refundOf(1), refund);
    }
}

}  // namespace
}  // namespace qmtest
