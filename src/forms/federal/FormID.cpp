#include "forms/federal/FormID.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"

namespace qm {

namespace {

// The S2 schedules whose spouse fields a marriage that ends clears (YT(S2) is not among them).
constexpr std::array<const char*, 12> kSpouseSchedules = {
    "S2", "AB(S2)", "BC(S2)", "MB(S2)", "NB(S2)", "NL(S2)", "NS(S2)", "NT(S2)", "NU(S2)", "ON(S2)", "PE(S2)", "SK(S2)"};

// The marital-status boxes, one of six ticked.
constexpr std::array<std::string_view, 6> kMaritalBoxes = {"married", "common_law", "widowed",
                                                           "divorced", "separated", "single"};

// The marriage-change boxes of the appendix, emptied when the marital status changes.
constexpr std::array<const char*, 15> kMaritalIndicators = {
    "spouseNoIncome",    "marriageChange",     "marriedLastYear",    "commonLawLastYear", "widowedLastYear",
    "divorcedLastYear",  "separatedLastYear",  "singleLastYear",     "marriedThisYear",   "commonLawThisYear",
    "widowedThisYear",   "divorcedThisYear",   "separatedThisYear",  "singleThisYear",    "currYearSeparation"};

// Yukon First Nations by code.
struct FirstNation {
    const char* code;
    const char* name;
};
constexpr FirstNation kYukonFirstNations[] = {
    {"11001", "Carcross/Tagish"},
    {"11002", "Champagne and Aishihik"},
    {"11003", "Kluane"},
    {"11004", "Kwanlin Dun"},
    {"11005", ""},
    {"11006", "Little Salmon/Carmacks"},
    {"11007", "Nacho Nyak Dun"},
    {"11008", ""},
    {"11009", "Selkirk"},
    {"11010", "Ta\xC3\xAD" "an Kw\xE2\x80\xB0" "ch\xC3\xAD\xE2\x80\xB0n"},
    {"11011", "Teslin Tlingit"},
    {"11012", "Tr\xC3\xAD" "ond\xC3\x8Ek Hw\xC3\x8E" "ch\xC3\xAD" "in"},
    {"11013", "Vuntut Gwitchin"},
};

bool ticked(const FormData& copy, std::string_view name) {
    const FieldData* f = copy.field(name);
    return f && !f->value.empty();
}

// The form type of a name in a return, or null.
FormBase* formOf(int taxpayer, std::string_view name) {
    Taxpayer* t = taxpayerAt(taxpayer);
    return t ? t->form(name) : nullptr;
}

// A deferred form that has not been put in use yet has no fields to write.
bool setUp(const FormBase* type) { return type && !type->internalField && type->copy(0); }

// Whether an interview page belongs to one province's set.
bool isProvincialPage(const std::string& page) {
    return (page.size() == 8 && page.rfind("I4mn4", 0) == 0) || page.rfind("I4mn5", 0) == 0 ||
           page.rfind("I5", 0) == 0 || page.rfind("I6", 0) == 0;
}

}  // namespace

void FormIDs::init() {
    FormBase::init();
    add_formData();
}

void FormID::add_fields() {
    FormData::add_fields();
    // Internal: part-year residence, spouse figures and the province.
    pageNum = 0;
    new_field("arrive", fieldTypeNumber);
    new_field("leave", fieldTypeNumber);
    new_field("diff", fieldTypeNumber);
    new_field("rate", fieldTypeNumber, subTypeNone, 10, "1");
    new_field("spouse_net_income_1", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("adjusted_spouse_UCCB", fieldTypeMoney);
    new_field("dec31_province_internal", fieldTypeText);

    // Page 1: the identification of the person and the spouse.
    pageNum = 1;
    new_field("first_name", fieldTypeText, subTypeName);
    new_field("last_name", fieldTypeText, subTypeName);
    new_field("street", fieldTypeText, subTypeStreet);
    new_field("PO_box", fieldTypeText);
    new_field("RR", fieldTypeText);
    new_field("city", fieldTypeText, subTypeCity);
    new_field("prov", fieldTypeText);
    new_field("postal_code", fieldTypeText, subTypePostalCode);
    new_field("dec31_province", fieldTypeText);
    new_field("curr_province", fieldTypeText);
    new_field("self_employ_province", fieldTypeText);
    new_field("entry_month", fieldTypeMonth);
    new_field("entry_day", fieldTypeDay);
    new_field("departure_month", fieldTypeMonth);
    new_field("departure_day", fieldTypeDay);
    new_field("SIN", fieldTypeSIN);
    new_field("DOB_year", fieldTypeYear);
    new_field("DOB_month", fieldTypeMonth);
    new_field("DOB_day", fieldTypeDay);
    new_field("language_english", fieldTypeText);
    new_field("language_french", fieldTypeText);
    new_field("married", fieldTypeText);
    new_field("common_law", fieldTypeText);
    new_field("widowed", fieldTypeText);
    new_field("divorced", fieldTypeText);
    new_field("separated", fieldTypeText);
    new_field("single", fieldTypeText);
    new_field("spouse_SIN", fieldTypeSIN, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_first_name", fieldTypeText, subTypeSpouseName, -1, nullptr, false, true);
    new_field("spouse_DOB_year", fieldTypeYear, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_DOB_month", fieldTypeMonth, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_DOB_day", fieldTypeDay, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_net_income", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_UCCB", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_UCCB_repayment", fieldTypeMoney, subTypeNone, -1, nullptr, false, true);
    new_field("spouse_self_employed", fieldTypeText);
    new_field("deceased_year", fieldTypeYear);
    new_field("deceased_month", fieldTypeMonth);
    new_field("deceased_day", fieldTypeDay);
    new_field("YT_first_nation_yes", fieldTypeText);
    new_field("YT_first_nation_no", fieldTypeText);
    new_field("YT_first_nation_name", fieldTypeText);
    new_field("YT_first_nation_ID", fieldTypeText);
    new_field("NL_Inuit_land_yes", fieldTypeText);
    new_field("NL_Inuit_land_no", fieldTypeText);
    new_field("NT_first_nation_yes", fieldTypeText);
    new_field("NT_first_nation_no", fieldTypeText);
    new_field("citizen_yes", fieldTypeText);
    new_field("citizen_no", fieldTypeText);
    new_field("election_canada_yes", fieldTypeText);
    new_field("election_canada_no", fieldTypeText);
    new_field("GST_yes", fieldTypeText);
    new_field("GST_no", fieldTypeText);
}

void FormIDs::add_cal_srcs() {
    links(*this, "YT_first_nation_name", {"YT_first_nation_ID"});
    links(*this, "arrive", {"entry_month", "entry_day"});
    links(*this, "leave", {"departure_month", "departure_day"});
    links(*this, "diff", {"arrive", "leave"});
    links(*this, "rate", {"diff"});
    links(*this, "dec31_province_internal", {"dec31_province"});
    // Spouse fields: the same fields of the other return.
    links(*this, "spouse_SIN", {"SIN"});
    links(*this, "spouse_first_name", {"first_name"});
    links(*this, "spouse_DOB_year", {"DOB_year"});
    links(*this, "spouse_DOB_month", {"DOB_month"});
    links(*this, "spouse_DOB_day", {"DOB_day"});
    links(*this, "spouse_net_income", {"T1 line236"});
    links(*this, "spouse_net_income_1", {"T1 line236_1"});
    links(*this, "spouse_UCCB", {"T1 line117"});
    links(*this, "spouse_UCCB_repayment", {"T1 line213"});
    links(*this, "adjusted_spouse_UCCB", {"spouse_UCCB", "spouse_net_income", "spouse_UCCB_repayment"});
}

QM_METHODS_BEGIN(FormID, FormData)
    QM_CAL(YT_first_nation_name_cal)
    QM_CAL(arrive_cal)
    QM_CAL(leave_cal)
    QM_CAL(diff_cal)
    QM_CAL(rate_cal)
    QM_CAL(dec31_province_internal_cal)
    QM_CAL(spouse_SIN_cal)
    QM_CAL(spouse_first_name_cal)
    QM_CAL(spouse_DOB_year_cal)
    QM_CAL(spouse_DOB_month_cal)
    QM_CAL(spouse_DOB_day_cal)
    QM_CAL(spouse_net_income_cal)
    QM_CAL(spouse_net_income_1_cal)
    QM_CAL(spouse_UCCB_cal)
    QM_CAL(spouse_UCCB_repayment_cal)
    QM_CAL(adjusted_spouse_UCCB_cal)
QM_METHODS_END

void FormID::init_value() {
    // Storing a day and then zero runs the residence chain once, so that it starts computed.
    field("entry_day")->setFieldValue("1");
    field("entry_day")->setFieldValue("0");
    field("departure_day")->setFieldValue("1");
    field("departure_day")->setFieldValue("0");
    // A spouse's income of zero is an answer: it is shown and always pushed.
    field("spouse_net_income")->noAutoClear = true;
    field("spouse_UCCB")->noAutoClear = true;
    field("spouse_UCCB_repayment")->noAutoClear = true;
}

// The identification form is printed as part of the T1, never on its own.
int FormID::printNum() { return -1; }

// Name of the Yukon First Nation from its code.
void FormID::YT_first_nation_name_cal() {
    const std::string code = std::to_string(fieldValue("YT_first_nation_ID").intValue());
    for (const FirstNation& n : kYukonFirstNations)
        if (code == n.code) return setResultText(n.name);
    setResultText("");
}

// First day of residence in the year: the entry date, or January 1.
void FormID::arrive_cal() {
    const int month = fieldValue("entry_month").intValue();
    const int day = fieldValue("entry_day").intValue();
    if (month != 0 && day != 0)
        setResult(static_cast<double>(DateSerial(currTaxYear, month, day)));
    else
        setResult(static_cast<double>(DateSerial(currTaxYear, 1, 1)));
}

// Last day of residence in the year: the departure date, or December 31.
void FormID::leave_cal() {
    const int month = fieldValue("departure_month").intValue();
    const int day = fieldValue("departure_day").intValue();
    if (month != 0 && day != 0)
        setResult(static_cast<double>(DateSerial(currTaxYear, month, day)));
    else
        setResult(static_cast<double>(DateSerial(currTaxYear, 12, 31)));
}

// Days of residence, both ends counted; none when the departure is not after the entry.
void FormID::diff_cal() {
    const double d = val("leave") - val("arrive");
    if (d > 0)
        setResult(d + 1);
    else
        setResultText("0");
}

// Share of the year resident: days of residence over the days of the year.
void FormID::rate_cal() {
    const double daysInYear =
        static_cast<double>(DateSerial(currTaxYear, 12, 31) - DateSerial(currTaxYear, 1, 1) + 1);
    setResult(val("diff") / daysInYear);
}

// Province of residence on December 31; becomes the province of the calculation.
void FormID::dec31_province_internal_cal() {
    const std::string province = textOf("dec31_province");
    currProvince = province;
    setResultText(province);
}

void FormID::spouse_SIN_cal() { setResultText(textOf("SIN")); }
void FormID::spouse_first_name_cal() { setResultText(textOf("first_name")); }

void FormID::spouse_DOB_year_cal() {
    const double year = val("DOB_year");
    setResult(year);
    if (inBatch) return;
    spouse_DOB(clampedInteger<int>(currCalculationField ? currCalculationField->numValue : year));
}

void FormID::spouse_DOB_month_cal() { setResult(val("DOB_month")); }
void FormID::spouse_DOB_day_cal() { setResult(val("DOB_day")); }
void FormID::spouse_net_income_cal() { setResult(val("line236", "T1")); }
void FormID::spouse_net_income_1_cal() { setResult(val("line236_1", "T1")); }
void FormID::spouse_UCCB_cal() { setResult(val("line117", "T1")); }
void FormID::spouse_UCCB_repayment_cal() { setResult(val("line213", "T1")); }

// Spouse's UCCB, limited to the spouse's net income plus the UCCB repaid.
void FormID::adjusted_spouse_UCCB_cal() {
    const double uccb = val("spouse_UCCB");
    const double limit = val("spouse_net_income") + val("spouse_UCCB_repayment");
    setResult(uccb < limit ? uccb : limit);
}

bool FormID::form_validate(FieldData* field) {
    const std::string_view name = field->fieldName;
    if (name == "SIN" || name == "spouse_SIN") {
        // Compared as numbers, so that a number typed without its leading zero is the same SIN.
        const FieldData* other = this->field(name == "SIN" ? "spouse_SIN" : "SIN");
        if (other && other->numValue != 0 && doubleValue(strip(validValue, "-")) == other->numValue) {
            setMsgBox("Your SIN cannot be same as your spouse's.");
            return false;
        }
        return true;
    }
    if (name == "dec31_province" && taxpayerNumber == 2) {
        const int other = taxpayerIndex() == 0 ? 1 : 0;
        if (validValue != getFieldValue("dec31_province", "ID", 0, other).stringValue()) {
            setMsgBox("You cannot change province of residence since you have spousal return.");
            return false;
        }
        return true;
    }
    if (name == "spouse_UCCB") {
        if (doubleValue(validValue) == 0) return true;
        if ((ticked(*this, "married") || ticked(*this, "common_law")) &&
            getFieldValue("line117", "T1", 0, taxpayerIndex()).doubleValue() != 0) {
            setMsgBox("Your spouse can't claim UCCB since you've claimed (line 117 of form T1).");
            return false;
        }
        return true;
    }
    return true;
}

// A marital-status box keeps its tick as "X" however it was typed, so that
// the status typed again, in either case, is no change.
std::string FormID::storedText(const FieldData& field, std::string_view text) const {
    if (text == "x" && std::find(kMaritalBoxes.begin(), kMaritalBoxes.end(), field.fieldName) != kMaritalBoxes.end())
        return "X";
    return FormData::storedText(field, text);
}

void FormID::Form_Change(FieldData* field) {
    const int other = getSavedTaxpayer();
    const int me = taxpayerIndex();
    const std::string_view name = field->fieldName;

    // Exclusive answers: ticking one box of a group empties the others.
    if (!inBatch) {
        optionBox("language_english", "language_french", field);
        optionBox("NT_first_nation_yes", "NT_first_nation_no", field);
        optionBox("NL_Inuit_land_yes", "NL_Inuit_land_no", field);
        optionBox("YT_first_nation_yes", "YT_first_nation_no", field);
        optionBox("citizen_yes", "citizen_no", field);
        optionBox("election_canada_yes", "election_canada_no", field);
        optionBox("GST_yes", "GST_no", field);
        multiOptionBox("married", "common_law", "widowed", "divorced", "separated", "single", field);
    }

    if (name == "dec31_province") {
        provinceChanged();
    } else if (name == "married" || name == "common_law") {
        if (field->value.empty()) {
            // Emptying the status ends the couple as ticking "single" would: refused with two returns.
            if (taxpayerNumber == 2 && !ticked(*this, "married") && !ticked(*this, "common_law")) {
                MsgBox("You cannot change marital status since you have spousal return.");
                field->setFieldValue("X");
            }
            return;
        }
        // Spouse amount (line 303): one claim per couple.
        if (!(other >= 0 && getFieldValue("line303", "S1", 0, other).doubleValue() != 0)) {
            if (this->field("spouse_net_income")->numValue != 0 && !inBatch)
                setFieldValue("X", "claim303", "S1", 0, me);
        }
        // Manitoba: one family claim per couple.
        if (!(other >= 0 && getFieldValue("line7", "MB479", 0, other).doubleValue() != 0))
            setFieldValue(year::figureText(year::mb::row.own.mb479BasicCredit), "line7", "MB479", 0, me);
        clearSpouseIndicators();
        if (taxpayerNumber == 2 && thisWorkBook) thisWorkBook->maritalStatus = name == "married" ? 1 : 2;
    } else if (name == "widowed" || name == "divorced" || name == "separated" || name == "single") {
        if (field->value.empty()) return;
        if (checkMSEntry()) {
            field->setFieldValue("");
            return;
        }
        setFieldValue("", "claim303", "S1", 0, me);
        clearSpouseIndicators();
        clearSpouseFields();
        clearS2();
    } else if (name == "DOB_year") {
        ownBirthYearChanged(field->fieldValue().intValue());
    } else if (name == "spouse_DOB_year") {
        spouse_DOB(field->fieldValue().intValue());
    } else if (name == "first_name" || name == "last_name") {
        if (!inBatch) nameChanged();
    } else if (name == "GST_yes") {
        if (field->value.empty() || taxpayerNumber != 2 || other < 0) return;
        if (!getFieldValue("GST_yes", "ID", 0, other).stringValue().empty()) {
            MsgBox("You cannot apply GST/HST credit since your spouse has applied it.");
            field->setFieldValue("");
        }
    } else if (name == "spouse_net_income") {
        if (!field->dispValue().empty()) {
            if (!ticked(*this, "married") && !ticked(*this, "common_law")) return;
            if (other >= 0 && !getFieldValue("claim303", "S1", 0, other).stringValue().empty()) return;
            if (inBatch) return;
            setFieldValue("X", "claim303", "S1", 0, me);
        } else if (!inBatch) {
            setFieldValue("", "claim303", "S1", 0, me);
        }
    }
}

// Province of residence changed: switch the provincial forms and move the windows off the old province.
void FormID::provinceChanged() {
    const int me = taxpayerIndex();
    setFieldValue("", "spouseNonResident", "APPENDIX", 0, me);
    if (FormBase* s5 = formOf(me, "S5")) {
        for (FormData* copy : s5->formDatas)
            if (FieldData* f = copy->field("chart2_amount5833")) f->setFieldValue("0");
    }

    addProv(currProvince);
    adjustSheets(currProvince);
    services().generateFormList();

    // An interview page of another province is left for the page after the province pages.
    if (Taxpayer* t = taxpayerAt(me); t && t->interviewPages) {
        const std::string page = t->interviewPages->currPage;
        const bool otherProvince = page.size() < 2 || page.substr(page.size() - 2) != currProvince ||
                                   page.rfind("I5", 0) == 0 || page.rfind("I6", 0) == 0;
        if (isProvincialPage(page) && otherProvince) {
            const std::string next = nextPageOf(*t->interviewPages, "I4mn30");
            if (!next.empty()) {
                services().loadInterviewPage(next);
                t->interviewPages->setShowed(next);
                services().markInterviewPageVisited(next);
            }
        }
    }

    services().hideQuickJump();
    services().closeReview();
    currForm = "ID";
    currFormIndex = 0;
    currPageIndex = 1;
    services().showForm("ID", 0, 1);
}

// Age-limited amounts that a person born too late cannot claim.
void FormID::ownBirthYearChanged(int year) {
    const int me = taxpayerIndex();
    if (year > currTaxYear - 18 || year == 0) {
        setFieldValue("0", "line6176", "NL428", 0, me);
        setFieldValue("0", "line6177", "T1272", 0, me);
    }
    if (year > currTaxYear - 14) setFieldValue("0", "line6033", "BC479", 0, me);
    if (year > currTaxYear - 19 || year == 0) setFieldValue("0", "line6387", "YT479", 0, me);
    if (year > currTaxYear - 14) setFieldValue("0", "line6195", "NS428", 0, me);
    if (year > currTaxYear - 18) setFieldValue("0", "line7", "NT479", 0, me);
    if (year > currTaxYear - 16) setFieldValue("0", "line6033", "ON479", 0, me);
}

// The return selector shows the person's name, or "Taxpayer n" while there is none.
void FormID::nameChanged() {
    const int me = taxpayerIndex();
    services().setTaxpayerItem(me + 1, returnTitle(me));
    services().refreshChart();
}

// With both returns in use a couple cannot be ended here: the stored status is ticked again.
bool FormID::checkMSEntry() {
    if (taxpayerNumber == 1 || ticked(*this, "married") || ticked(*this, "common_law")) return false;
    MsgBox("You cannot change marital status since you have spousal return.");
    const bool commonLaw = thisWorkBook && thisWorkBook->maritalStatus == 2;
    field(commonLaw ? "common_law" : "married")->setFieldValue("X");
    return true;
}

// Provincial lines that only a person with a spouse can claim.
void FormID::clearSpouseFields() {
    const int me = taxpayerIndex();
    setFieldValue("0", "line6156", "NB428", 0, me);
    setFieldValue("0", "line6186", "NL428", 0, me);
    setFieldValue("0", "line6342", "PE428", 0, me);
    setFieldValue("0", "line6248", "NT479", 0, me);
}

void FormID::clearSpouseIndicators() {
    const int me = taxpayerIndex();
    for (const char* name : kMaritalIndicators) setFieldValue("", name, "APPENDIX", 0, me);
}

// Every amount transferred from a spouse is zeroed when there is no spouse.
void FormID::clearS2() {
    const int me = taxpayerIndex();
    for (const char* name : kSpouseSchedules) {
        FormBase* type = formOf(me, name);
        if (!setUp(type)) continue;
        for (const auto& f : type->copy(0)->fields())
            if (f->spouse_field) f->setFieldValue("0");
    }
}

// The spouse's age rules out the age amount under 65 and any disability amount under 18.
void FormID::spouse_DOB(int year) {
    const int me = taxpayerIndex();
    if (year == 0 || year > currTaxYear - 65) {
        setFieldValue("0", "line353", "S2", 0, me);
        setFieldValue("0", "line5903", "SK(S2)", 0, me);
        for (const char* name : kSpouseSchedules) {
            if (std::string_view(name) == "S2") continue;
            FormBase* type = formOf(me, name);
            if (!setUp(type)) continue;
            if (FieldData* f = type->copy(0)->field("line5902")) f->setFieldValue("0");
        }
    }
    if (year != 0 && year > currTaxYear - 18) return;
    for (const year::DisabilityTransferCap& c : year::idDisabilityCaps) {
        if (getFieldValue(c.field, c.form, 0, me).doubleValue() > c.cap)
            setFieldValue(year::figureText(c.cap), c.field, c.form, 0, me);
    }
}

}  // namespace qm
