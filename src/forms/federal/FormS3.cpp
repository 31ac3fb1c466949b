#include "forms/federal/FormS3.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/federal/FormLOSS.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qm {

namespace {
double all(std::string_view field) { return fieldSumValue(field, "S3"); }

// The property classes: prefix, descriptive fields (name and type), proceeds total, gain total.
struct Class {
    const char* prefix;
    std::vector<std::pair<const char*, int>> descs;
    const char* proceedsTotal;
    const char* gainTotal;
};
const std::vector<Class>& classes() {
    static const std::vector<Class> c = {
        {"first", {{"first_no_of_shares", fieldTypeNumber}, {"first_name_of_corp", fieldTypeText}}, "line106", "line107"},
        {"second_farm", {{"second_farm_address", fieldTypeText}, {"prov", fieldTypeText}}, "line109", "line110"},
        {"second_mortgage", {{"second_mortgage_address", fieldTypeText}, {"prov1", fieldTypeText}}, "line123", "line124"},
        {"third", {{"third_number", fieldTypeNumber}, {"third_name", fieldTypeText}}, "line131", "line132"},
        {"forth", {{"forth_address", fieldTypeText}, {"prov4", fieldTypeText}}, "line136", "line138"},
        {"fifth", {{"fifth_face_value", fieldTypeMoney}, {"fifth_matunity_date", fieldTypeText}, {"fifth_issuser", fieldTypeText}}, "line151", "line153"},
        {"sixth", {{"sixth_address", fieldTypeText}, {"prov6", fieldTypeText}}, "line154", "line155"},
        {"seventh", {{"seventh_desc", fieldTypeText}}, nullptr, "line158"},
        {"eighth", {{"eighth_desc", fieldTypeText}}, nullptr, nullptr},
    };
    return c;
}
std::string cat(const char* prefix, const char* ending) { return std::string(prefix) + ending; }
// Lines 191, 197 and 199 are worked out in the first copy only; any other copy stores "0".
bool laterCopy(FormData& copy) {
    if (copy.copyIndex() == 0) return false;
    setResultText("0");
    return true;
}
}  // namespace

void FormS3s::init() {
    FormBase::init();
    formAlias = "Capital Gain Calculation";
    add_formData();
}

