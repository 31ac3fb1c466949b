/*
 * Works out the header values of a filing from the identification answers, the T1 telephone
 * number, the forms of the current return, the clock and a few constants. Nothing is cached: each
 * accessor computes its value again when called, so it follows later edits. Small helpers read
 * copy 0 of a form, turn ticked boxes into codes, round amounts and count records, and the
 * accessors combine them. The method table publishes the accessors by name, as text or as yes/no
 * values.
 */
#include "forms/federal/FormX12.h"

#include <ctime>
#include <initializer_list>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
namespace qm {

namespace {

// A field of copy 0 of a form of the current return as its text ("" for a deferred form).
std::string text(const char* field, const char* form = "ID") { return getFieldValue(field, form).stringValue(); }
// Any non-empty text counts, even "0", so an unticked box has to read as empty.
bool filled(const char* field, const char* form = "ID") { return !text(field, form).empty(); }

// The code of the first of the boxes that is ticked, "" when none is.
std::string firstTicked(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    // The order of the list is the priority: if two boxes are ticked, the earlier one decides.
    for (const auto& [field, code] : boxes)
        if (filled(field)) return code;
    return "";
}

// An amount of the identification rounded to a whole number, halves away from zero.
std::string wholeAmount(const char* field) {
    // An amount of -0.4 rounds to negative zero, and adding 0.0 turns that into plain zero.
    return formatF0(roundTo(getFieldValue(field, "ID").doubleValue(), 0) + 0.0);  // no "-0"
}

// The local clock in a strftime format.
std::string now(const char* fmt) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The result must fit in 15 characters and the closing null. The longest format used here
    // gives 8; with a longer one strftime would leave the buffer's contents unspecified.
    char buf[16];
    std::strftime(buf, sizeof buf, fmt, &local);
    return buf;
}

// The supplementary records: statements filed ("netfile" 1), programme
// statements also in the CAIS group ("CAIS" 3), employment forms ("netfile" 2).
int countRecords(bool withProgrammes) {
    Taxpayer* t = currentTaxpayer();
    // With no current return the counts are "0" and IsSFD is false.
    if (!t) return 0;
    int count = 0;
    auto number = [](FormData* copy, const char* name) {
        FieldData* f = copy->field(name);
        // A copy without the field counts as 0, which matches none of the values tested below.
        return f ? doubleValue(f->value) : 0.0;
    };
    for (std::size_t i = 0; i < t->allForms.count(); ++i) {
        FormBase* type = t->allForms.objectAtIndex(i);
        const std::string& form = type->formName;
        const bool statement = form == "T776" || form == "T2124" || form == "T2125" || form == "T2032" ||
                               form == "T2121" || form == "T2042" || form == "T5013" || form == "T5013A" ||
                               (withProgrammes && (form == "T1163" || form == "T1164"));
        const bool programme = withProgrammes && (form == "T1273" || form == "T1274");
        const bool employment = form == "T777" || form == "TL2";
        if (!statement && !programme && !employment) continue;
        // Copies are counted, not forms. A T1273 copy with netfile 1 and CAIS 3 adds two when
        // programmes are included and nothing otherwise; a T777 copy with netfile 2 adds one
        // either way.
        for (FormData* copy : type->formDatas) {
            if ((statement || programme) && number(copy, "netfile") == 1) ++count;
            if (programme && number(copy, "CAIS") == 3) ++count;
            if (employment && number(copy, "netfile") == 2) ++count;
        }
    }
    return count;
}

}  // namespace

// The entry has to match the accessor's return type: QM_TEXT for a string, QM_BOOL for a bool.
QM_METHODS_BEGIN(FormX12, FormData)
    QM_TEXT(productNumLong)
    QM_TEXT(productNum)
    QM_TEXT(productNum_2D)
    QM_TEXT(releaseDate)
    QM_TEXT(currDate)
    QM_TEXT(currLongDate)
    QM_TEXT(currTime)
    QM_TEXT(SFDCount)
    QM_TEXT(SFDCount_2D)
    QM_BOOL(IsSFD)
    QM_BOOL(IsCurrProvince)
    QM_BOOL(IsYTFirstNation)
    QM_TEXT(telephone)
    QM_BOOL(IsMarried)
    QM_TEXT(spouse_first_name)
    QM_TEXT(spouse_SIN)
    QM_TEXT(language)
    QM_TEXT(canadian_citizen)
    QM_BOOL(IsCanadianCitizen)
    QM_TEXT(election_canada)
    QM_BOOL(IsElectionCanada)
    QM_TEXT(GST)
    QM_TEXT(maritalStatus)
    QM_TEXT(spouse_net_income)
    QM_TEXT(spouse_self_employed)
    QM_TEXT(spouse_UCCB)
    QM_TEXT(spouse_UCCB_repayment)
    QM_BOOL(IsSpouseUCCB)
    QM_TEXT(NL_aboriginal_lands)
    QM_BOOL(IsNLAboriginalLands)
    QM_TEXT(NT_aboriginal_lands)
    QM_BOOL(IsNTAboriginalLands)
    QM_TEXT(YT_aboriginal_lands)
    QM_BOOL(IsYTAboriginalLands)
    QM_TEXT(aboriginal_lands)
QM_METHODS_END

