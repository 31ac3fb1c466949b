/*
 * Divides donations and gifts between this year's U.S. claim, the carry-forward to later years and
 * the transfers between spouses, and works out the figures for gifts of property. One method
 * creates the fields, another declares which fields each calculation reads, and the _cal methods
 * turn those inputs into results. The available amounts form a chain: recalculating the
 * carry-forward limit can lower the carry entry, which changes what may be transferred, which can
 * lower the transfer entry that the spouse's return picks up. A calculation that starts reading
 * another field therefore needs a matching source.
 */
#include "forms/federal/FormDONATION.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {
// Unused donations of the previous years without row 1, in Canadian or U.S. dollars.
double priorYears() { return sumRows("chart03_amount%i", 2, 5); }
// Row 1 is in chart03_total and chart03_total_1 but left out here, so it can still be transferred
// but never adds to what may be carried forward.
double priorYearsUS() { return sumRows("chart03_amount%i_1", 2, 5); }

// The capped entries: refused above their available amount, and lowered to it when it is recalculated.
constexpr EntryCap kCarry{"chart04_carry", "chart04_available",
                          "You can't carry forward more donations than the amount available."};
constexpr EntryCap kCarryUS{"chart04_carry_1", "chart04_available_1",
                            "You can't carry forward more donations than the amount available."};
constexpr EntryCap kTransfer1{"transferTo1", "transfer1_available",
                              "You can't transfer more Canadian donations than the amount available."};
constexpr EntryCap kTransfer1US{"transferTo1_1", "transfer1_available_1",
                                "You can't transfer more U.S. donations than the amount available."};
// This pair covers the gifts of S9 line342_1, not the charitable donations of kTransfer1, although
// both show the same message.
constexpr EntryCap kTransfer2{"transferTo2", "transfer2_available",
                              "You can't transfer more Canadian donations than the amount available."};
// form_validate checks entries against this list, while the lowering is done by the calculation of
// each available amount. A new capped entry needs both: a place here and a lowerToCap call.
constexpr EntryCap kCaps[] = {kCarry, kCarryUS, kTransfer1, kTransfer1US, kTransfer2};
}  // namespace

void FormDONATIONs::init() {
    FormBase::init();
    add_formData();
}

