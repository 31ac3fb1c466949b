/*
 * Adds up the Saskatchewan credits from two separate chains that meet in line11: a tuition rebate
 * and a benefit for each child. The entries and the results are created in add_fields, the working
 * lines between them in add_internal_fields. add_internal_srcs declares which fields feed which,
 * and the _cal methods read those same fields with val and store through setResult. A changed
 * formula therefore needs its links changed with it.
 */
#include "forms/provincial/provinces/FormSK479.h"
#include <algorithm>
#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "platform/Foundation.h"
#include "forms/year2009/Year2009.h"
namespace qm {

namespace {
constexpr auto& own = year::sk::row.own;  // the figures of the province's own lines
// The child fields, their links and the total all loop to this count, so they stay in step when it
// changes.
constexpr int childRows = 5;
constexpr double benefitCap = own.sk479ChildBenefitCap;  // active families benefit, a child
// Rows count from 1: cell("benefit", 3) gives "benefit3", the same names the pattern in
// total_benefit_cal looks up.
std::string cell(const char* stem, int row) { return format("%@%i", stem, row); }
// The lines of the three graduate retention programmes: the type and the two amounts.
struct GraduateLines {
    const char* type;
    const char* first;
    const char* second;
};
// The amount names are written out again in add_internal_srcs and in the three line5 methods, so a
// change here has to be repeated there.
constexpr GraduateLines graduateLines[] = {
    {"line5970", "line5971", "line5972"}, {"line5973", "line5974", "line5975"}, {"line5976", "line5977", "line5978"}};
}  // namespace

void FormSK479s::init() {
    FormBase::init();
    // Set before add_formData, so that the flag already holds when the form's data is added.
    internalField = !initAllForm;
    add_formData();
}

void FormSK479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // Three graduate retention programmes: its type and two amounts, the lesser counting.
    for (const auto& [type, first, second] : graduateLines) {
        new_field(type, fieldTypeNumber, subTypeNone, 0);
        new_field(first, fieldTypeMoney, subTypeNone, 0);
        new_field(second, fieldTypeMoney, subTypeNone, 0);
    }
    new_field("line5979", fieldTypeMoney);  // graduate retention program tuition rebate
    new_field("line5980", fieldTypeMoney);  // active families benefit
    new_field("line11", fieldTypeMoney);    // Saskatchewan credits
}

void FormSK479::add_internal_fields() {
    pageNum = 1;
    new_field("line1", fieldTypeMoney);
    for (const char* line : {"line5_1", "line5_2", "line5_3", "line6"}) new_field(line, fieldTypeMoney);
    // The rate is a preset field. line8_1_cal reads it from there, so the rate shown and the rate
    // used are the same.
    new_field("line7", fieldTypePercent, subTypeNone, -1, year::figureText(own.sk479Line7Percent).c_str());
    new_field("line8", fieldTypeMoney);
    new_field("line8_1", fieldTypeMoney);
    for (int row = 1; row <= childRows; ++row) {
        // The name and the three date parts are entries only; of a child's row, benefit_cal reads
        // just amount_paid.
        new_field(cell("child_name", row), fieldTypeText, subTypeNone, -1, nullptr, true);
        new_field(cell("child_year", row), fieldTypeYear, subTypeNone, -1, nullptr, true);
        new_field(cell("child_month", row), fieldTypeMonth, subTypeNone, -1, nullptr, true);
        new_field(cell("child_day", row), fieldTypeDay, subTypeNone, -1, nullptr, true);
        new_field(cell("amount_paid", row), fieldTypeMoney, subTypeNone, -1, nullptr, true);
        new_field(cell("benefit", row), fieldTypeMoney, subTypeNone, -1, nullptr, true);
    }
    new_field("total_benefit", fieldTypeMoney);
}

// Each call names the result first, then the fields it is calculated from.
void FormSK479s::add_internal_srcs() {
    FormBase& t = *this;
    links(t, "line5_1", {"line5971", "line5972"});
    links(t, "line5_2", {"line5974", "line5975"});
    links(t, "line5_3", {"line5977", "line5978"});
    links(t, "line6", {"line5_1", "line5_2", "line5_3"});
    links(t, "line8_1", {"line6", "line7"});
    links(t, "line8", {"line8_1"});
    links(t, "line5979", {"line1", "line8"});
    links(t, "line5980", {"total_benefit"});
    links(t, "line11", {"line5979", "line5980"});
    // Each benefit depends on the amount in its own row alone; the next loop gathers all rows into
    // one total.
    for (int row = 1; row <= childRows; ++row) add_field_src(cell("benefit", row), cell("amount_paid", row));
    for (int row = 1; row <= childRows; ++row) add_field_src("total_benefit", cell("benefit", row));
}

// benefit_cal takes a row number and serves every benefit field, so it is listed with QM_CHART;
// the methods without an argument use QM_CAL.
QM_METHODS_BEGIN(FormSK479, FormData)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_2_cal)
    QM_CAL(line5_3_cal)
    QM_CAL(line6_cal)
    QM_CAL(line8_1_cal)
    QM_CAL(line8_cal)
    QM_CAL(line5979_cal)
    QM_CHART(benefit_cal)
    QM_CAL(total_benefit_cal)
    QM_CAL(line5980_cal)
    QM_CAL(line11_cal)
QM_METHODS_END

// Line 5: the lesser amount of each programme.
void FormSK479::line5_1_cal() { setResult(std::min(val("line5971"), val("line5972"))); }
// Amounts of 800 and 500 count as 500; with 0 on either line the programme adds nothing.
void FormSK479::line5_2_cal() { setResult(std::min(val("line5974"), val("line5975"))); }
void FormSK479::line5_3_cal() { setResult(std::min(val("line5977"), val("line5978"))); }
void FormSK479::line6_cal() { setResult(val("line5_1") + val("line5_2") + val("line5_3")); }
// Line 8: 10 % of line 6.
void FormSK479::line8_1_cal() { setResult(val("line6") * val("line7")); }
// The product stays in line8_1; line5979_cal reads this copy.
void FormSK479::line8_cal() { setResult(val("line8_1")); }
// Line 5979: graduate retention program tuition rebate.
void FormSK479::line5979_cal() { setResult(val("line1") + val("line8")); }

// Active families benefit: the amount paid for each child, at most 150.
void FormSK479::benefit_cal(int row) { setResult(std::min(val(cell("amount_paid", row)), benefitCap)); }
// The cap has already been applied to each child, not to the sum: amounts of 200 and 100 give 150
// + 100 = 250.
void FormSK479::total_benefit_cal() { setResult(sumRows("benefit%i", 1, childRows)); }
void FormSK479::line5980_cal() { setResult(val("total_benefit")); }

// Line 11: Saskatchewan credits, to line 479 of the return.
void FormSK479::line11_cal() { setResult(val("line5979") + val("line5980")); }

}  // namespace qm
