/*
 * Checks what a client gets from a discounted refund. Part B splits line6505 at firstPart, applies
 * a rate to each piece and adds the two in partB_line3. Part D totals four payments, which part E
 * takes from line6507, while part F sets line6507 against line6505. Results pass from one field to
 * the next by name, so add_cal_srcs must list the same fields that the calculation methods read.
 */
#include "forms/federal/FormRC71.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"

namespace qm {

namespace {

// The least a client receives: 85 % of the first 300 of the refund and 95 % of the rest.
constexpr double firstPart = year::rc71FirstPart;

}  // namespace

void FormRC71s::init() {
    FormBase::init();
    add_formData();
}

void FormRC71::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    for (const char* f : {"year", "discounter_name", "discounter_address1", "discounter_address2",
                          "discounter_address3", "discounter_code", "proprietor_name", "discounter_telephone",
                          "client_name", "client_address1", "client_address2", "client_SIN", "client_telephone"})
        new_field(f, fieldTypeText);
    // Fields here without a calculation method, such as line6505, line6507 and partD_line1 to
    // partD_line4, are the inputs that the computed lines start from.
    for (const char* f : {"line6505", "partB_line1_1", "partB_line1", "partB_line2_1", "partB_line2", "partB_line3",
                          "line6507", "partD_line1", "partD_line2", "partD_line3", "partD_line4", "partD_line5",
                          "partE_line1", "partF_line1"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"discounter_name1", "discounter_location1", "discounter_location2", "box13_year",
                          "box13_month", "box13_day"})
        new_field(f, fieldTypeText);
    new_field("line6509_year", fieldTypeYear);
    new_field("line6509_month", fieldTypeMonth);
    new_field("line6509_day", fieldTypeDay);
}

void FormRC71s::add_cal_srcs() {
    FormBase& t = *this;
    links(t, "partB_line1_1", {"line6505"});
    links(t, "partB_line1", {"partB_line1_1"});
    links(t, "partB_line2_1", {"line6505"});
    links(t, "partB_line2", {"partB_line2_1"});
    links(t, "partB_line3", {"partB_line1", "partB_line2"});
    links(t, "partD_line5", {"partD_line1", "partD_line2", "partD_line3", "partD_line4"});
    links(t, "partE_line1", {"line6507", "partD_line5"});
    links(t, "partF_line1", {"line6505", "line6507"});
}

QM_METHODS_BEGIN(FormRC71, FormData)
    QM_CAL(partB_line1_1_cal)
    QM_CAL(partB_line1_cal)
    QM_CAL(partB_line2_1_cal)
    QM_CAL(partB_line2_cal)
    QM_CAL(partB_line3_cal)
    QM_CAL(partD_line5_cal)
    QM_CAL(partE_line1_cal)
    QM_CAL(partF_line1_cal)
QM_METHODS_END

// Part B: the least amount the client must receive for the refund of line 6505.
void FormRC71::partB_line1_1_cal() { setResult(std::min(firstPart, val("line6505"))); }
// With the figures given above, a refund of 1,000 puts 300 in partB_line1_1 and 255 here.
void FormRC71::partB_line1_cal() { setResult(val("partB_line1_1") * year::rc71PartBLine1Rate); }
// The floor of zero matters for a refund below firstPart: the whole refund is then in
// partB_line1_1 and the second piece must add nothing. A refund of 1,000 leaves 700.
void FormRC71::partB_line2_1_cal() { setResult(pos(val("line6505") - firstPart)); }
void FormRC71::partB_line2_cal() { setResult(val("partB_line2_1") * year::rc71PartBLine2Rate); }
// For the refund of 1,000 this is 255 + 665 = 920.
void FormRC71::partB_line3_cal() { setResult(val("partB_line1") + val("partB_line2")); }
// Part D: the amounts paid to the client.
void FormRC71::partD_line5_cal() {
    setResult(val("partD_line1") + val("partD_line2") + val("partD_line3") + val("partD_line4"));
}
// Parts E and F: what is left to pay, and the discount (either may be negative).
void FormRC71::partE_line1_cal() { setResult(val("line6507") - val("partD_line5")); }
void FormRC71::partF_line1_cal() { setResult(val("line6505") - val("line6507")); }

// Returns -1, the value for not printing, while the discount is zero. A negative discount still
// counts as filled in and returns 0.
int FormRC71::printNum() { return field("partF_line1")->numValue != 0 ? 0 : -1; }

}  // namespace qm
