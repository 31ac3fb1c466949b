#include "forms/federal/FormField.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "forms/federal/LossClaims.h"
#include "platform/Foundation.h"
namespace qm {

namespace {

// The statements filed with the return for each kind of self-employment:
// a copy marked for filing shows the activity even when its lines are zero.
using Trigger = FormField::Trigger;
constexpr Trigger kRentalStatements[] = {{"netfile", "T776"}};
constexpr Trigger kBusinessStatements[] = {{"netfile135", "T2124"}, {"netfile135", "T2125"}};
constexpr Trigger kProfessionalStatements[] = {{"netfile", "T2032"}, {"netfile137", "T2125"}};
constexpr Trigger kCommissionStatements[] = {{"netfile139", "T2124"}, {"netfile139", "T2125"}};
constexpr Trigger kFarmingStatements[] = {
    {"netfile", "T1163"}, {"netfile", "T1164"}, {"netfile", "T1273"}, {"netfile", "T1274"}};
constexpr Trigger kFishingStatements[] = {{"netfile", "T2121"}};

// The Quebec slip boxes of Schedule 8 that show a Quebec pension plan contribution.
constexpr const char* kQuebecPensionBoxes[] = {"sl_line12", "sl_line13", "sl_line14", "sl_line15", "sl_line16",
                                               "sl_line22", "sl_line23", "sl_line24", "sl_line25", "sl_line26"};

}  // namespace

void FormFields::init() {
    FormBase::init();
    add_formData();
}

// The rows of the map, one per code, in the order the filing file lists them.
void FormField::add_netfile_fields() {
    fieldCount = 0;
    // Rows whose value is the line of the same code on a form of the return.
    auto fields = [&](const char* type, const char* form, std::initializer_list<const char*> codes) {
        for (const char* code : codes) add_netfile_field(code, type, format("(line%@,%@)", code, form));
    };
    // Rows whose value the sheet's accessor of the same code answers.
    auto accessors = [&](const char* type, std::initializer_list<const char*> codes) {
        for (const char* code : codes) add_netfile_field(code, type, format("$line%@", code));
    };
    fields("$", "T1", {"101", "102", "104"});
    accessors("$", {"106", "107", "109", "110"});
    fields("$", "T1", {"113", "114", "115", "116", "117", "119", "120", "121", "122"});
    accessors("$", {"123", "124"});
    fields("$", "T1", {"125"});
    accessors("$", {"126"});
    fields("$", "T1", {"127", "128", "129", "130"});
    accessors("$", {"131", "132", "135", "136", "137", "138", "139", "141", "143"});
    fields("$", "T1", {"144", "145", "146", "150"});
    accessors("$", {"151"});
    fields("$", "T1", {"152"});
    accessors("$", {"153", "154", "155"});
    fields("$", "T1", {"156"});
    fields("$", "S3", {"158", "159"});
    accessors("$", {"160"});
    fields("$", "S3", {"161"});
    accessors("$", {"162", "164", "166", "168", "170"});
    fields("$", "S3", {"173", "174", "176", "178"});
    fields("$", "T1",
           {"180", "206", "207", "208", "209", "210", "212", "213", "214", "215", "217", "219", "220", "221"});
    fields("$/C", "T1", {"222"});
    accessors("$/C", {"223"});
    fields("$", "T1", {"224", "228", "229", "230", "231", "232"});
    fields("$/C", "T1", {"235"});
    fields("$", "S7", {"240"});
    fields("$", "T1", {"244"});
    fields("$", "S7", {"245", "246", "247"});
    fields("$", "T1", {"248", "249", "250", "251"});
    accessors("$", {"252"});
    fields("$", "T1", {"253", "254", "255", "256"});
    accessors("N", {"259"});
    fields("$", "T1", {"260"});
    fields("$", "S7", {"262", "263"});
    accessors("N", {"264"});
    // The foreign property question must be answered.
    add_netfile_field("266", "N", "$line266", "M", "Field 266 at top of form T1", "foreign_property_yes,T1");
    fields("$", "S1", {"300", "301", "303", "305", "306"});
    accessors("$/C", {"308", "310", "312"});
    fields("$", "S1", {"313", "314", "315", "316", "318", "319"});
    fields("$", "S11", {"320", "321", "322"});
    fields("$", "S1", {"323", "324", "326"});
    fields("$", "S11", {"327"});
    fields("$", "S1", {"330", "331", "332", "335"});
    fields("$", "S9", {"337"});
    fields("$", "S1", {"338"});
    fields("$", "S9", {"339", "340", "342"});
    fields("$", "S1", {"349", "350"});
    accessors("$", {"351", "353", "355", "357", "360", "361"});
    fields("$", "S1", {"363", "364", "365", "368", "369"});
    fields("N", "S1", {"366"});
    fields("$", "S1", {"367"});
    accessors("$", {"371", "373"});
    accessors("$/C", {"375", "376"});
    accessors("$", {"377"});
    accessors("$/C", {"378"});
    accessors("$", {"379", "380"});
    accessors("N", {"381", "382"});
    accessors("$", {"383", "384", "385", "386", "387", "388", "389", "390"});
    accessors("N", {"391", "392", "394"});
    fields("$/C", "S1", {"406"});
    fields("$", "S1", {"409"});
    fields("$/C", "S1", {"410", "412"});
    fields("$", "S1", {"413"});
    fields("$/C", "S1", {"414", "415", "417", "418", "424", "425", "427"});
    fields("$/C", "T1", {"428"});
    accessors("$/C", {"431"});
    fields("$/C", "T1", {"432"});
    accessors("$", {"433"});
    fields("$/C", "T1", {"435"});
    accessors("$/C", {"437", "438", "440", "441", "448", "450", "452"});
    fields("$/C", "T1", {"453"});
    accessors("$/C", {"454", "456", "457"});
    accessors("A", {"460", "461", "462", "463"});
    accessors("$/C", {"465", "466"});
    accessors("A", {"471", "472", "473"});
    accessors("$/C", {"476", "479"});
    fields("$/C", "T1", {"484", "485"});
    accessors("N", {"487", "488"});
    add_netfile_field("490", "N", "2");
    accessors("A", {"491", "492", "493", "494", "495"});
}

QM_METHODS_BEGIN(FormField, FormDataSFD)
    QM_TEXT(line106)
    QM_TEXT(line107)
    QM_TEXT(line109)
    QM_TEXT(line110)
    QM_TEXT(line123)
    QM_TEXT(line124)
    QM_TEXT(line126)
    QM_TEXT(line131)
    QM_TEXT(line132)
    QM_TEXT(line135)
    QM_TEXT(line136)
    QM_TEXT(line137)
    QM_TEXT(line138)
    QM_TEXT(line139)
    QM_TEXT(line141)
    QM_TEXT(line143)
    QM_TEXT(line151)
    QM_TEXT(line153)
    QM_TEXT(line154)
    QM_TEXT(line155)
    QM_TEXT(line160)
    QM_TEXT(line162)
    QM_TEXT(line164)
    QM_TEXT(line166)
    QM_TEXT(line168)
    QM_TEXT(line170)
    QM_TEXT(line223)
    QM_TEXT(line252)
    QM_TEXT(line259)
    QM_TEXT(line264)
    QM_TEXT(line266)
    QM_TEXT(line308)
    QM_TEXT(line310)
    QM_TEXT(line312)
    QM_TEXT(line351)
    QM_TEXT(line353)
    QM_TEXT(line355)
    QM_TEXT(line357)
    QM_TEXT(line360)
    QM_TEXT(line361)
    QM_TEXT(line371)
    QM_TEXT(line373)
    QM_TEXT(line375)
    QM_TEXT(line376)
    QM_TEXT(line377)
    QM_TEXT(line378)
    QM_TEXT(line379)
    QM_TEXT(line380)
    QM_TEXT(line381)
    QM_TEXT(line382)
    QM_TEXT(line383)
    QM_TEXT(line384)
    QM_TEXT(line385)
    QM_TEXT(line386)
    QM_TEXT(line387)
    QM_TEXT(line388)
    QM_TEXT(line389)
    QM_TEXT(line390)
    QM_TEXT(line391)
    QM_TEXT(line392)
    QM_TEXT(line394)
    QM_TEXT(line431)
    QM_TEXT(line433)
    QM_TEXT(line437)
    QM_TEXT(line438)
    QM_TEXT(line440)
    QM_TEXT(line441)
    QM_TEXT(line448)
    QM_TEXT(line450)
    QM_TEXT(line452)
    QM_TEXT(line454)
    QM_TEXT(line456)
    QM_TEXT(line457)
    QM_TEXT(line465)
    QM_TEXT(line466)
    QM_TEXT(line476)
    QM_TEXT(line479)
    QM_TEXT(line487)
    QM_TEXT(line488)
    for (const char* code : {"line460", "line461", "line462", "line463", "line471", "line472", "line473", "line491",
                             "line492", "line493", "line494", "line495"})
        t.addText(code, [](FormData& f) -> std::string { return static_cast<Self&>(f).directDeposit(); });
QM_METHODS_END

// ---- Reading the return

double FormField::amount(const char* field, const char* form) const { return getRoundValue(field, form); }

bool FormField::filled(const char* field, const char* form) const { return !getStringValue(field, form).isEmptyText(); }

// The line's own amount; "1" when it is zero while one of its paired lines has
// an amount or a statement of the activity is marked for filing.
std::string FormField::paired(const char* field, const char* form, std::initializer_list<Trigger> lines,
                              std::span<const Trigger> statements) const {
    const double own = amount(field, form);
    if (own != 0) return filingAmount(own);
    const bool line =
        std::any_of(lines.begin(), lines.end(), [&](const Trigger& t) { return amount(t.field, t.form) != 0; });
    const bool filed = std::any_of(statements.begin(), statements.end(),
                                   [](const Trigger& t) { return getFieldCountValue(t.field, t.form) != 0; });
    return line || filed ? "1" : filingAmount(own);
}

// A yes/no question as a code: "1" yes, "2" no, "0" unanswered.
std::string FormField::answer(const char* yes, const char* no, const char* form) const {
    return filled(yes, form) ? "1" : filled(no, form) ? "2" : "0";
}

// A line sent only for a resident of one province.
std::string FormField::onlyIn(const char* province, const char* field, const char* form) const {
    return currProvince == province ? filingAmount(amount(field, form)) : "0";
}

// A T1 line whose Quebec variant is sent for a resident of Quebec.
std::string FormField::quebecOr(const char* field) const {
    return filingAmount(amount(currProvince == "QC" ? (std::string(field) + "_QC").c_str() : field, "T1"));
}

// A claim that rests on a base amount: "0" without the base, "1" for a base without a claim, else the claim.
std::string FormField::claimedOver(double base, const char* field, const char* form) const {
    if (base == 0) return "0";
    const double claim = amount(field, form);
    return claim == 0 ? "1" : filingAmount(claim);
}

// Amounts transferred from the spouse are sent for a couple, or after a change of status, with an amount on S2 line 10.
bool FormField::spouseTransfer() const {
    return (filled("married", "ID") || filled("common_law", "ID") || filled("marriageChange", "APPENDIX")) &&
           amount("line10", "S2") != 0;
}

std::string FormField::spouseLine(const char* field) const {
    return spouseTransfer() ? filingAmount(amount(field, "S2")) : "0";
}

// The Working Income Tax Benefit lines are sent when Schedule 6 has an amount on line 28 or line 42.
bool FormField::workingIncome() const { return amount("line28", "S6") != 0 || amount("line42", "S6") != 0; }

std::string FormField::workingIncomeLine(const char* field) const {
    return workingIncome() ? filingAmount(amount(field, "S6")) : "0";
}

std::string FormField::workingIncomeAnswer(const char* yes, const char* no) const {
    return workingIncome() ? answer(yes, no, "S6") : "0";
}

// ---- The accessors, in code order

// Lines 106 and 107: qualified small business corporation shares, the proceeds and the gain, each shown by the other.
std::string FormField::line106() { return paired("line106", "S3", {{"line107", "S3"}}); }
std::string FormField::line107() { return paired("line107", "S3", {{"line106", "S3"}}); }
// Lines 109 and 110: qualified farm property, the proceeds and the gain.
std::string FormField::line109() { return paired("line109", "S3", {{"line110", "S3"}}); }
std::string FormField::line110() { return paired("line110", "S3", {{"line109", "S3"}}); }
// Lines 123 and 124: mortgage foreclosures and conditional sales repossessions of qualified farm property.
std::string FormField::line123() { return paired("line123", "S3", {{"line124", "S3"}}); }
std::string FormField::line124() { return paired("line124", "S3", {{"line123", "S3"}}); }
// Line 126: net rental income, shown by gross rents or a rental statement filed.
std::string FormField::line126() { return paired("line126", "T1", {{"line160", "T1"}}, kRentalStatements); }
// Lines 131 and 132: shares and mutual fund units, and their gifts on T1170.
std::string FormField::line131() { return paired("line131", "S3", {{"line132", "S3"}, {"line6822", "T1170"}}); }
std::string FormField::line132() { return paired("line132", "S3", {{"line131", "S3"}, {"line6822", "T1170"}}); }
// Line 135: net business income, shown by gross business income or a business statement filed.
std::string FormField::line135() { return paired("line135", "T1", {{"line162", "T1"}}, kBusinessStatements); }
// Lines 136 and 138: real estate and depreciable property, the proceeds and the gain.
std::string FormField::line136() { return paired("line136", "S3", {{"line138", "S3"}}); }
// Line 137: net professional income, shown by gross professional income or a professional statement filed.
std::string FormField::line137() { return paired("line137", "T1", {{"line164", "T1"}}, kProfessionalStatements); }
std::string FormField::line138() { return paired("line138", "S3", {{"line136", "S3"}}); }
// Line 139: net commission income, shown by gross commissions or a commission statement filed.
std::string FormField::line139() { return paired("line139", "T1", {{"line166", "T1"}}, kCommissionStatements); }
// Line 141: net farming income, shown by gross farming income or a programme statement filed.
std::string FormField::line141() { return paired("line141", "T1", {{"line168", "T1"}}, kFarmingStatements); }
// Line 143: net fishing income, shown by gross fishing income or a fishing statement filed.
std::string FormField::line143() { return paired("line143", "T1", {{"line170", "T1"}}, kFishingStatements); }
// Lines 151 and 153: bonds, debentures and promissory notes, and their gifts on T1170.
std::string FormField::line151() { return paired("line151", "S3", {{"line153", "S3"}, {"line6824", "T1170"}}); }
std::string FormField::line153() { return paired("line153", "S3", {{"line151", "S3"}, {"line6824", "T1170"}}); }
// Lines 154 and 155: other mortgage foreclosures and conditional sales repossessions.
std::string FormField::line154() { return paired("line154", "S3", {{"line155", "S3"}}); }
std::string FormField::line155() { return paired("line155", "S3", {{"line154", "S3"}}); }
// Lines 160 to 170: the gross incomes, each shown by its net income or a statement filed.
std::string FormField::line160() { return paired("line160", "T1", {{"line126", "T1"}}, kRentalStatements); }
std::string FormField::line162() { return paired("line162", "T1", {{"line135", "T1"}}, kBusinessStatements); }
std::string FormField::line164() { return paired("line164", "T1", {{"line137", "T1"}}, kProfessionalStatements); }
std::string FormField::line166() { return paired("line166", "T1", {{"line139", "T1"}}, kCommissionStatements); }
std::string FormField::line168() { return paired("line168", "T1", {{"line141", "T1"}}, kFarmingStatements); }
std::string FormField::line170() { return paired("line170", "T1", {{"line143", "T1"}}, kFishingStatements); }
// Line 223: the deduction for provincial parental insurance premiums, a resident of Quebec only.
std::string FormField::line223() { return onlyIn("QC", "line223", "T1"); }
// Line 252: its non-capital part in whole dollars (the farm parts are codes 5492
// and 5496, the three adding to line 252), less the line 232 part, never below zero.
std::string FormField::line252() {
    const double rest = wholeDollars(line252Split().taken).nonCapital - amount("line115_1", "APPENDIX") -
                        amount("line232_1", "APPENDIX");
    return filingAmount(std::max(0.0, rest));
}
// Lines 259 and 264: the boxes of Schedule 7 as codes.
std::string FormField::line259() { return filled("line259", "S7") ? "1" : "0"; }
std::string FormField::line264() { return filled("line264", "S7") ? "1" : "0"; }
// Line 266: foreign property of more than $100,000, yes or no.
std::string FormField::line266() { return answer("foreign_property_yes", "foreign_property_no", "T1"); }
// Line 308: CPP contributions through employment as T2204 works them out, when no slip shows a QPP contribution.
std::string FormField::line308() {
    if (currProvince == "QC" || getFieldSumValue("box17", "T4") != 0) return "0";
    if (getRoundValue("QC_qualifier", "Sfield") == 1)
        return filingAmount(std::min(amount("part1_line12", "T2204"), amount("part1_line13", "T2204")));
    return filingAmount(std::min(amount("part1_line4", "T2204"), amount("part1_line5", "T2204")));
}
// Line 310: CPP or QPP contributions on self-employment, outside Quebec.
std::string FormField::line310() { return currProvince == "QC" ? "0" : filingAmount(amount("line310", "S1")); }
// Line 312: employment insurance premiums; outside Quebec, not sent when a slip shows parental insurance premiums.
std::string FormField::line312() {
    if (currProvince != "QC" && getFieldSumValue("box55", "T4") != 0) return "0";
    return filingAmount(amount("line312", "S1"));
}
// Lines 351 to 361: amounts transferred from the spouse (Schedule 2).
std::string FormField::line351() {
    if (!spouseTransfer()) return "0";
    if (amount("line351", "S2") != 0) return filingAmount(amount("line351", "S2"));
    return amount("line6", "S2") != 0 ? "1" : "0";
}
std::string FormField::line353() { return spouseLine("line353"); }
std::string FormField::line355() { return spouseLine("line355"); }
std::string FormField::line357() { return spouseLine("line357"); }
std::string FormField::line360() { return spouseLine("line360"); }
std::string FormField::line361() { return spouseLine("line361"); }
// Line 371: "1" when the contributions of Schedule 8 are those of the slips.
std::string FormField::line371() {
    const double slips = getFieldSumValue("box81", "T4");
    if (currProvince != "QC") {
        const double line1 = amount("line1", "S8");
        return line1 != 0 && line1 == slips ? "1" : "0";
    }
    const double quebec = amount("line371_QC", "S8");
    if (quebec != 0) return quebec == slips ? "1" : filingAmount(quebec);
    const bool contributions = std::any_of(std::begin(kQuebecPensionBoxes), std::end(kQuebecPensionBoxes),
                                           [&](const char* box) { return amount(box, "S8") != 0; }) ||
                               amount("partnership_income1", "S4") != 0 || amount("partnership_income11", "S4") != 0;
    return contributions ? "1" : "0";
}
// Line 373: the Schedule 8 line of the province of residence.
std::string FormField::line373() { return filingAmount(amount(currProvince == "QC" ? "line373_QC" : "line373", "S8")); }
// Lines 375 to 378: provincial parental insurance premiums, a resident of Quebec only, at most the year's maximum.
std::string FormField::line375() {
    return currProvince == "QC" ? filingAmount(std::min(year::parentalMaximum, getFieldSumValue("box55", "T4"))) : "0";
}
std::string FormField::line376() {
    return currProvince == "QC" ? filingAmount(std::min(year::parentalMaximum, amount("line16", "S10"))) : "0";
}
std::string FormField::line377() { return onlyIn("QC", "line377", "S10"); }
std::string FormField::line378() { return onlyIn("QC", "line378", "S1"); }
// Line 379: for a resident of Quebec with a Quebec pension contribution, the amount of S10, at least 1.00.
std::string FormField::line379() {
    if (currProvince != "QC" || std::none_of(std::begin(kQuebecPensionBoxes), std::end(kQuebecPensionBoxes),
                                             [&](const char* box) { return amount(box, "S8") != 0; }))
        return "0";
    const double line379 = amount("line379", "S10");
    return filingAmount(line379 > 0 ? line379 : 1);
}
// Line 380: for a resident of Quebec with employment income, the amount of S10.
std::string FormField::line380() {
    return currProvince == "QC" ? claimedOver(amount("line101", "T1"), "line380", "S10") : "0";
}
// Lines 381 to 394: the Working Income Tax Benefit (Schedule 6).
std::string FormField::line381() { return workingIncomeAnswer("line381_yes", "line381_no"); }
std::string FormField::line382() { return workingIncomeAnswer("line382_yes", "line382_no"); }
std::string FormField::line383() { return workingIncomeLine("line383"); }
std::string FormField::line384() { return workingIncomeLine("line384"); }
std::string FormField::line385() { return workingIncomeLine("line385"); }
std::string FormField::line386() { return workingIncomeLine("line386"); }
// Line 387: "1" for an eligible spouse without an amount.
std::string FormField::line387() {
    if (!workingIncome()) return "0";
    const double line387 = amount("line387", "S6");
    return filled("line382_yes", "S6") && line387 == 0 ? "1" : filingAmount(line387);
}
std::string FormField::line388() { return workingIncomeLine("line388"); }
std::string FormField::line389() { return workingIncomeLine("line389"); }
std::string FormField::line390() { return workingIncomeLine("line390"); }
std::string FormField::line391() { return workingIncomeAnswer("line391_yes", "line391_no"); }
std::string FormField::line392() { return workingIncomeAnswer("line392_yes", "line392_no"); }
std::string FormField::line394() { return workingIncomeAnswer("line394_yes", "line394_no"); }
// Lines 431 and 433: foreign tax credits, over the copies of T2209 (one per country).
std::string FormField::line431() { return filingAmount(getFieldSumValue("line431", "T2209")); }
std::string FormField::line433() { return filingAmount(getFieldSumValue("line433", "T2209")); }
// Lines 437 to 479: the lines that follow the province of residence.
std::string FormField::line437() { return quebecOr("line437"); }
std::string FormField::line438() { return onlyIn("QC", "line438_QC", "T1"); }
std::string FormField::line440() { return onlyIn("QC", "line440_QC", "T1"); }
std::string FormField::line441() { return onlyIn("YT", "line441", "T1"); }
std::string FormField::line448() { return currProvince == "QC" ? "0" : filingAmount(amount("line448", "T1")); }
std::string FormField::line450() { return quebecOr("line450"); }
std::string FormField::line452() { return quebecOr("line452"); }
std::string FormField::line454() { return quebecOr("line454"); }
std::string FormField::line456() { return quebecOr("line456"); }
std::string FormField::line457() { return quebecOr("line457"); }
// Lines 465 and 466: the Ontario Opportunities Fund, and the part from the refund.
std::string FormField::line465() { return onlyIn("ON", "line465", "T1"); }
std::string FormField::line466() {
    return currProvince == "ON" ? claimedOver(amount("line465", "T1"), "line466", "T1") : "0";
}
std::string FormField::line476() { return quebecOr("line476"); }
std::string FormField::line479() { return currProvince == "QC" ? "0" : filingAmount(amount("line479", "T1")); }
// Lines 487 and 488: the volunteer box and the refund carried to next year, as codes.
std::string FormField::line487() { return filled("volunteer", "APPENDIX") ? "1" : "0"; }
std::string FormField::line488() { return filled("refundCarry", "APPENDIX") ? "1" : "0"; }

std::string FormField::directDeposit() { return ""; }

}  // namespace qm