void FormS3::add_fields() {
    FormData::add_fields();
    pageNum = 0;
    new_field("line5230", fieldTypeMoney, subTypeNone, 0);
    new_field("capital_property_gift", fieldTypeNumber);
    pageNum = 1;
    for (const Class& c : classes()) {
        for (const auto& d : c.descs) new_field(d.first, d.second);
        new_field(cat(c.prefix, "_year"), fieldTypeYear);
        new_field(cat(c.prefix, "_proceeds"), fieldTypeMoney);
        new_field(cat(c.prefix, "_ACB"), fieldTypeMoney, subTypeNegative);
        new_field(cat(c.prefix, "_expenses"), fieldTypeMoney);
        new_field(cat(c.prefix, "_gain"), fieldTypeMoney);
        if (c.proceedsTotal) new_field(c.proceedsTotal, fieldTypeMoney, subTypeNone, 0);
        if (c.gainTotal) new_field(c.gainTotal, fieldTypeMoney, subTypeNone, 0);
        if (std::string_view(c.prefix) == "forth") new_field("giftDonation", fieldTypeText);
    }
    new_field("lpp_losses", fieldTypeMoney);
    for (const char* f : {"line159", "line161", "line173", "line174", "line176", "line178"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line191", "line192", "line193", "line197", "line199"}) new_field(f, fieldTypeMoney);
}

void FormS3s::add_cal_srcs() {
    for (const Class& c : classes()) {
        for (const char* e : {"_proceeds", "_ACB", "_expenses"}) add_field_src(cat(c.prefix, "_gain"), cat(c.prefix, e));
        // The totals take every copy: the source is declared through the form.
        if (c.proceedsTotal) add_field_src(c.proceedsTotal, cat(c.prefix, "_proceeds"), "S3");
        if (c.gainTotal) add_field_src(c.gainTotal, cat(c.prefix, "_gain"), "S3");
    }
    links(*this, "line131", {"S3A line131_split"});
    linkIfPresent(*this, "line131", "line6822", "T1170");
    links(*this, "line132", {"S3A line132_split"});
    linkIfPresent(*this, "line132", "line1", "T1170");
    linkIfPresent(*this, "line151", "line6824", "T1170");
    linkIfPresent(*this, "line153", "line2", "T1170");
    links(*this, "lpp_losses", {"eighth_gain"});
    linkLossLine(*this, lossLineOf("personal"));
    links(*this, "line159", {"S3 eighth_gain", "S3 lpp_losses"});
    links(*this, "line174", {"T5 line174", "T4PS box34", "T5013 box70", "T5013A box70", "APPENDIX line174_1"});
    links(*this, "line176", {"T3 line176"});
    links(*this, "line178", {"ABIL line15"});
    linkIfPresent(*this, "line192", "line6706", "T2017");
    for (const char* f : {"line107", "line110", "line124", "line132", "line138", "line153", "line155", "line158",
                          "line159", "line174", "line176", "line178"})
        add_field_src("line191", f);
    add_field_src("line191", "line161", "S3");
    links(*this, "line197", {"line191", "line192"});
    links(*this, "line199", {"line197"});
    for (const char* f : {"line124", "line155", "line199"}) add_field_src("line5230", f);
    for (const char* f : {"giftDonation", "line136", "line138"}) add_field_src("capital_property_gift", f);
}

QM_METHODS_BEGIN(FormS3, FormData)
    QM_CAL(line5230_cal)
    QM_CAL(capital_property_gift_cal)
    QM_CAL(first_gain_cal)
    QM_CAL(second_farm_gain_cal)
    QM_CAL(second_mortgage_gain_cal)
    QM_CAL(third_gain_cal)
    QM_CAL(forth_gain_cal)
    QM_CAL(fifth_gain_cal)
    QM_CAL(sixth_gain_cal)
    QM_CAL(seventh_gain_cal)
    QM_CAL(eighth_gain_cal)
    QM_CAL(line106_cal)
    QM_CAL(line107_cal)
    QM_CAL(line109_cal)
    QM_CAL(line110_cal)
    QM_CAL(line123_cal)
    QM_CAL(line124_cal)
    QM_CAL(line131_cal)
    QM_CAL(line132_cal)
    QM_CAL(line136_cal)
    QM_CAL(line138_cal)
    QM_CAL(line151_cal)
    QM_CAL(line153_cal)
    QM_CAL(line154_cal)
    QM_CAL(line155_cal)
    QM_CAL(line158_cal)
    QM_CAL(lpp_losses_cal)
    QM_CAL(line159_cal)
    QM_CAL(line174_cal)
    QM_CAL(line176_cal)
    QM_CAL(line178_cal)
    QM_CAL(line191_cal)
    QM_CAL(line192_cal)
    QM_CAL(line197_cal)
    QM_CAL(line199_cal)
QM_METHODS_END

// Taxable part of the foreclosure gains.
void FormS3::line5230_cal() {
    setResult(std::min(pos(val("line199")), year::capitalGainsInclusionRate * (pos(val("line124")) + pos(val("line155")))));
}
// A gift of real estate of class 4.
void FormS3::capital_property_gift_cal() {
    bool gift = ticked("giftDonation") && (val("line136") != 0 || val("line138") != 0);
    setResult0(gift ? 1 : 0);
}

// The gain of each class: proceeds less the adjusted cost base and the outlays.
void FormS3::gain(const char* prefix) {
    setResult(val(cat(prefix, "_proceeds")) - val(cat(prefix, "_ACB")) - val(cat(prefix, "_expenses")));
}
void FormS3::first_gain_cal() { gain("first"); }
void FormS3::second_farm_gain_cal() { gain("second_farm"); }
void FormS3::second_mortgage_gain_cal() { gain("second_mortgage"); }
void FormS3::third_gain_cal() { gain("third"); }
void FormS3::forth_gain_cal() { gain("forth"); }
void FormS3::fifth_gain_cal() { gain("fifth"); }
void FormS3::sixth_gain_cal() { gain("sixth"); }
void FormS3::seventh_gain_cal() { gain("seventh"); }
void FormS3::eighth_gain_cal() { gain("eighth"); }

// Class totals over every copy.
void FormS3::line106_cal() { setResult(all("first_proceeds")); }
void FormS3::line107_cal() { setResult(all("first_gain")); }
void FormS3::line109_cal() { setResult(all("second_farm_proceeds")); }
void FormS3::line110_cal() { setResult(all("second_farm_gain")); }
void FormS3::line123_cal() { setResult(all("second_mortgage_proceeds")); }
void FormS3::line124_cal() { setResult(all("second_mortgage_gain")); }
// Line 131 and 132: shares, with the taxpayer's part of S3A and the gifts on T1170.
void FormS3::line131_cal() {
    setResult(all("third_proceeds") + fieldSumValue("line131_split", "S3A") + linkedValue("line6822", "T1170"));
}
void FormS3::line132_cal() {
    setResult(all("third_gain") + fieldSumValue("line132_split", "S3A") + linkedValue("line1", "T1170"));
}
void FormS3::line136_cal() { setResult(all("forth_proceeds")); }
void FormS3::line138_cal() { setResult(all("forth_gain")); }
void FormS3::line151_cal() { setResult(all("fifth_proceeds") + linkedValue("line6824", "T1170")); }
void FormS3::line153_cal() { setResult(all("fifth_gain") + linkedValue("line2", "T1170")); }
void FormS3::line154_cal() { setResult(all("sixth_proceeds")); }
void FormS3::line155_cal() { setResult(all("sixth_gain")); }
// Line 158: personal-use property. A loss on it is not deductible, so each
// property adds its gain only and the line is never below zero.
void FormS3::line158_cal() {
    double total = 0;
    for (FormData* copy : parent->formDatas)
        if (FieldData* gain = copy->field("seventh_gain")) total += std::max(0.0, gain->numValue);
    setResult(total);
}
// Listed-personal-property losses of other years applied against this year's
// gains: the claim only up to what is left on LOSS; what is not applied stays
// for next year.
void FormS3::lpp_losses_cal() {
    setResult(calculatedLossLine("personal"));
}
void FormS3::line159_cal() { setResult(pos(all("eighth_gain") - val("lpp_losses", "S3"))); }
// Line 174: capital gains or losses from the slips and the appendix.
void FormS3::line174_cal() {
    setResult(fieldSumValue("line174", "T5") + fieldSumValue("box34", "T4PS") + val("line174_1", "APPENDIX") +
              fieldSumValue("box70", "T5013") + fieldSumValue("box70", "T5013A"));
}
void FormS3::line176_cal() { setResult(fieldSumValue("line176", "T3")); }
// Line 178: capital loss from a business investment loss.
void FormS3::line178_cal() { setResult(fieldSumValue("line15", "ABIL")); }
// Line 191: total capital gains or losses, in the first copy only.
void FormS3::line191_cal() {
    if (laterCopy(*this)) return;
    double total = 0;
    for (const char* f : {"line107", "line110", "line124", "line132", "line138", "line153", "line155", "line158"})
        total += val(f);
    double lpp = val("line159");
    if (lpp >= 0) total += lpp;
    setResult(total - all("line161") + val("line174") + val("line176") - val("line178"));
}
// Line 192: capital gains reserves (T2017).
void FormS3::line192_cal() {
    setResult(linkedSum("line6706", "T2017"));
}
void FormS3::line197_cal() {
    if (!laterCopy(*this)) setResult(val("line191") + val("line192"));
}
// Line 199: taxable capital gains, one half of line 197 (T1 line 127).
void FormS3::line199_cal() {
    if (!laterCopy(*this)) setResult(val("line197") * year::capitalGainsInclusionRate);
}

// Printed when any amount is not 0.
int FormS3::printNum() {
    for (const auto& f : fields())
        if (f->fieldType == fieldTypeMoney && f->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