void FormDONATION::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("toSpouse", fieldTypeText);
    for (int i = 1; i <= 12; ++i) {
        new_field(format("chart01_organization%i", i), fieldTypeText);
        new_field(format("chart01_amount%i", i), fieldTypeMoney);
        new_field(format("chart01_amount%i_1", i), fieldTypeMoney);
    }
    new_field("chart01_total", fieldTypeMoney);
    new_field("chart01_total_1", fieldTypeMoney);
    new_field("US_net_income", fieldTypeMoney);
    // The default rate is the year's figure passed as text, so a change of rate belongs in the
    // year's constants and not here.
    new_field("rate", fieldTypePercent, subTypeNone, -1, year::figureText(year::donationRatePercent).c_str());
    for (const char* f : {"US_donation_limit", "total_US_donation", "allow_US_donation", "US_donation_carry"})
        new_field(f, fieldTypeMoney);
    for (int i = 1; i <= 10; ++i) {
        new_field(format("chart02_organization%i", i), fieldTypeText);
        new_field(format("chart02_amount%i", i), fieldTypeMoney);
    }
    new_field("chart02_total", fieldTypeMoney);
    for (int i = 1; i <= 5; ++i) {
        new_field(format("chart03_amount%i", i), fieldTypeMoney);
        new_field(format("chart03_amount%i_1", i), fieldTypeMoney);
    }
    for (const char* f : {"chart03_total", "chart03_total_1", "chart04_available", "chart04_available_1",
                          "chart04_carry", "chart04_carry_1", "transfer1_available", "transfer1_available_1",
                          "transferTo1", "transferTo1_1"})
        new_field(f, fieldTypeMoney);
    // The three transferFrom fields created with a final true are the ones copied from the
    // spouse's transferTo entries; transferFrom2_1 has neither the flag nor a calculation.
    new_field("transferFrom1", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("transferFrom1_1", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("transfer2_available", fieldTypeMoney);
    // The U.S. column of the second transfer has no sources and no calculation, so its three
    // fields simply start at "0".
    new_field("transfer2_available_1", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("transferTo2", fieldTypeMoney);
    new_field("transferTo2_1", fieldTypeMoney, subTypeNone, -1, "0");
    new_field("transferFrom2", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("transferFrom2_1", fieldTypeMoney, subTypeNone, -1, "0");

    pageNum = 2;
    new_field("chart1_line1", fieldTypeMoney);
    new_field("chart1_line2", fieldTypeMoney);
    new_field("chart1_line3", fieldTypeMoney);
    // Both groups have the same fields, so one loop builds chart2_line1, chart21_line1 and so on.
    // The sources below are built from the same two prefixes, and the names must match.
    for (const char* g : {"chart2", "chart21"}) {
        new_field(format("%@_class", g), fieldTypeText);
        for (const char* l : {"line1", "lineA", "lineB", "line2", "line3"})
            new_field(format("%@_%@", g, l), fieldTypeMoney);
    }
}

void FormDONATIONs::add_cal_srcs() {
    for (int i = 1; i <= 12; ++i) {
        add_field_src("chart01_total", format("chart01_amount%i", i));
        add_field_src("chart01_total_1", format("chart01_amount%i_1", i));
    }
    links(*this, "US_donation_limit", {"US_net_income", "rate"});
    // These are the terms of the U.S. total, both those added and those subtracted; a source only
    // says that the total depends on the field, not with which sign.
    for (const char* f : {"chart01_total_1", "chart03_total_1", "chart04_carry_1", "transferTo1_1", "transferFrom1_1"})
        add_field_src("total_US_donation", f);
    links(*this, "allow_US_donation", {"US_donation_limit", "total_US_donation"});
    links(*this, "US_donation_carry", {"total_US_donation", "allow_US_donation"});
    // Rows 2 to 5 are linked one by one because the carry reads them through priorYearsUS, and
    // chart03_total_1 would also bring in row 1.
    for (int i = 2; i <= 5; ++i) add_field_src("US_donation_carry", format("chart03_amount%i_1", i));
    add_field_src("US_donation_carry", "chart01_total_1");
    for (int i = 1; i <= 10; ++i) add_field_src("chart02_total", format("chart02_amount%i", i));
    for (int i = 1; i <= 5; ++i) {
        add_field_src("chart03_total", format("chart03_amount%i", i));
        add_field_src("chart03_total_1", format("chart03_amount%i_1", i));
    }
    for (int i = 2; i <= 5; ++i) {
        add_field_src("chart04_available", format("chart03_amount%i", i));
        add_field_src("chart04_available_1", format("chart03_amount%i_1", i));
        add_field_src("transfer1_available", format("chart03_amount%i", i));
        add_field_src("transfer2_available", format("chart03_amount%i", i));
    }
    // The third argument names the form that holds the source, here S9; the links calls below
    // write the same thing as "S9 line1_1".
    for (const char* f : {"line1_1", "line1_2", "line342_1"}) add_field_src("chart04_available", f, "S9");
    add_field_src("chart04_available_1", "chart01_total_1");
    // The carry entry is a source of both Canadian transfer limits, so raising it reduces what is
    // left to transfer.
    links(*this, "transfer1_available", {"chart03_total", "S9 line1_1", "S9 line1_2", "chart04_carry"});
    links(*this, "transfer2_available", {"S9 line342_1", "S9 line1_1", "S9 line1_2", "chart04_carry"});
    links(*this, "transfer1_available_1", {"chart01_total_1", "chart03_total_1", "chart04_carry_1"});
    // The spouse's transfers (spouse fields: the sources are in the other return's DONATION).
    add_field_src("transferFrom1", "transferTo1");
    add_field_src("transferFrom1_1", "transferTo1_1");
    add_field_src("transferFrom2", "transferTo2");
    // T1170 is linked only if present, and chart1_line1_cal accordingly reads it through
    // linkedValue instead of val.
    linksIfPresent(*this, "chart1_line1", {"T1170 line1", "T1170 line2"});
    links(*this, "chart1_line3", {"chart1_line1", "chart1_line2"});
    for (const char* g : {"chart2", "chart21"}) {
        add_field_src(format("%@_line2", g), format("%@_lineA", g));
        add_field_src(format("%@_line2", g), format("%@_lineB", g));
        add_field_src(format("%@_line3", g), format("%@_line1", g));
        add_field_src(format("%@_line3", g), format("%@_line2", g));
    }
}

// Each method is named after its field plus _cal. Fields without an entry here, such as
// chart1_line2 or chart2_lineA, are not calculated by this form.
QM_METHODS_BEGIN(FormDONATION, FormData)
    QM_CAL(chart01_total_cal)
    QM_CAL(chart01_total_1_cal)
    QM_CAL(US_donation_limit_cal)
    QM_CAL(total_US_donation_cal)
    QM_CAL(allow_US_donation_cal)
    QM_CAL(US_donation_carry_cal)
    QM_CAL(chart02_total_cal)
    QM_CAL(chart03_total_cal)
    QM_CAL(chart03_total_1_cal)
    QM_CAL(chart04_available_cal)
    QM_CAL(chart04_available_1_cal)
    QM_CAL(transfer1_available_cal)
    QM_CAL(transfer1_available_1_cal)
    QM_CAL(transfer2_available_cal)
    QM_CAL(transferFrom1_cal)
    QM_CAL(transferFrom1_1_cal)
    QM_CAL(transferFrom2_cal)
    QM_CAL(chart1_line1_cal)
    QM_CAL(chart1_line3_cal)
    QM_CAL(chart2_line2_cal)
    QM_CAL(chart2_line3_cal)
    QM_CAL(chart21_line2_cal)
    QM_CAL(chart21_line3_cal)
QM_METHODS_END

// Totals of the donation receipts, Canadian and U.S.
void FormDONATION::chart01_total_cal() { setResult(sumRows("chart01_amount%i", 1, 12)); }
void FormDONATION::chart01_total_1_cal() { setResult(sumRows("chart01_amount%i_1", 1, 12)); }

// The U.S. limit: U.S. net income at the rate (75 %).
void FormDONATION::US_donation_limit_cal() { setResult(val("US_net_income") * val("rate")); }
// Donations carried forward or given to the spouse leave the total, and those received from the
// spouse join it. With receipts of 1,000, earlier years of 500, a carry of 200, 300 transferred
// out and 100 received, the total is 1,100.
void FormDONATION::total_US_donation_cal() {
    setResult(val("chart01_total_1") + val("chart03_total_1") - val("chart04_carry_1") - val("transferTo1_1") +
              val("transferFrom1_1"));
}
// Taking the lesser amount keeps the claim within the limit: with U.S. net income of 1,000 the
// limit is 750, so a total of 1,100 allows 750.
void FormDONATION::allow_US_donation_cal() {
    setResult(std::min(val("US_donation_limit"), val("total_US_donation")));
}
// U.S. donations above the limit, carried to later years.
void FormDONATION::US_donation_carry_cal() {
    // The excess is held to this year's receipts plus rows 2 to 5, because the total also contains
    // row 1 and the spouse's transfer, which must not be carried. With receipts of 1,000, row 1 at
    // 500 and an allowed amount of 300, the excess is 1,200 but only 1,000 is carried.
    setResult(std::min(val("chart01_total_1") + priorYearsUS(),
                       val("total_US_donation") - val("allow_US_donation")));
}

void FormDONATION::chart02_total_cal() { setResult(sumRows("chart02_amount%i", 1, 10)); }
void FormDONATION::chart03_total_cal() { setResult(sumRows("chart03_amount%i", 1, 5)); }
void FormDONATION::chart03_total_1_cal() { setResult(sumRows("chart03_amount%i_1", 1, 5)); }

// What may be carried forward: the previous years' amounts and this year's donations and gifts.
void FormDONATION::chart04_available_cal() {
    // setResult has to come before lowerToCap, since the cap compares the entry with the available
    // amount just stored. The same order holds in the other available calculations.
    setResult(priorYears() + val("line342_1", "S9") + val("line1_1", "S9") + val("line1_2", "S9"));
    lowerToCap(*this, kCarry);
}
void FormDONATION::chart04_available_1_cal() {
    setResult(val("chart01_total_1") + priorYearsUS());
    lowerToCap(*this, kCarryUS);
}

// Charitable donations that may be transferred to the spouse.
void FormDONATION::transfer1_available_cal() {
    // Only the part of the carry that charitable donations can cover is taken off here. With row 1
    // at 100, rows 2 to 5 at 300, this year's donations at 500 and a carry of 900, the result is
    // 900 - min(800, 900) = 100, which is row 1.
    double thisYear = val("line1_1", "S9") + val("line1_2", "S9");
    setResult(val("chart03_total") + thisYear - std::min(priorYears() + thisYear, val("chart04_carry")));
    lowerToCap(*this, kTransfer1);
}
// No min is needed as in the Canadian version: the U.S. carry is capped at receipts plus rows 2 to
// 5, both included in this sum, so a carry within its cap leaves at least row 1.
void FormDONATION::transfer1_available_1_cal() {
    setResult(val("chart01_total_1") + val("chart03_total_1") - val("chart04_carry_1"));
    lowerToCap(*this, kTransfer1US);
}
// Cultural and ecological gifts that may be transferred: the carry-forward beyond the charitable
// donations comes out of them.
void FormDONATION::transfer2_available_cal() {
    // The min is negative only when the carry exceeds the charitable donations, and is zero
    // otherwise. With gifts of 200, donations of 800 in all and a carry of 900, the shortfall of
    // 100 leaves 100 of gifts to transfer.
    setResult(val("line342_1", "S9") +
              std::min(0.0, val("line1_1", "S9") + priorYears() + val("line1_2", "S9") - val("chart04_carry")));
    lowerToCap(*this, kTransfer2);
}

// The spouse's transfers.
void FormDONATION::transferFrom1_cal() { setResult(val("transferTo1")); }
// As in the calculations beside it, transferTo1_1 here means the entry on the spouse's return, not
// this return's own field of that name.
void FormDONATION::transferFrom1_1_cal() { setResult(val("transferTo1_1")); }
void FormDONATION::transferFrom2_cal() { setResult(val("transferTo2")); }

// Gifts of capital property: one half of the gains reported on T1170.
void FormDONATION::chart1_line1_cal() {
    setResult(pos(year::capitalGainsInclusionRate * (linkedValue("line1", "T1170") + linkedValue("line2", "T1170"))));
}
void FormDONATION::chart1_line3_cal() { setResult(pos(val("chart1_line1") - val("chart1_line2"))); }
// Gifts of depreciable property.
void FormDONATION::chart2_line2_cal() { setResult(std::min(val("chart2_lineA"), val("chart2_lineB"))); }
void FormDONATION::chart2_line3_cal() { setResult(std::min(val("chart2_line1"), val("chart2_line2"))); }
void FormDONATION::chart21_line2_cal() { setResult(std::min(val("chart21_lineA"), val("chart21_lineB"))); }
void FormDONATION::chart21_line3_cal() { setResult(std::min(val("chart21_line1"), val("chart21_line2"))); }

bool FormDONATION::form_validate(FieldData* f) { return withinCap(*this, f, kCaps); }

}  // namespace qm
