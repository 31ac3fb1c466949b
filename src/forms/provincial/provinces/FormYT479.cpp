#include "forms/provincial/provinces/FormYT479.h"

#include <algorithm>
#include <array>

#include "forms/FormHelpers.h"
#include "forms/provincial/kinds/ProvincialRows.h"
#include "forms/year2009/Year2009.h"
#include "model/Services.h"
#include "platform/Foundation.h"

namespace qm {

namespace {

constexpr auto& own = year::yt::row.own;  // the figures of the province's own lines
// Line 11: the credit of line 6387 used this year is at most this.
constexpr double line11Limit = own.yt479Line11Limit;
// Line 6383: an entry of at most this.
constexpr double line6383Limit = own.yt479Line6383Limit;
// Line 6387: claimed from this age on.
constexpr int claimAge = 19;
// The worksheet's political table.
constexpr const char* politicalTable[] = {"line2_col1_line7", "line2_col2_line7", "line2_col3_line7"};

// A carry-back of three lines, whose total may not pass the worksheet's room.
struct CarryBack {
    std::array<const char*, 3> lines;
    const char* room;
};
constexpr CarryBack carryBacks[] = {{{"line6380", "line6381", "line6382"}, "line12_14_line3"},
                                    {{"line6352", "line6353", "line6354"}, "line22_24_line3"}};

}  // namespace

void FormYT479s::init() {
    FormBase::init();
    add_formData();
}

void FormYT479::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line6385", fieldTypeMoney, subTypeNone, 0);  // political contributions
    for (const char* f : {"line2", "line3", "line4", "line6387", "line6", "line7", "line8", "line9", "line10", "line11",
                          "line6380", "line6381", "line6382", "line6383", "line16", "line17", "line18", "line19",
                          "line20", "line21", "line6352", "line6353", "line6354", "line6389", "line26_1", "line26",
                          "line28", "line6386"})
        new_field(f, fieldTypeMoney);
}

void FormYT479s::add_cal_srcs() {
    FormBase& t = *this;
    for (const char* f : politicalTable) links(t, "line2", {std::string("YT(WS) ") + f});
    links(t, "line2", {"line6385"});
    links(t, "line3", {"YT428 line75"});
    links(t, "line4", {"line2", "line3"});
    links(t, "line7", {"line6387", "line6"});
    links(t, "line8", {"YT428 line75"});
    links(t, "line9", {"line4"});
    links(t, "line10", {"line8", "line9"});
    links(t, "line11", {"line7", "line10"});
    links(t, "line17", {"line6383", "line16"});
    links(t, "line18", {"line10"});
    links(t, "line19", {"line11"});
    links(t, "line20", {"line18", "line19"});
    links(t, "line21", {"line17", "line20"});
    linkIfPresent(t, "line6389", "line8", "T1232");
    links(t, "line26_1", {"line11", "line21", "line6389"});
    links(t, "line26", {"line26_1"});
    links(t, "line6386", {"YT432 line8"});
    links(t, "line28", {"line4", "line26", "line6386"});
}

QM_METHODS_BEGIN(FormYT479, FormData)
    QM_CAL(line2_cal)
    QM_CAL(line3_cal)
    QM_CAL(line4_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line20_cal)
    QM_CAL(line21_cal)
    QM_CAL(line6389_cal)
    QM_CAL(line26_1_cal)
    QM_CAL(line26_cal)
    QM_CAL(line28_cal)
    QM_CAL(line6386_cal)
QM_METHODS_END

// Line 2: political contribution tax credit, from the worksheet's table, the
// maximum above its top.
void FormYT479::line2_cal() {
    const ProvincialChart& table = figuresOf("YT").worksheet.political;
    if (val("line6385") > table.chart->figures.top) {
        setResult(table.maximum);
        return;
    }
    double credit = 0;
    for (const char* f : politicalTable) credit += val(f, "YT(WS)");
    setResult(credit);
}
// Lines 3 and 4: the credit, within the Yukon tax.
void FormYT479::line3_cal() { setResult(val("line75", "YT428")); }
void FormYT479::line4_cal() { setResult(std::min(val("line2"), val("line3"))); }

// Lines 7 to 11: the credit of line 6387, within the tax left and 25,000.
void FormYT479::line7_cal() { setResult(val("line6387") + val("line6")); }
void FormYT479::line8_cal() { setResult(val("line75", "YT428")); }
void FormYT479::line9_cal() { setResult(val("line4")); }
void FormYT479::line10_cal() { setResult(pos(val("line8") - val("line9"))); }
void FormYT479::line11_cal() { setResult(std::min({val("line7"), val("line10"), line11Limit})); }

// Lines 17 to 21: the credit of line 6383, within the tax left after line 11.
void FormYT479::line17_cal() { setResult(val("line6383") + val("line16")); }
void FormYT479::line18_cal() { setResult(val("line10")); }
void FormYT479::line19_cal() { setResult(val("line11")); }
void FormYT479::line20_cal() { setResult(pos(val("line18") - val("line19"))); }
void FormYT479::line21_cal() { setResult(std::min(val("line17"), val("line20"))); }

// Line 6389: research and development credit, from T1232.
void FormYT479::line6389_cal() { setResult(linkedValue("line8", "T1232")); }
void FormYT479::line26_1_cal() { setResult(val("line11") + val("line21") + val("line6389")); }
void FormYT479::line26_cal() { setResult(val("line26_1")); }
// Line 6386: Yukon First Nations income tax credit, from YT432.
void FormYT479::line6386_cal() { setResult(val("line8", "YT432")); }
// Line 28: Yukon credits.
void FormYT479::line28_cal() { setResult(val("line4") + val("line26") + val("line6386")); }

bool FormYT479::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    const double amount = doubleValue(validValue);
    auto refuse = [](const char* message) {
        setMsgBox(message);
        return false;
    };
    if (name == "line6387") {
        const double born = getFieldValue("DOB_year", "ID").doubleValue();
        if (born == 0 || born > currTaxYear - claimAge) return refuse("You must be 19 years or older to claim the credit. (form ID)");
        return true;
    }
    if (!withinLimit(field, "line6383", line6383Limit,
                     ("Line 6383 can't be more than " + year::dollarText(line6383Limit) + ".").c_str()))
        return false;
    for (const CarryBack& c : carryBacks) {
        if (std::find(c.lines.begin(), c.lines.end(), name) == c.lines.end()) continue;
        double total = amount;
        for (const char* line : c.lines)
            if (name != line) total += this->field(line)->numValue;
        if (total > getFieldValue(c.room, "YT(WS)").doubleValue())
            return refuse("Check form YT(WS) for the amount available to carry back.");
    }
    return true;
}

}  // namespace qm
