/*
 * Turns the typed boxes of a partnership slip into calculated fields for the rest of the return
 * and into texts for the filing. The calculations read boxes with val, store one result each, and
 * depend on the links set up in addPartnershipSlipLinks. The filing accessors read the copy
 * directly through box and text instead, so they work outside a calculation. Foreign amounts go a
 * longer way: box to nonBusi431, nonBusi433 or busi431, then through trigger2 into the slots of
 * the slip's country.
 */
#include "forms/slips/FormT5013.h"

#include <cmath>

#include "forms/FormHelpers.h"
#include "forms/slips/SlipCommon.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/ReferenceTables.h"
#include "model/Services.h"

namespace qm {

namespace {

// The net income boxes that make a slip one to file.
#define NET_BOXES {"box20", "box21", "box23", "box26", "box30", "box35", "box37", "box39", "box41", "box43"}

// Box 34 when the slip's income belongs to the line, else 0.
void grossIncome(bool belongs) { belongs ? setResult(val("box34")) : setResult0(0); }

// A whole amount for the filing, "1" when it rounds to 0.
std::string wholeOrOne(double x) {
    // The test comes after rounding, so 0.3 gives "1" just as 0 does, while 1234.4 gives "1234"
    // and a loss keeps its sign.
    double r = roundTo(x, 0);
    return r == 0 ? std::string("1") : formatF0(r);
}

std::string cut30(const std::string& text) {
    // Cut at 30 characters, not bytes.
    std::size_t chars = 0, i = 0;
    for (; i < text.size(); ++i) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so the other bytes mark the
        // starts that are counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Stopping at the start of character 31 keeps all bytes of character 30: forty
            // two-byte letters are cut to 60 bytes, not 30.
            if (chars == 30) break;
            ++chars;
        }
    }
    // For a text of 30 characters or fewer, i has reached the end and the whole text comes back.
    return text.substr(0, i);
}

}  // namespace

void FormT5013s::init() {
    FormBase::init();
    add_formData();
}