void FormX12s::init() {
    FormBase::init();
    add_formData();
}

void FormX12::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    // Shares its name with the telephone accessor, which reads the T1 and not this field.
    new_field("telephone", fieldTypeText);
}

// The product's filing software number and release.
std::string FormX12::productNumLong() { return "382K      "; }
std::string FormX12::productNum() { return "382K"; }
std::string FormX12::productNum_2D() { return "382K"; }
std::string FormX12::releaseDate() { return "20100408"; }
std::string FormX12::currDate() { return now("%y%m%d"); }
std::string FormX12::currLongDate() { return now("%Y%m%d"); }
// A 24-hour time: five past two in the afternoon gives "1405". Each of these calls reads the clock
// anew, so a date and a time taken around midnight can belong to different days.
std::string FormX12::currTime() { return now("%H%M"); }

std::string FormX12::SFDCount() { return std::to_string(countRecords(true)); }
std::string FormX12::SFDCount_2D() { return std::to_string(countRecords(false)); }
// Follows the count with programmes, so a return whose only record is a T1163 gives true here
// while SFDCount_2D is "0".
bool FormX12::IsSFD() { return intValue(SFDCount()) != 0; }

bool FormX12::IsCurrProvince() { return filled("curr_province"); }
bool FormX12::IsYTFirstNation() { return currProvince == "YT" && filled("YT_first_nation_ID"); }
// The T1's telephone number, ten zeros when there is none.
std::string FormX12::telephone() {
    const std::string phone = text("telephone", "T1");
    return phone.empty() ? "0000000000" : phone;
}

// Gates the spouse's name and SIN only; the spouse's amounts below are given whatever the marital
// status.
bool FormX12::IsMarried() { return filled("married") || filled("common_law"); }
// The spouse's first name, its first 4 characters.
std::string FormX12::spouse_first_name() {
    if (!IsMarried()) return "";
    const std::string name = text("spouse_first_name");
    std::size_t end = 0;
    // Counts characters and not bytes: the inner loop runs past UTF-8 continuation bytes so that
    // no letter is cut in half. "Hélène" gives "Hélè", which is 6 bytes.
    for (int n = 0; n < 4 && end < name.size(); ++n)
        do ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80);
    return name.substr(0, end);
}
std::string FormX12::spouse_SIN() {
    if (!IsMarried()) return "";
    const std::string sin = text("spouse_SIN");
    // Nine zeros mean a spouse without a number, while an empty text means no spouse.
    return sin.empty() ? "000000000" : sin;
}

std::string FormX12::language() { return firstTicked({{"language_english", "1"}, {"language_french", "2"}}); }
std::string FormX12::canadian_citizen() { return firstTicked({{"citizen_yes", "1"}, {"citizen_no", "2"}}); }
bool FormX12::IsCanadianCitizen() { return !canadian_citizen().empty(); }
std::string FormX12::election_canada() {
    return firstTicked({{"election_canada_yes", "01"}, {"election_canada_no", "02"}});
}
bool FormX12::IsElectionCanada() { return !election_canada().empty(); }
std::string FormX12::GST() { return firstTicked({{"GST_yes", "1"}, {"GST_no", "2"}}); }
std::string FormX12::maritalStatus() {
    return firstTicked({{"married", "1"}, {"common_law", "2"}, {"widowed", "3"}, {"divorced", "4"}, {"separated", "5"},
                        {"single", "6"}});
}

std::string FormX12::spouse_net_income() { return wholeAmount("spouse_net_income"); }
std::string FormX12::spouse_self_employed() { return filled("spouse_self_employed") ? "1" : "0"; }
std::string FormX12::spouse_UCCB() { return wholeAmount("spouse_UCCB"); }
std::string FormX12::spouse_UCCB_repayment() { return wholeAmount("spouse_UCCB_repayment"); }
// Tests the rounded amount, so 0.40 counts as none and 0.50 as 1.
bool FormX12::IsSpouseUCCB() { return doubleValue(spouse_UCCB()) != 0; }

std::string FormX12::NL_aboriginal_lands() { return firstTicked({{"NL_Inuit_land_yes", "1"}, {"NL_Inuit_land_no", "2"}}); }
bool FormX12::IsNLAboriginalLands() { return !NL_aboriginal_lands().empty() && currProvince == "NL"; }
std::string FormX12::NT_aboriginal_lands() {
    return firstTicked({{"NT_first_nation_yes", "1"}, {"NT_first_nation_no", "2"}});
}
bool FormX12::IsNTAboriginalLands() { return !NT_aboriginal_lands().empty() && currProvince == "NT"; }
// Never empty, unlike the NL and NT codes: no ID means "2". That is why the flag below needs to
// test only the province.
std::string FormX12::YT_aboriginal_lands() { return filled("YT_first_nation_ID") ? "1" : "2"; }
bool FormX12::IsYTAboriginalLands() { return currProvince == "YT"; }
std::string FormX12::aboriginal_lands() {
    // An unanswered question in NL or NT gives an empty text; "0" is kept for the other provinces.
    if (currProvince == "NL") return NL_aboriginal_lands();
    if (currProvince == "NT") return NT_aboriginal_lands();
    if (currProvince == "YT") return YT_aboriginal_lands();
    return "0";
}

}  // namespace qm
