// Where an amount typed into a slip box goes: each dividend and income box of
// the investment, partnership, profit-sharing, EI and RRIF slips reaches its
// one line of the return and none of the lines the other boxes reach.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "forms/SlipBoxes.h"
#include "model/FieldData.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

namespace {

using namespace qm;

class SlipRouting : public qmtest::ModelTest {
protected:
    double line(const std::string& form, const std::string& name) {
        FormData* c = taxpayers[0]->form(form)->copy(0);
        FieldData* f = c ? c->field(name) : nullptr;
        EXPECT_NE(f, nullptr) << form << " " << name;
        return f ? f->numValue : 0;
    }
};

TEST_F(SlipRouting, EachBoxReachesItsOwnLine) {
    // Employment income that no box reaches: the losses of box 25 are taken
    // only down to a taxable income of nil.
    ASSERT_TRUE(qmtest::enter("T4", "box14", "50000"));
    std::set<std::pair<std::string, std::string>> lines;
    for (const qmtest::SlipBox& b : qmtest::slipBoxes()) lines.emplace(b.form, b.line);
    for (const qmtest::SlipBox& b : qmtest::slipBoxes()) {
        SCOPED_TRACE(b.slip + " " + b.box);
        ASSERT_TRUE(qmtest::enter(b.slip, b.box, "1000"));
        for (const auto& [form, name] : lines) {
            const bool own = form == b.form && name == b.line;
            EXPECT_EQ(line(form, name), own ? 1000 : 0) << form << " " << name;
        }
        ASSERT_TRUE(qmtest::enter(b.slip, b.box, ""));
    }
}

// The T4PS gives dividends other than eligible dividends in boxes 24 to 26:
// they are on line 180 and take the lower federal credit, as the same
// dividends on a T5 do.
TEST_F(SlipRouting, ProfitSharingDividendsTakeTheCreditOfTheirKind) {
    const char* const boxes[][3] = {{"box24", "box25", "box26"}, {"box10", "box11", "box12"}};
    const char* const slips[] = {"T4PS", "T5"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(slips[i]);
        ASSERT_TRUE(qmtest::enter(slips[i], boxes[i][0], "1000"));
        ASSERT_TRUE(qmtest::enter(slips[i], boxes[i][1], "1250"));
        ASSERT_TRUE(qmtest::enter(slips[i], boxes[i][2], "166.67"));
        EXPECT_EQ(line("T1", "line120"), 1250);
        EXPECT_EQ(line("T1", "line180"), 1250);
        EXPECT_NEAR(line("S1", "line425"), 166.67, 0.005);
        for (int b = 0; b < 3; ++b) ASSERT_TRUE(qmtest::enter(slips[i], boxes[i][b], ""));
    }
}

}  // namespace