void FormT5013::add_fields() {
    FormDataSFD::add_fields();
    // A field lands on the page current when it is declared, so pageNum has to be set before the
    // new_field calls it is meant for: calculated fields on page 0, the slip's own boxes on page
    // 1.
    pageNum = 0;
    new_field("netfile", fieldTypeText);  // "1" when the slip has income to file
    new_field("only_income", fieldTypeMoney);
    for (const char* f : {"line160", "line162", "line164", "line166", "line168", "line170"}) new_field(f, fieldTypeMoney);
    new_field("earnedIncome", fieldTypeMoney);
    new_field("nonBusi431", fieldTypeMoney);  // foreign non-business income tax paid (box 81)
    new_field("nonBusi433", fieldTypeMoney);  // foreign non-business income (box 55)
    new_field("busi431", fieldTypeMoney);     // foreign business income tax paid (box 82)
    new_field("trigger2", fieldTypeMoney);    // never holds a value: fills the country slots
    // Adds 21 fields here: five country slots for each of the three country boxes and for the tax
    // without income, plus the single foreignTaxAbove15.
    declareForeignSlip(*this, t5013Foreign);
    pageNum = 1;
    new_field("foreign_country", fieldTypeText);
    // Gives six fields, fiscal_start_year to fiscal_end_day, which period_from and period_to look
    // up by these exact names.
    for (const char* p : {"fiscal_start", "fiscal_end"}) {
        new_field(std::string(p) + "_year", fieldTypeYear);
        new_field(std::string(p) + "_month", fieldTypeMonth);
        new_field(std::string(p) + "_day", fieldTypeDay);
    }
    new_field("box02", fieldTypePartnerNumDual);  // partnership's identification number
    new_field("box03", fieldTypeText);            // tax-shelter identification number
    for (const char* b : {"box04", "box05", "box06", "box07", "box08", "box09"}) new_field(b, fieldTypeText);
    new_field("box10", fieldTypePercent, subTypeNone, 2);  // the partner's share of the partnership
    new_field("box11", fieldTypeSIN);
    new_field("box12", fieldTypeText);
    for (int i = 1; i <= 5; ++i) new_field(format("partner_name%d", i), fieldTypeText);
    new_field("partnership_name", fieldTypeText);
    new_field("partnership_address", fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    new_field("industry_code", fieldTypeText);
    new_field("business_number", fieldTypeText);
    new_field("accounting_method_cash", fieldTypeText);
    new_field("accounting_method_accrual", fieldTypeText);
    // A virtual call: on a T5013A copy it declares that slip's extra boxes, on page 1 since
    // pageNum is already set.
    add_resource_boxes();
    for (const char* b : {"box20", "box20_1", "box21", "box22", "box22_1", "box22_2", "box23"})
        new_field(b, fieldTypeMoney, subTypeNegative);
    for (const char* b : {"box24", "box25", "box27"}) new_field(b, fieldTypeMoney);
    for (const char* b : {"add_box54", "add_box55", "add_box56", "add_box57", "box35", "box37", "box39", "box41",
                          "box43", "box30", "box34", "box26"})
        new_field(b, fieldTypeMoney, subTypeNegative);
    for (const char* b : {"box51", "box51_1", "box51_2", "box52", "box52_1", "box52_2", "box50", "box55", "box56",
                          "box57", "box58", "box59"})
        new_field(b, fieldTypeMoney);
    new_field("add_box87", fieldTypeMoney, subTypeNegative);
    new_field("box70", fieldTypeMoney, subTypeNegative);
    for (const char* b : {"box71", "box85", "box80", "box81", "box82", "box83", "box84", "box85_1"})
        new_field(b, fieldTypeMoney);
    for (int i = 90; i <= 98; ++i) new_field(format("box%d", i), fieldTypeMoney);
    for (const char* b : {"box103", "box104", "box105", "box106", "box107", "box108"}) new_field(b, fieldTypeMoney);
    for (const char* b : {"add_box122", "add_box123", "add_box124", "add_box125", "add_box126", "add_box127"})
        new_field(b, fieldTypeMoney, subTypeNegative);
}

// The filing map: gross income other than farming, gross farming income, net income.
void FormT5013::add_netfile_fields() {
    // The "$line" names match the text accessors in the method table below, so the two must be
    // renamed together.
    FormDataSFD::add_netfile_fields();
    add_netfile_field("8299", "$", "$line8299", "", "", "");
    add_netfile_field("9659", "$", "$line9659", "", "", "");
    add_netfile_field("9946", "$", "$line9946", "", "", "");
}

// Each calculated field must be linked here to every box its method may read, including boxes that
// merely rule a line out; a box left out would change without the result following.
void addPartnershipSlipLinks(FormBase& t) {
    links(t, "box11", {"ID SIN"});
    links(t, "only_income", {"box20", "box21", "box35", "box37", "box39", "box41", "box43"});
    links(t, "earnedIncome", {"box35", "box37", "box39", "box41", "box43"});
    links(t, "nonBusi431", {"box81"});
    links(t, "nonBusi433", {"box55"});
    links(t, "busi431", {"box82"});
    // Completes the chain from box81 to nonBusi431 to trigger2 to the slots. T5013A uses
    // t5013Foreign too, which works because its own description names the same boxes.
    linkForeignSlip(t, t5013Foreign, "trigger2");
    // Sharing NET_BOXES keeps these links in step with netfile_cal. A box added to the list also
    // enters line9946, but line8299 and line9659 spell out their own boxes and need the change by
    // hand.
    for (const char* s : NET_BOXES) t.add_field_src("netfile", s);
    links(t, "line160", {"box23", "box26", "box34"});
    links(t, "line162", {"box35", "box34"});
    links(t, "line164", {"box35", "box37", "box34"});
    links(t, "line166", {"box35", "box37", "box39", "box34"});
    links(t, "line168", {"box35", "box37", "box39", "box20", "box41", "box34"});
    for (const char* s : {"box35", "box37", "box39", "box20", "box41", "box21", "box43", "box34"})
        t.add_field_src("line170", s);
}

void FormT5013s::add_cal_srcs() { addPartnershipSlipLinks(*this); }

QM_METHODS_BEGIN(FormT5013, FormDataSFD)
    QM_CAL(box11_cal)
    QM_CAL(only_income_cal)
    QM_CAL(earnedIncome_cal)
    QM_CAL(nonBusi431_cal)
    QM_CAL(nonBusi433_cal)
    QM_CAL(busi431_cal)
    QM_CAL(trigger2_cal)
    addForeignSlipSlots(t, t5013Foreign);
    // Registered by itself because foreignTaxAbove15 is not a country slot: it has a real
    // calculation, whereas the slots just keep what trigger2 stored.
    QM_CAL(foreignTaxAbove15_cal)
    QM_CAL(netfile_cal)
    QM_CAL(line160_cal)
    QM_CAL(line162_cal)
    QM_CAL(line164_cal)
    QM_CAL(line166_cal)
    QM_CAL(line168_cal)
    QM_CAL(line170_cal)
    QM_TEXT(SIN)
    QM_TEXT(BN)
    QM_BOOL(IsBN)
    QM_TEXT(partnership_id_number)
    QM_TEXT(tax_shelter_id_number)
    QM_BOOL(IsPartnershipId)
    QM_BOOL(IsTaxShelterId)
    QM_TEXT(period_from)
    QM_TEXT(period_to)
    QM_TEXT(business_name)
    QM_BOOL(IsBusinessAddress)
    QM_TEXT(business_address_long)
    QM_TEXT(business_address)
    QM_TEXT(street_address)
    QM_TEXT(accounting_method)
    QM_TEXT(business_code)
    QM_TEXT(last_year_business)
    QM_BOOL(IsLastYearBusiness)
    QM_TEXT(percentage_of_partnership)
    QM_BOOL(IsPercentageOfPartnership)
    QM_TEXT(line8299)
    QM_TEXT(line9659)
    QM_TEXT(line9946)
QM_METHODS_END

// Box 11: the partner's social insurance number.
void FormT5013::box11_cal() { storeIdSIN(); }

// The positive income amounts of the slip (Schedule 6).
void FormT5013::only_income_cal() {
    // Each box is tested alone, so a loss does not reduce the total: box35 at 1000 and box37 at
    // -400 give 1000 here but 600 in earnedIncome_cal.
    double x = 0;
    for (const char* b : {"box20", "box21", "box35", "box37", "box39", "box41", "box43"})
        if (val(b) > 0) x += val(b);
    setResult(x);
}

// Earned income: business, professional, commission, farming and fishing, losses included.
void FormT5013::earnedIncome_cal() {
    setResult(val("box35") + val("box37") + val("box39") + val("box41") + val("box43"));
}

// Foreign non-business income tax paid (box 81).
void FormT5013::nonBusi431_cal() { setResult(val("box81")); }

// Foreign non-business income (box 55).
void FormT5013::nonBusi433_cal() { setResult(val("box55")); }

// Foreign business income tax paid (box 82).
void FormT5013::busi431_cal() { setResult(val("box82")); }

// Foreign amounts into the slots of the slip's country, the non-business tax as far as it counts for the credit.
void FormT5013::trigger2_cal() { routeCountrySlots(*this, t5013Foreign); }

// The foreign non-business tax above 15% of the foreign non-business income: deducted on line 232, not credited.
void FormT5013::foreignTaxAbove15_cal() { setResult(foreignTaxAbove15(t5013Foreign)); }

// "1" when the slip has income to file.
void FormT5013::netfile_cal() {
    // Boxes are tested one by one rather than summed, so a loss counts, and 500 in one box with
    // -500 in another still gives "1".
    for (const char* b : NET_BOXES)
        if (val(b) != 0) return setResult0(1);
    setResultText("");
}

// Gross income of rental income (line 160).
void FormT5013::line160_cal() { grossIncome(val("box23") != 0 || val("box26") != 0); }

// Gross business income (line 162).
void FormT5013::line162_cal() { grossIncome(val("box35") != 0); }

// Gross professional income (line 164).
void FormT5013::line164_cal() { grossIncome(val("box35") == 0 && val("box37") != 0); }

// Gross commission income (line 166).
void FormT5013::line166_cal() { grossIncome(val("box35") == 0 && val("box37") == 0 && val("box39") != 0); }

// Gross farming income (line 168).
void FormT5013::line168_cal() {
    grossIncome(val("box35") == 0 && val("box37") == 0 && val("box39") == 0 &&
                (val("box20") != 0 || val("box41") != 0));
}

// Gross fishing income (line 170).
void FormT5013::line170_cal() {
    grossIncome(val("box35") == 0 && val("box37") == 0 && val("box39") == 0 && val("box20") == 0 &&
                val("box41") == 0 && (val("box21") != 0 || val("box43") != 0));
}

// --- Filing rule accessors.

double FormT5013::box(const char* name) const { return copyNum(*this, name); }

// A name the copy does not have reads as empty text, as box gives 0 for it, so callers need no
// null check.
std::string FormT5013::text(const char* name) const {
    FieldData* f = field(name);
    return f ? f->value : std::string();
}

// Read from the identification form for this copy's taxpayer, not from box11.
std::string FormT5013::SIN() { return getFieldValue("SIN", "ID", 0, taxpayerIndex()).stringValue(); }

std::string FormT5013::BN() { return text("business_number"); }

bool FormT5013::IsBN() { return !BN().empty(); }

std::string FormT5013::partnership_id_number() { return text("box02"); }

// An empty box 03 stays empty instead of becoming a bare "TS", which the two Is... tests below
// rely on. The fraction is dropped before formatting, so 12345.7 gives "TS12345".
std::string FormT5013::tax_shelter_id_number() {
    std::string number = text("box03");
    if (number.empty()) return "";
    return "TS" + formatF0(std::trunc(doubleValue(number)));
}

// False just when the tax-shelter number is the one number present. With both numbers, or with
// neither, this and IsTaxShelterId are both true.
bool FormT5013::IsPartnershipId() { return !(partnership_id_number().empty() && !tax_shelter_id_number().empty()); }

bool FormT5013::IsTaxShelterId() { return !(tax_shelter_id_number().empty() && !partnership_id_number().empty()); }


std::string FormT5013::period_from() {
    return filingDate(box("fiscal_start_year"), box("fiscal_start_month"), box("fiscal_start_day"));
}

std::string FormT5013::period_to() {
    return filingDate(box("fiscal_end_year"), box("fiscal_end_month"), box("fiscal_end_day"));
}

std::string FormT5013::business_name() { return cut30(text("partnership_name")); }

bool FormT5013::IsBusinessAddress() { return !text("partnership_address").empty() || !text("postal_code").empty(); }

std::string FormT5013::business_address_long() { return text("partnership_address"); }

std::string FormT5013::business_address() { return cut30(text("partnership_address")); }

// Takes the part before the first comma and then applies the 30-character limit: "12 Main St,
// Ottawa" gives "12 Main St". Without a comma the whole address is cut.
std::string FormT5013::street_address() {
    std::string address = text("partnership_address");
    std::size_t comma = address.find(',');
    return cut30(comma == std::string::npos ? address : address.substr(0, comma));
}

// Cash is tested first and wins if both boxes hold something; with neither, the result is empty.
std::string FormT5013::accounting_method() {
    if (!text("accounting_method_cash").empty()) return "2";
    if (!text("accounting_method_accrual").empty()) return "1";
    return "";
}

// The slip's activity: 1 rental, 2 business or commission, 3 professional, 4 fishing, 5 farming.
std::string FormT5013::business_code() {
    // The first nonzero box decides, so the order of these tests is the rule: box23 at 100 with
    // box35 at 5000 gives "1". Losses count as well.
    if (box("box23") != 0 || box("box26") != 0) return "1";
    if (box("box20") != 0) return "5";
    if (box("box30") != 0) return "2";
    if (box("box35") != 0) return "2";
    if (box("box37") != 0) return "3";
    if (box("box39") != 0) return "2";
    if (box("box41") != 0) return "5";
    if (box("box43") != 0) return "4";
    if (box("box21") != 0) return "4";
    return "";
}

// The partner's share in ten-thousandths.
std::string FormT5013::percentage_of_partnership() {
    // The share is a fraction of 1, padded to four digits: 0.25 gives "2500" and 0.05 gives
    // "0500".
    double s = box("box10");
    // Just the part after the decimal point is kept, so a share of exactly 1 becomes 0 and, like a
    // blank box, returns empty text; IsPercentageOfPartnership is then false.
    if (s >= 1) s -= std::floor(s);
    if (s == 0) return "";
    return zeroPad(s * year::filedShareScale, 4);
}

bool FormT5013::IsPercentageOfPartnership() { return !percentage_of_partnership().empty(); }

// Gross income other than farming.
std::string FormT5013::line8299() {
    // These are the NET_BOXES without the farming boxes 20 and 41. One nonzero box is enough to
    // report box 34, as "1" if it is blank; "0" is left for a slip with none of them.
    for (const char* b : {"box21", "box23", "box26", "box30", "box35", "box37", "box39", "box43"})
        if (box(b) != 0) return wholeOrOne(box("box34"));
    return "0";
}

// Gross farming income.
std::string FormT5013::line9659() {
    // Other income comes before farming, so box 34 is reported once: with box41 at 2000, box39 at
    // 50 and box34 at 9000, line8299 gives "9000" and this gives "0".
    for (const char* b : {"box21", "box23", "box26", "box30", "box35", "box37", "box39", "box43"})
        if (box(b) != 0) return "0";
    if (box("box20") != 0 || box("box41") != 0) return wholeOrOne(box("box34"));
    return "0";
}

// Net income.
std::string FormT5013::line9946() {
    // Gains and losses offset each other here; if they cancel out, as 500 and -500 do, the result
    // is "1" rather than "0".
    double sum = 0;
    for (const char* b : NET_BOXES) sum += box(b);
    return wholeOrOne(sum);
}

bool FormT5013::form_validate(FieldData* entered) {
    // The entry under test is in validValue, not yet in the field. The null test must stay ahead
    // of the lookup: without a code list, any code is accepted.
    if (entered->fieldName == "industry_code" && industryCodes() && !industryCodes()->code_found(5, validValue)) {
        setMsgBox("Not a valid industry code.");
        return false;
    }
    return true;
}

// The country number names one of the five countries.
const WordList* FormT5013::wordList(const FieldData& field) const { return countryNumbers(*this, field); }

void FormT5013::Form_Change(FieldData* changed) {
    optionBox("accounting_method_cash", "accounting_method_accrual", changed);
    // Shows its reminder just when foreign_country changed to a country after the first.
    noteOtherCountry(*this, changed);
}

}  // namespace qm
