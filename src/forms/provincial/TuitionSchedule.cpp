#include "forms/provincial/TuitionSchedule.h"

#include <algorithm>
#include <iterator>

#include "forms/FormHelpers.h"
#include "forms/provincial/TaxForm428.h"

namespace qm {

namespace {

// The transfer may not exceed line 19: refused when typed, lowered when line 19 falls.
constexpr EntryCap transferCap{"line5920", "line19", "Line 5920 can't be greater than line 19."};

}  // namespace

std::vector<std::string> FormProvincialS11::creditsUsedFirst(const TaxFormFigures& f) {
    std::vector<std::string> lines = Form428::creditLines(f);
    lines.erase(std::find(lines.begin(), lines.end(), "line5852"), lines.end());
    return lines;
}

// The fields other forms read exist from start-up; the rest at set-up.
void FormProvincialS11::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line10", fieldTypeMoney);
    new_field("line13", fieldTypeMoney);
    new_field("line5920", fieldTypeMoney, subTypeNone, 0);
    new_field("line5920_1", fieldTypeText);
    new_field("line21", fieldTypeMoney);
}

void FormProvincialS11::add_internal_fields() {
    pageNum = 1;
    new_field("line1", fieldTypeMoney);
    new_field("line5914", fieldTypeMoney, subTypeNone, 0);
    new_field("line5916", fieldTypeMoney, subTypeNone, 0);
    new_field("line5916_1", fieldTypeNumber, subTypeNone, 1);
    new_field("line5918", fieldTypeMoney, subTypeNone, 0);
    new_field("line5918_1", fieldTypeNumber, subTypeNone, 1);
    for (const char* f : {"line5", "line5_1", "line6", "line7", "line8", "line9", "line10_1", "line11", "line12",
                          "line14", "line15", "line16", "line17", "line18", "line19"})
        new_field(f, fieldTypeMoney);
}

void FormProvincialS11::declareLinks(FormBase& type, const ProvinceFigures& p) {
    FormBase& t = type;
    const std::string tax = std::string(p.code) + "428 ";
    links(t, "line1", {"CARRY provincialTuition1"});
    links(t, "line5914", {"S11 line320"});
    links(t, "line5916_1", {"S11 line3_1"});
    links(t, "line5918_1", {"S11 line6_1"});
    links(t, "line5916", {"line5916_1"});
    links(t, "line5918", {"line5918_1"});
    links(t, "line5_1", {"line5914", "line5916", "line5918"});
    links(t, "line5", {"line5_1"});
    links(t, "line6", {"line1", "line5"});
    links(t, "line7", {tax + p.taxForm.taxLine, tax + p.taxForm.rateLine()});
    for (const std::string& line : creditsUsedFirst(p.taxForm)) links(t, "line8", {tax + line});
    links(t, "line8", {"RC269 line5120"});
    links(t, "line9", {"line7", "line8"});
    links(t, "line10_1", {"line1", "line9"});
    links(t, "line11", {"line9", "line10_1"});
    links(t, "line10", {"line10_1"});
    links(t, "line12", {"line5", "line11"});
    links(t, "line13", {"line10", "line12"});
    links(t, "line14", {"line6"});
    links(t, "line15", {"line13"});
    links(t, "line16", {"line14", "line15"});
    links(t, "line17", {"line5"});
    links(t, "line18", {"line12"});
    links(t, "line19", {"line17", "line18"});
    links(t, "line21", {"line16", "line5920"});
}

QM_METHODS_BEGIN(FormProvincialS11, FormData)
    QM_CAL(line1_cal)
    QM_CAL(line5914_cal)
    QM_CAL(line5916_1_cal)
    QM_CAL(line5918_1_cal)
    QM_CAL(line5916_cal)
    QM_CAL(line5918_cal)
    QM_CAL(line5_1_cal)
    QM_CAL(line5_cal)
    QM_CAL(line6_cal)
    QM_CAL(line7_cal)
    QM_CAL(line8_cal)
    QM_CAL(line9_cal)
    QM_CAL(line10_1_cal)
    QM_CAL(line10_cal)
    QM_CAL(line11_cal)
    QM_CAL(line12_cal)
    QM_CAL(line13_cal)
    QM_CAL(line14_cal)
    QM_CAL(line15_cal)
    QM_CAL(line16_cal)
    QM_CAL(line17_cal)
    QM_CAL(line18_cal)
    QM_CAL(line19_cal)
    QM_CAL(line21_cal)
QM_METHODS_END

// Line 1: amounts not used in earlier years.
void FormProvincialS11::line1_cal() { setResult(val("provincialTuition1", "CARRY")); }
// Lines 5914 to 5918: this year's tuition fees and education amounts.
void FormProvincialS11::line5914_cal() { setResult(val("line320", "S11")); }
void FormProvincialS11::line5916_1_cal() { setResult(val("line3_1", "S11")); }
void FormProvincialS11::line5918_1_cal() { setResult(val("line6_1", "S11")); }
void FormProvincialS11::line5916_cal() { setResult(val("line5916_1") * figures.tuition.partTimeMonth); }
void FormProvincialS11::line5918_cal() { setResult(val("line5918_1") * figures.tuition.fullTimeMonth); }
void FormProvincialS11::line5_1_cal() { setResult(val("line5914") + val("line5916") + val("line5918")); }
void FormProvincialS11::line5_cal() { setResult(val("line5_1")); }
// Line 6: total available.
void FormProvincialS11::line6_cal() { setResult(val("line1") + val("line5")); }

// Line 7: the credit amount at the lowest rate that cancels the tax on taxable
// income; none when the rate reads as 0.
void FormProvincialS11::line7_cal() {
    const std::string tax = province + "428";
    const double rate = val(figures.taxForm.rateLine(), tax);
    setResult(rate != 0 ? val(figures.taxForm.taxLine, tax) / rate : 0);
}

// Line 8: the credits used before the tuition amounts.
void FormProvincialS11::line8_cal() {
    const std::string tax = province + "428";
    double total = val("line5120", "RC269");
    for (const std::string& line : creditsUsedFirst(figures.taxForm)) total += val(line, tax);
    setResult(total);
}

// Lines 9 to 13: the room left, filled with earlier years' amounts first.
void FormProvincialS11::line9_cal() { setResult(pos(val("line7") - val("line8"))); }
void FormProvincialS11::line10_1_cal() { setResult(std::min(val("line1"), val("line9"))); }
void FormProvincialS11::line10_cal() { setResult(val("line10_1")); }
void FormProvincialS11::line11_cal() { setResult(val("line9") - val("line10_1")); }
void FormProvincialS11::line12_cal() { setResult(std::min(val("line5"), val("line11"))); }
void FormProvincialS11::line13_cal() { setResult(val("line10") + val("line12")); }

// Lines 14 to 16: the amount not claimed.
void FormProvincialS11::line14_cal() { setResult(val("line6")); }
void FormProvincialS11::line15_cal() { setResult(val("line13")); }
void FormProvincialS11::line16_cal() { setResult(val("line14") - val("line15")); }

// Lines 17 to 19: the amount that may be transferred; a stored transfer above it
// is lowered, at once or, while a batch runs, when the batch has ended.
void FormProvincialS11::line17_cal() { setResult(std::min(val("line5"), figures.tuition.transferLimit)); }
void FormProvincialS11::line18_cal() { setResult(val("line12")); }
void FormProvincialS11::line19_cal() {
    setResult(pos(val("line17") - val("line18")));
    if (inBatch && field("line5920")->numValue > field("line19")->numValue)
        afterBatch([this] { lowerToCap(*this, transferCap); });
    else
        lowerToCap(*this, transferCap);
}

// Line 21: the amount carried forward.
void FormProvincialS11::line21_cal() { setResult(val("line16") - val("line5920")); }

bool FormProvincialS11::form_validate(FieldData* field) {
    return withinCap(*this, field, std::span(&transferCap, 1));
}

// Printed when amounts are available; a schedule still waiting for its set-up has none.
int FormProvincialS11::printNum() {
    const FieldData* available = field("line6");
    return available && available->numValue != 0 ? 0 : -1;
}

}  // namespace qm
