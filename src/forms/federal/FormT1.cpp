#include "forms/federal/FormT1.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "forms/FormHelpers.h"
#include "forms/federal/FormLOSS.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"

namespace qm {

double provincialTaxLessCredits(int taxpayer, std::string_view province) {
    auto line = [taxpayer](std::string_view name) { return getFieldValue(name, "T1", 0, taxpayer).doubleValue(); };
    return line("line428") + (province == "YT" ? line("line432") : 0) - line("line479");
}

const char* const uccbClaimedBySpouse =
    "You can't claim UCCB since your spouse has claimed it.\nUCCB claimed by spouse can be found in chart "
    "\"Information about your spouse or common-law partner\" in form ID.";

namespace {

// Adds a field up over the copies of a form, for slips and statements that can occur more than
// once; val is used where one copy is read. The argument order is field, then form, as with val.
double sum(std::string_view field, std::string_view form) { return fieldSumValue(field, form); }

// The tax lines of the provincial and territorial tax forms (line 428 is taken through T1206).
const char* const provinceTaxLines[] = {"NL428 line80", "PE428 line77", "NS428 line82", "NB428 line77",
                                        "ON428 line69", "MB428 line65", "SK428 line75", "AB428 line50",
                                        "BC428 line69", "YT428 line75", "NT428 line54", "NU428 line52"};

// Province and form line of the provincial and territorial credits (line 479).
struct CreditLine {
    // The order of these members matters, because creditLines is filled by position: province,
    // form, field. The pairs in taxDeductedSources run the other way round, field before form.
    const char* province;
    const char* form;
    const char* field;
};
const CreditLine creditLines[] = {{"AB", "T89", "line3"},      {"BC", "BC479", "line23"},  {"MB", "MB479", "line56"},
                                  {"NL", "T1129", "line6"},    {"NS", "NS428", "line6228"}, {"NT", "NT479", "line6251"},
                                  {"NU", "NU479", "line27"},   {"ON", "ON479", "line35"},  {"SK", "SK479", "line11"},
                                  {"YT", "YT479", "line28"}};

// Tax deducted on slips: the twelve sums shared by lines 437 and 437_QC.
const char* const taxDeductedSources[][2] = {
    {"box22", "T4"},       {"box22", "T4A"},      {"box22", "T4E"},     {"box24", "T4E"},
    {"box22", "T4F"},      {"box22", "T4A(P)"},   {"box22", "T4A(OAS)"}, {"box22", "T4A-RCA"},
    {"box30", "T4RSP"},    {"box28", "T4RIF"},    {"box80", "T5013"},   {"box80", "T5013A"}};

}  // namespace

// FormBase::init comes first so that add_formData works on a form that is already set up.
void FormT1s::init() {
    FormBase::init();
    add_formData();
}

// The base class adds its fields first. After that pageNum acts as running state: every new_field
// call belongs to the page set last, so moving a call across an assignment of pageNum moves the
// field to another page.
void FormT1::add_fields() {
    FormData::add_fields();
    // Total income.
    pageNum = 0;
    // The helper fields of the total income section go on page index 0, apart from the numbered
    // lines of the return that follow on page index 1. They hold intermediate amounts that the
    // methods below combine or compare.
    new_field("line115_1", fieldTypeMoney, subTypeNone, 0, nullptr, false, true);
    new_field("line115_under65", fieldTypeMoney, subTypeNone, 2);
    new_field("line129_1", fieldTypeMoney, subTypeNone, 0, nullptr, false, true);
    new_field("line130_1", fieldTypeMoney, subTypeNone, 0, nullptr, false, true);
    new_field("line145_1", fieldTypeMoney, subTypeNone, 2, nullptr, false, true);
    new_field("line145_2", fieldTypeMoney, subTypeNone, 2);
    new_field("line150_0", fieldTypeMoney, subTypeNone, 2);
    new_field("line150_2", fieldTypeMoney, subTypeNone, 2);
    pageNum = 1;
    new_field("foreign_property_yes", fieldTypeText);
    new_field("foreign_property_no", fieldTypeText);
    for (const char* f : {"line101", "line102", "line104", "line113", "line114"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line152", fieldTypeMoney, subTypeNone, 2);
    new_field("line115", fieldTypeMoney, subTypeNone, 0);
    new_field("line116", fieldTypeMoney, subTypeNone, 0, nullptr, false, true);
    for (const char* f : {"line117", "line119", "line120", "line180", "line121", "line122", "line125", "line160",
                          "line126", "line127", "line156", "line128", "line129"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("other_income", fieldTypeText);
    for (const char* f : {"line130", "line162", "line135", "line164", "line137", "line166", "line139", "line168",
                          "line141", "line170", "line143", "line144", "line145", "line146"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line147_1", fieldTypeMoney, subTypeNone, 2);
    new_field("line147", fieldTypeMoney, subTypeNone, 2);
    new_field("line150", fieldTypeMoney, subTypeNone, 0);

    // Net and taxable income.
    pageNum = 0;
    new_field("adjusted_line117", fieldTypeMoney, subTypeNone, 2);
    new_field("line236_1", fieldTypeMoney, subTypeNone, 2);
    pageNum = 2;
    new_field("line150_1", fieldTypeMoney, subTypeNone, 2);
    for (const char* f : {"line206", "line207", "line208", "line209", "line210", "line212", "line213", "line214",
                          "line215", "line228", "line217", "line219", "line230", "line220", "line221"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("line222", fieldTypeMoney, subTypeNone, 2);
    new_field("line223", fieldTypeMoney, subTypeNone, 2);
    for (const char* f : {"line224", "line229", "line231"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("other_deductions", fieldTypeText);
    new_field("line232", fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"line233", "line233_1", "line234", "line235", "line236"}) new_field(f, fieldTypeMoney, subTypeNone, 2);
    for (const char* f : {"line244", "line248", "line249", "line250", "line251", "line252", "line253", "line254",
                          "line255"})
        new_field(f, fieldTypeMoney, subTypeNone, 0);
    new_field("additional_deductions", fieldTypeText);
    new_field("line256", fieldTypeMoney, subTypeNone, 0);
    new_field("line257", fieldTypeMoney, subTypeNone, 2);
    new_field("line257_1", fieldTypeMoney, subTypeNone, 2);
    new_field("line260", fieldTypeMoney, subTypeNone, 0);

    // Refund or balance owing.
    pageNum = 0;
    new_field("line452_internal", fieldTypeMoney, subTypeNone, 2);
    new_field("spouse_pension_tax", fieldTypeMoney, subTypeNone, 2, nullptr, false, true);
    pageNum = 3;
    // Several credits exist in two variants, with the _QC one counted for Quebec residents.
    // line482_cal chooses the set by province, so both sets are always created.
    for (const char* f : {"line420", "line421", "line422", "line428_QC", "line428", "line432", "line435", "line437_QC",
                          "line438_QC", "line439_1_QC", "line439_QC", "line440_QC", "line450_QC", "lineB_QC",
                          "line451_1_QC", "line451_QC", "line452_QC", "line454_QC", "line456_QC", "line457_QC",
                          "line476_QC", "line437"})
        new_field(f, fieldTypeMoney, subTypeNone, 2);
    // Starts at "0" and has no calculation method in the table below. The computed Quebec
    // abatement is kept in line440_QC instead.
    new_field("line440", fieldTypeMoney, subTypeNone, 2, "0");
    for (const char* f : {"line441", "line448", "line450", "line452", "line453", "line454", "line456", "line457",
                          "line476", "line479", "line482", "line482_1", "line484_485", "line484", "line485", "line486"})
        new_field(f, fieldTypeMoney, subTypeNone, 2);
    for (const char* f : {"line460", "line461", "line462", "line463", "line491"}) new_field(f, fieldTypeText);
    new_field("ON_fund1", fieldTypeMoney, subTypeNone, 2);
    new_field("line465", fieldTypeMoney, subTypeNone, 2);
    new_field("line466", fieldTypeMoney, subTypeNone, 2);
    new_field("telephone", fieldTypePhone);
    for (const char* f : {"pro_name", "pro_address1", "pro_address2", "pro_address3"}) new_field(f, fieldTypeText);
    new_field("pro_telephone", fieldTypePhone);
    new_field("line487", fieldTypeText, subTypeNone, -1, "");
    new_field("line488", fieldTypeText, subTypeNone, -1, "");
}

// Declares what each computed line depends on, so that a change in a source reaches it. In links a
// bare name is a field of this form, and "FORM field" is a field of another form. Whatever a
// calculation method reads belongs in its list, including values that merely decide a branch, such
// as the province or the age base; without the link the line could keep an old amount.
void FormT1s::add_cal_srcs() {
    FormBase& t = *this;
    // Total income.
    links(t, "line101", {"line231", "T4 box14", "T4 box30", "T1212 line6521"});
    links(t, "line102", {"T4 box42"});
    links(t, "line104", {"T5 box17-104", "T4PS box35", "T4A line104", "APPENDIX line104_7",
                         "T2209 foreign_employment_income_not_from_slips", "line231", "T4 box30", "CARRY GST2"});
    links(t, "line113", {"T4A(OAS) box18", "WS line301_line1"});
    links(t, "line114", {"T4A(P) box20"});
    links(t, "line152", {"T4A(P) box16"});
    links(t, "line115_1", {"T2205 line19"});
    // Lists the sources that count at every age together with those that count from 65 on. The
    // worksheet field line301_line1 is linked as well because line115_cal decides by it.
    links(t, "line115", {"T4A box16", "T3 box31", "WS line301_line1", "T4RIF line1302", "T5 box19", "T2205 line20",
                         "line115_1", "T5 box191", "T4A line115", "T4A line115_1", "T4RIF line1301",
                         "APPENDIX line115_3", "T2209 foreign_pension_not_from_slips"});
    links(t, "line115_under65", {"T4A box16", "T3 box31", "line115_1", "T5 box191", "T4A line115_1", "T4RIF line1301",
                                 "APPENDIX line115_3", "T2209 foreign_pension_not_from_slips"});
    links(t, "line116", {"T1032 lineE"});
    // The marital status and the spouse's amount are sources because either can turn the line to
    // nil in line117_cal, even when the RC62 statements do not change.
    links(t, "line117", {"ID married", "ID common_law", "ID spouse_UCCB", "RC62 box10"});
    links(t, "line119", {"T4E line119"});
    links(t, "line180", {"S4 line180"});
    links(t, "line120", {"S4 line120", "T1206 line6835"});
    links(t, "line121", {"S4 line121", "WS line301_line1", "T5 box19"});
    links(t, "line122", {"S4 line122"});
    links(t, "line125", {"T4A line125"});
    links(t, "line160", {"T776 line8299", "T5013 line160", "T5013A line160"});
    links(t, "line126", {"T776 line9946", "T5013 box23", "T5013A box23", "T5013 box26", "T5013A box26",
                         "T5003 line126"});
    links(t, "line127", {"S3 line199"});
    links(t, "line129", {"T4RSP box16", "T4RSP box18", "T4RSP box28", "T4RSP box34", "T4RSP line129", "T2205 line9",
                         "S7 field129", "line129_1"});
    links(t, "line129_1", {"T2205 line8"});
    links(t, "line130_1", {"T2205 line19"});
    links(t, "line130", {"T5013 box30", "T5013A box30", "T3 line130", "T4A line130", "T4RIF line130",
                         "WS line301_line1", "T4A box24", "T4A-RCA box14", "T4A-RCA box16_1", "T4A-RCA box18",
                         "T4A-RCA box20", "T4RIF line1302", "T2205 line20", "line130_1", "T1229 CCEE_lineA",
                         "T1229 CCDE_lineA", "T2209 foreign_other_income_not_from_slips", "APPENDIX line130_3",
                         "T4A education_amount_eligible", "T4A educationAmount"});
    links(t, "line162", {"T2124 line162", "T2125 line162", "T5013 line162", "T5013A line162"});
    links(t, "line135", {"T2124 line135", "T2125 line135", "T3 box24", "T5013 box35", "T5013A box35", "T5003 line135"});
    links(t, "line164", {"T2032 line8299", "T2125 line164", "T5013 line164", "T5013A line164"});
    links(t, "line137", {"T2032 line137", "T2125 line137", "T5013 box37", "T5013A box37"});
    links(t, "line166", {"T2124 line166", "T2125 line166", "T5013 line166", "T5013A line166"});
    links(t, "line139", {"T2124 line139", "T2125 line139", "T5013 box39", "T5013A box39"});
    links(t, "line168", {"T1163 line9959", "T1164 line9959", "T1273 line9959", "T1274 line9959", "T2042 line9659",
                         "T5013 line168", "T5013A line168"});
    links(t, "line141", {"T1163 line141", "T1164 line141", "T1273 line141", "T1274 line141", "T2042 line141",
                         "T5013 box20", "T5013A box20", "T5013 box41", "T5013A box41", "T5003 line141"});
    links(t, "line170", {"T2121 line8299", "T5013 line170", "T5013A line170"});
    links(t, "line143", {"T2121 line143", "T5013 box21", "T5013A box21", "T5013 box43", "T5013A box43",
                         "T5003 line143"});
    links(t, "line144", {"T5007 box10"});
    links(t, "line145_1", {"line145_2"});
    links(t, "line145_2", {"T5007 box11"});
    links(t, "line145", {"line236_1", "ID spouse_net_income_1", "line145_2", "line145_1", "APPENDIX line145_1"});
    links(t, "line146", {"ID DOB_year", "T4A(OAS) box21"});
    links(t, "line147", {"line147_1"});
    links(t, "line147_1", {"line144", "line145", "line146"});
    links(t, "line150_0", {"line101", "line104", "line113", "line114", "line115", "line116", "line117", "line119",
                           "line120", "line121", "line122", "line125", "line126", "line127", "line128", "line129",
                           "line130", "line135", "line137", "line139", "line141", "line143"});
    links(t, "line150", {"line150_0", "line147"});
    links(t, "line150_2", {"line150_0", "line144", "line146"});

    // Net and taxable income.
    links(t, "line150_1", {"line150"});
    links(t, "line206", {"T4 box52", "T4A box34", "RC267 line5123", "RC268 line5123", "RC269 line5123"});
    links(t, "line207", {"RPP line35", "RC267 line5124", "RC268 part1_line7", "RC269 partB_line6"});
    links(t, "line208", {"S7 line208"});
    links(t, "line210", {"T1032 lineE"});
    links(t, "line213", {"RC62 box12"});
    links(t, "line212", {"T4 box44", "APPENDIX line212_1"});
    links(t, "line214", {"ID married", "ID common_law", "ID spouse_net_income", "T778 line21_1", "T778 line9",
                         "T778 line25"});
    links(t, "line215", {"T929 line11"});
    links(t, "line228", {"APPENDIX line228_1", "T5013 box56", "T5013A box56", "T5003 line217"});
    links(t, "line217", {"ABIL lineD"});
    links(t, "line219", {"T1-M line20", "CARRY moving2"});
    links(t, "line221", {"S4 line221"});
    // Both the Quebec amount and the other one on S8 are linked, because the province decides
    // which of them is read.
    links(t, "line222", {"ID dec31_province_internal", "S8 line10_QC", "S8 line11"});
    links(t, "line223", {"ID dec31_province_internal", "S10 line7"});
    links(t, "line224", {"T1229 partIII_line4"});
    links(t, "line229", {"T4 box77", "T4PS box36", "T777 line9368", "TL2 line12", "APPENDIX line229_1"});
    links(t, "line231", {"T1223 line231"});
    links(t, "line232", {"T1206 line6836", "T4RIF line232", "T4RSP line232", "T4E box30", "T4A(OAS) box20",
                         "T5003 line232", "T1229 partV_line1", "T1043 line9", "T746 line11", "APPENDIX line232_5"});
    links(t, "line233", {"line207", "line208", "line209", "line210", "line212", "line213", "line214", "line215",
                         "line217", "line219", "line220", "line221", "line222", "line224", "line229", "line231",
                         "line232", "ID dec31_province_internal", "line223"});
    links(t, "line233_1", {"line233"});
    links(t, "line234", {"line150_1", "line233_1"});
    links(t, "line235", {"WS line235_line21"});
    links(t, "line236", {"line234", "line235"});
    links(t, "line236_1", {"line150_2", "line233_1", "line235"});
    links(t, "line244", {"line101", "T4 box43"});
    links(t, "line248", {"T4 box37"});
    links(t, "line249", {"T1212 line6521", "T4 box39", "T4 box41", "T691 line5570"});
    links(t, "line250", {"line147"});
    for (const char* kind : {"limit", "nonCapital", "capital"}) linkLossLine(t, lossLineOf(kind));
    links(t, "line254", {"T657 line47"});
    links(t, "line255", {"T2222 line21"});
    links(t, "line256", {"T4E box21", "APPENDIX line256_4", "APPENDIX line115_1"});
    links(t, "line257", {"line244", "line248", "line249", "line250", "line251", "line252", "line253", "line254",
                         "line255", "line256"});
    links(t, "line257_1", {"line257"});
    links(t, "line260", {"line236", "line257_1"});

    // Taxes, credits, refund or balance owing.
    links(t, "line420", {"S1 line420"});
    links(t, "line421", {"ID dec31_province_internal", "S8 line10"});
    links(t, "line422", {"line235"});
    for (const char* dest : {"line428", "line428_QC"}) {
        // add_field_src takes the destination, then the field, then the form, whereas links takes
        // the form name in front of the field name.
        t.add_field_src(dest, "dec31_province_internal", "ID");
        for (std::string_view s : provinceTaxLines) links(t, dest, {s});
        t.add_field_src(dest, "line33", "T1206");
    }
    links(t, "line432", {"ID dec31_province_internal", "YT432 line9"});
    links(t, "line435", {"ID dec31_province_internal", "line420", "line421", "line422", "line428_QC", "line428",
                         "line432"});
    links(t, "spouse_pension_tax", {"T1032 line6805"});
    for (auto& s : taxDeductedSources) t.add_field_src("line437_QC", s[0], s[1]);
    links(t, "line437_QC", {"RL-1 boxE", "T1032 line6805", "spouse_pension_tax"});
    links(t, "line439_1_QC", {"line437_QC", "line438_QC"});
    links(t, "line439_QC", {"line439_1_QC"});
    links(t, "line440_QC", {"T691 line95", "T691 line102", "S1 line429", "T1206 line12"});
    links(t, "line450_QC", {"S10 line21"});
    links(t, "lineB_QC", {"S1 line376"});
    links(t, "line451_1_QC", {"line450_QC", "lineB_QC"});
    links(t, "line451_QC", {"line451_1_QC"});
    links(t, "line452_QC", {"line452_internal"});
    links(t, "line454_QC", {"T2038(IND) lineK"});
    links(t, "line456_QC", {"T3 box38"});
    links(t, "line457_QC", {"GST370 line13"});
    for (auto& s : taxDeductedSources) t.add_field_src("line437", s[0], s[1]);
    links(t, "line437", {"RL-1 boxE", "ID dec31_province_internal", "T4E box23", "T4A(OAS) box23", "T1032 line6805",
                         "spouse_pension_tax"});
    links(t, "line441", {"ID dec31_province_internal", "YT432 line3"});
    links(t, "line448", {"ID dec31_province_internal", "Sfield QC_qualifier", "T2204 part1_line6",
                         "T2204 part1_line14"});
    links(t, "line450", {"ID dec31_province_internal", "S10 line21", "T2204 part2_line8"});
    // Includes everything the eligibility test reads, not just the worksheet amount: age,
    // residence rate, expense lines and each part of earned income. A small change in any of these
    // can switch the supplement on or off.
    links(t, "line452_internal", {"line215", "S1 line332", "ID rate", "ID DOB_year", "line101", "line104", "T4A box07",
                                  "line207", "line212", "line229", "line231", "line135", "line137", "line139",
                                  "line141", "line143", "WS line452_line16"});
    links(t, "line452", {"line452_internal"});
    links(t, "line453", {"S6 line42"});
    links(t, "line454", {"T2038(IND) lineK"});
    links(t, "line456", {"T3 box38"});
    links(t, "line457", {"GST370 line13"});
    t.add_field_src("line479", "dec31_province_internal", "ID");
    // Every province's credit is linked although line479_cal reads one of them. The province is
    // linked as well, so a move between provinces switches the line to another form's amount.
    for (auto& c : creditLines) t.add_field_src("line479", c.field, c.form);
    // Holds the credits of both variants, because line482_cal sums one set or the other depending
    // on the province.
    links(t, "line482", {"ID dec31_province_internal", "line439_QC", "line440_QC", "line451_QC", "line452_QC",
                         "line454_QC", "line456_QC", "line457_QC", "line476_QC", "line437", "line441", "line448",
                         "line450", "line452", "line453", "line454", "line456", "line457", "line476", "line479"});
    links(t, "line482_1", {"line482"});
    links(t, "line484_485", {"line435", "line482_1"});
    links(t, "line484", {"line484_485"});
    links(t, "line485", {"line484_485"});
    links(t, "ON_fund1", {"ID dec31_province_internal", "line484"});
    links(t, "line466", {"ON_fund1", "line465"});

    links(t, "adjusted_line117", {"line117", "line236"});
}

QM_METHODS_BEGIN(FormT1, FormData)
    QM_CAL(line115_1_cal)
    QM_CAL(line115_under65_cal)
    QM_CAL(line129_1_cal)
    QM_CAL(line130_1_cal)
    QM_CAL(line145_1_cal)
    QM_CAL(line145_2_cal)
    QM_CAL(line150_0_cal)
    QM_CAL(line150_2_cal)
    QM_CAL(line101_cal)
    QM_CAL(line102_cal)
    QM_CAL(line104_cal)
    QM_CAL(line113_cal)
    QM_CAL(line114_cal)
    QM_CAL(line152_cal)
    QM_CAL(line115_cal)
    QM_CAL(line116_cal)
    QM_CAL(line117_cal)
    QM_CAL(line119_cal)
    QM_CAL(line120_cal)
    QM_CAL(line180_cal)
    QM_CAL(line121_cal)
    QM_CAL(line122_cal)
    QM_CAL(line125_cal)
    QM_CAL(line160_cal)
    QM_CAL(line126_cal)
    QM_CAL(line127_cal)
    QM_CAL(line129_cal)
    QM_CAL(line130_cal)
    QM_CAL(line162_cal)
    QM_CAL(line135_cal)
    QM_CAL(line164_cal)
    QM_CAL(line137_cal)
    QM_CAL(line166_cal)
    QM_CAL(line139_cal)
    QM_CAL(line168_cal)
    QM_CAL(line141_cal)
    QM_CAL(line170_cal)
    QM_CAL(line143_cal)
    QM_CAL(line144_cal)
    QM_CAL(line145_cal)
    QM_CAL(line146_cal)
    QM_CAL(line147_1_cal)
    QM_CAL(line147_cal)
    QM_CAL(line150_cal)
    QM_CAL(adjusted_line117_cal)
    QM_CAL(line236_1_cal)
    QM_CAL(line150_1_cal)
    QM_CAL(line206_cal)
    QM_CAL(line207_cal)
    QM_CAL(line208_cal)
    QM_CAL(line210_cal)
    QM_CAL(line212_cal)
    QM_CAL(line213_cal)
    QM_CAL(line214_cal)
    QM_CAL(line215_cal)
    QM_CAL(line228_cal)
    QM_CAL(line217_cal)
    QM_CAL(line219_cal)
    QM_CAL(line221_cal)
    QM_CAL(line222_cal)
    QM_CAL(line223_cal)
    QM_CAL(line224_cal)
    QM_CAL(line229_cal)
    QM_CAL(line231_cal)
    QM_CAL(line232_cal)
    QM_CAL(line233_cal)
    QM_CAL(line233_1_cal)
    QM_CAL(line234_cal)
    QM_CAL(line235_cal)
    QM_CAL(line236_cal)
    QM_CAL(line244_cal)
    QM_CAL(line248_cal)
    QM_CAL(line249_cal)
    QM_CAL(line250_cal)
    QM_CAL(line251_cal)
    QM_CAL(line252_cal)
    QM_CAL(line253_cal)
    QM_CAL(line254_cal)
    QM_CAL(line255_cal)
    QM_CAL(line256_cal)
    QM_CAL(line257_cal)
    QM_CAL(line257_1_cal)
    QM_CAL(line260_cal)
    QM_CAL(line452_internal_cal)
    QM_CAL(spouse_pension_tax_cal)
    QM_CAL(line420_cal)
    QM_CAL(line421_cal)
    QM_CAL(line422_cal)
    QM_CAL(line428_QC_cal)
    QM_CAL(line428_cal)
    QM_CAL(line432_cal)
    QM_CAL(line435_cal)
    QM_CAL(line437_QC_cal)
    QM_CAL(line439_1_QC_cal)
    QM_CAL(line439_QC_cal)
    QM_CAL(line440_QC_cal)
    QM_CAL(line450_QC_cal)
    QM_CAL(lineB_QC_cal)
    QM_CAL(line451_1_QC_cal)
    QM_CAL(line451_QC_cal)
    QM_CAL(line452_QC_cal)
    QM_CAL(line454_QC_cal)
    QM_CAL(line456_QC_cal)
    QM_CAL(line457_QC_cal)
    QM_CAL(line437_cal)
    QM_CAL(line441_cal)
    QM_CAL(line448_cal)
    QM_CAL(line450_cal)
    QM_CAL(line452_cal)
    QM_CAL(line453_cal)
    QM_CAL(line454_cal)
    QM_CAL(line456_cal)
    QM_CAL(line457_cal)
    QM_CAL(line479_cal)
    QM_CAL(line482_cal)
    QM_CAL(line482_1_cal)
    QM_CAL(line484_485_cal)
    QM_CAL(line484_cal)
    QM_CAL(line485_cal)
    QM_CAL(ON_fund1_cal)
    QM_CAL(line466_cal)
QM_METHODS_END

// --- Checks and reactions.

bool FormT1::form_validate(FieldData* field) {
    // Checks the value about to be accepted, held in validValue, against the rules of the field
    // being edited. Returning false refuses it after a message; fields without a rule fall through
    // to true. Zero or empty passes each of these tests, so an entry can be cleared.
    const std::string_view name = field->fieldName;
    double amount = doubleValue(validValue);
    std::size_t length = charCount(validValue);
    if (name == "line116") {
        // The split pension amount comes from the spouse's T1032, so it needs a second return in
        // the file. With one return, a non-zero amount is refused.
        if (amount != 0 && taxpayerNumber == 1) {
            setMsgBox("To claim line 116, you must first add your spouse tax return (as joint spousal tax returns).\n"
                      "Add form T1032 in your spouse's tax return to split his/her pension income to you.");
            return false;
        }
    } else if (name == "line117") {
        bool couple = !getFieldValue("married", "ID").stringValue().empty() ||
                      !getFieldValue("common_law", "ID").stringValue().empty();
        // Each part matters: zero can be entered at any time, the return that claims first is
        // exempt, and the spouse's amount counts only for a married or common-law couple.
        if (amount != 0 && !claimsUCCBFirst() && couple && getFieldValue("spouse_UCCB", "ID").doubleValue() != 0) {
            setMsgBox(uccbClaimedBySpouse);
            return false;
        }
    } else if (name == "line209") {
        // An amount equal to the cap is accepted; only a larger one is refused.
        if (amount > year::t1Line209Cap) {
            setMsgBox(lineCapMessage("209", year::t1Line209Cap));
            return false;
        }
    } else if (name == "line438_QC") {
        if (amount > year::t1Line438QcShare * this->field("line437_QC")->numValue) {
            setMsgBox("Line 438 cannot exceed " + year::figureText(year::t1Line438QcShare * 100) + "%% of line 437.");
            return false;
        }
    } else if (name == "line460") {
        if (length != 0 && length != 5) {
            MsgBox("Line 460 must be 5 digits.");
            return false;
        }
    } else if (name == "line461") {
        if (length != 0 && length != 3) {
            MsgBox("Line 461 must be 3 digits.");
            return false;
        }
    } else if (name == "line462") {
        if (length > 12) {
            MsgBox("Line 462 can only be maximum 12 digits.");
            return false;
        }
    }
    return true;
}

// The foreign-property answer is a yes/no pair: ticking one clears the other.
void FormT1::Form_Change(FieldData* changed) { optionBox("foreign_property_yes", "foreign_property_no", changed); }

// --- Helpers.

// 65 or older at the end of the year: the worksheet's age base is not 0.
bool FormT1::age65() { return val("line301_line1", "WS") != 0; }

// 60 or older at the end of the year; an empty year of birth counts as the tax year.
bool FormT1::age60() {
    int year = clampedInteger<int>(val("DOB_year", "ID"));
    if (year == 0) year = currTaxYear;
    return year <= currTaxYear - 60;
}

// Capped input: after the line's own amount is stored, a field of another form in
// this return that may not exceed it is lowered to it.
void FormT1::capInput(std::string_view form, std::string_view name, double limit) {
    // Lowers but never raises: with a limit of 300, a field holding 500 becomes 300 and one
    // holding 200 stays. If the limit goes up again later, the earlier amount does not come back.
    if (getFieldValue(name, form).doubleValue() > limit) setFieldValue(formatF(limit), name, form);
}

// Income tax deducted on the slips, less the tax that goes with pension income split
// to the spouse, plus the tax on pension income split from the spouse.
double FormT1::taxDeducted() {
    double x = 0;
    for (auto& s : taxDeductedSources) x += sum(s[0], s[1]);
    return x - val("line6805", "T1032") + val("spouse_pension_tax");
}

// --- Total income.

void FormT1::line115_1_cal() { setResult(val("line19", "T2205")); }
void FormT1::line115_under65_cal() {
    setResult(sum("box16", "T4A") + sum("box31", "T3") + sum("line115_1", "T4A") + sum("box191", "T5") +
              sum("line1301", "T4RIF") + sum("line115_3", "APPENDIX"));
}
void FormT1::line129_1_cal() { setResult(val("line8", "T2205")); }
// Holds the same T2205 amount as line115_1. The worksheet's age base decides where it counts:
// line115_cal adds it when the base is positive and line130_cal when it is 0, so it is not taxed
// twice.
void FormT1::line130_1_cal() { setResult(val("line19", "T2205")); }
void FormT1::line145_1_cal() { setResult(val("line145_2")); }
void FormT1::line145_2_cal() { setResult(sum("box11", "T5007")); }
void FormT1::line150_0_cal() {
    double x = 0;
    for (const char* f : {"line101", "line104", "line113", "line114", "line115", "line116", "line117", "line119",
                          "line120", "line121", "line122", "line125", "line126", "line127", "line128", "line129",
                          "line130", "line135", "line137", "line139", "line141", "line143"})
        x += val(f);
    setResult(x);
}
void FormT1::line150_2_cal() { setResult(val("line150_0") + val("line144") + val("line146")); }

// Line 101: employment income; board and lodging moves to line 104 with a clergy residence deduction.
void FormT1::line101_cal() {
    double x = sum("box14", "T4");
    if (val("line231") != 0) x -= sum("box30", "T4");
    setResult(x + val("line6521", "T1212"));
}
void FormT1::line102_cal() { setResult(sum("box42", "T4")); }
void FormT1::line104_cal() {
    double x = sum("box17-104", "T5") + sum("box35", "T4PS") + sum("line104", "T4A") + val("line104_7", "APPENDIX") +
               sum("foreign_employment_income_not_from_slips", "T2209");
    if (val("line231") != 0) x += sum("box30", "T4");
    setResult(x + val("GST2", "CARRY"));
}
// Below 65 the line is nil even if the slip holds an amount.
void FormT1::line113_cal() {
    if (age65())
        setResult(val("box18", "T4A(OAS)"));
    else
        setResult0(0);
}
void FormT1::line114_cal() { setResult(sum("box20", "T4A(P)")); }
void FormT1::line152_cal() { setResult(sum("box16", "T4A(P)")); }

// Line 115: pensions; annuity, RRIF and spousal plan amounts count here from 65 on.
void FormT1::line115_cal() {
    double x = sum("box16", "T4A") + sum("box31", "T3");
    if (val("line301_line1", "WS") > 0)
        x += sum("line1302", "T4RIF") + sum("box19", "T5") + sum("line20", "T2205") + val("line115_1");
    x += sum("line115", "T4A") + sum("line115_1", "T4A") + sum("box191", "T5") + sum("line1301", "T4RIF") +
         sum("line115_3", "APPENDIX") + sum("foreign_pension_not_from_slips", "T2209");
    setResult(x);
}
void FormT1::line116_cal() { setResult(val("lineE", "T1032")); }
// Line 117: the benefit of this return's RC62 statements, nothing when the spouse has claimed it.
// With both returns in the file the taxpayer's return claims first: it never gives way to the
// spouse's line 117, so that which return claims does not hang on the order in which the two
// returns were typed or read.
bool FormT1::claimsUCCBFirst() const { return taxpayerNumber == 2 && taxpayerIndex() == 0; }
// The line becomes nil when three things hold together: this return does not claim first, the
// person is married or common-law, and ID shows an amount for the spouse. With a single return in
// the file claimsUCCBFirst is false, so the spouse's amount on ID still decides.
void FormT1::line117_cal() {
    if (!claimsUCCBFirst() && (ticked("married", "ID") || ticked("common_law", "ID")) && val("spouse_UCCB", "ID") != 0)
        setResult0(0);
    else
        setResult(sum("box10", "RC62"));
}
void FormT1::line119_cal() { setResult(sum("line119", "T4E")); }
void FormT1::line120_cal() {
    setResult(sum("line120", "S4"));
    // In batch mode the method stops after setting its own line and leaves the other form's entry
    // as it is. The same early return guards the caps in the other methods that change another
    // form.
    if (inBatch) return;
    LocalTaxpayerScope own;
    capInput("T1206", "line6835", field("line120")->numValue);
}
void FormT1::line180_cal() { setResult(sum("line180", "S4")); }
void FormT1::line121_cal() {
    double x = sum("line121", "S4");
    if (val("line301_line1", "WS") == 0) x += sum("box19", "T5");
    setResult(x);
}
void FormT1::line122_cal() { setResult(sum("line122", "S4")); }
void FormT1::line125_cal() { setResult(sum("line125", "T4A")); }
void FormT1::line160_cal() { setResult(sum("line8299", "T776") + sum("line160", "T5013") + sum("line160", "T5013A")); }
void FormT1::line126_cal() {
    setResult(sum("line9946", "T776") + sum("box23", "T5013") + sum("box23", "T5013A") + sum("box26", "T5013") +
              sum("box26", "T5013A") - sum("line126", "T5003"));
}
void FormT1::line127_cal() {
    double x = val("line199", "S3");
    if (x > 0)
        setResult(x);
    else
        setResult0(0);
}
void FormT1::line129_cal() {
    // Combines plan income from the slips with the spousal plan amounts of T2205: line9 is read
    // directly, while line8 arrives through the helper line129_1.
    setResult(sum("box16", "T4RSP") + sum("box18", "T4RSP") + sum("box34", "T4RSP") + sum("line129", "T4RSP") +
              val("line9", "T2205") + val("field129", "S7") + val("line129_1"));
}

// Line 130: other income.
void FormT1::line130_cal() {
    double a = sum("box30", "T5013") + sum("box30", "T5013A") + sum("line130", "T3") + sum("line130", "T4A");
    // Scholarships count above 500.
    double s = sum("educationAmount", "T4A");
    // With the exemption at 500, scholarships of 1,800 add 1,300 and scholarships of 500 or less
    // add nothing. The exemption is applied once to the total of the slips, not to each slip.
    double e = s > year::scholarshipExemption ? s - year::scholarshipExemption : 0;
    double total = e + a + sum("box14", "T4A-RCA") + sum("box16_1", "T4A-RCA") + sum("box18", "T4A-RCA") +
                   sum("box20", "T4A-RCA") + sum("line130", "T4RIF");
    if (val("line301_line1", "WS") == 0) total += sum("line1302", "T4RIF") + sum("line20", "T2205") + val("line130_1");
    double ccee = val("CCEE_lineA", "T1229");
    // A negative resource balance is income, so its sign is turned: -200 adds 200. A positive
    // balance adds nothing here. The development balance below is handled the same way.
    if (ccee < 0) total += -ccee;
    double ccde = val("CCDE_lineA", "T1229");
    if (ccde < 0) total += -ccde;
    total += sum("foreign_other_income_not_from_slips", "T2209") + sum("line130_3", "APPENDIX");
    setResult(total);
    if (inBatch) return;
    LocalTaxpayerScope own;
    capInput("T936", "line6811", field("line130")->numValue);
}
void FormT1::line162_cal() {
    setResult(sum("line162", "T2124") + sum("line162", "T2125") + sum("line162", "T5013") + sum("line162", "T5013A"));
}
void FormT1::line135_cal() {
    setResult(sum("line135", "T2124") + sum("line135", "T2125") + sum("box24", "T3") + sum("box35", "T5013") +
              sum("box35", "T5013A") - sum("line135", "T5003"));
}
void FormT1::line164_cal() {
    setResult(sum("line8299", "T2032") + sum("line164", "T2125") + sum("line164", "T5013") + sum("line164", "T5013A"));
}
void FormT1::line137_cal() {
    setResult(sum("line137", "T2032") + sum("line137", "T2125") + sum("box37", "T5013") + sum("box37", "T5013A"));
}
void FormT1::line166_cal() {
    setResult(sum("line166", "T2124") + sum("line166", "T2125") + sum("line166", "T5013") + sum("line166", "T5013A"));
}
void FormT1::line139_cal() {
    setResult(sum("line139", "T2124") + sum("line139", "T2125") + sum("box39", "T5013") + sum("box39", "T5013A"));
}
// Lines 168 and 141: a statement A is read from its one copy, statements B are summed.
void FormT1::line168_cal() {
    setResult(val("line9959", "T1163") + sum("line9959", "T1164") + val("line9959", "T1273") +
              sum("line9959", "T1274") + sum("line9659", "T2042") + sum("line168", "T5013") +
              sum("line168", "T5013A"));
}
void FormT1::line141_cal() {
    setResult(val("line141", "T1163") + sum("line141", "T1164") + val("line141", "T1273") + sum("line141", "T1274") +
              sum("line141", "T2042") + sum("box20", "T5013") + sum("box20", "T5013A") + sum("box41", "T5013") +
              sum("box41", "T5013A") - sum("line141", "T5003"));
}
void FormT1::line170_cal() { setResult(sum("line8299", "T2121") + sum("line170", "T5013") + sum("line170", "T5013A")); }
void FormT1::line143_cal() {
    setResult(sum("line143", "T2121") + sum("box21", "T5013") + sum("box21", "T5013A") + sum("box43", "T5013") +
              sum("box43", "T5013A") - sum("line143", "T5003"));
}
void FormT1::line144_cal() { setResult(sum("box10", "T5007")); }

// Line 145: the spouse with the higher net income reports the social assistance of both.
void FormT1::line145_cal() {
    // Compares this return's net income with the spouse's. With own assistance of 5,000 and
    // line145_1 at 3,000, a higher income here gives 8,000, a lower one gives 0, and equal incomes
    // give 5,000, so that each spouse reports their own. The APPENDIX amount is added in all three
    // cases.
    double a = val("line236_1");
    double b = val("spouse_net_income_1", "ID");
    double p = 0;
    if (a == b)
        p = val("line145_2");
    else if (a > b)
        p = val("line145_2") + val("line145_1");
    setResult(p + val("line145_1", "APPENDIX"));
}
void FormT1::line146_cal() {
    // The supplement slip counts only from 60 on. As age60 treats a missing year of birth as too
    // young, the line stays nil until ID is filled in.
    if (age60())
        setResult(val("box21", "T4A(OAS)"));
    else
        setResult0(0);
}
void FormT1::line147_1_cal() { setResult(val("line144") + val("line145") + val("line146")); }
void FormT1::line147_cal() { setResult(val("line147_1")); }
void FormT1::line150_cal() { setResult(val("line150_0") + val("line147")); }

// --- Net and taxable income.

void FormT1::adjusted_line117_cal() { setResult(std::min(val("line117"), val("line236"))); }
void FormT1::line236_1_cal() { setResult(pos(val("line150_2") - val("line233_1") - val("line235"))); }
void FormT1::line150_1_cal() { setResult(val("line150")); }
void FormT1::line206_cal() {
    setResult(sum("box52", "T4") + sum("box34", "T4A") + val("line5123", "RC267") + val("line5123", "RC268") +
              val("line5123", "RC269"));
}
void FormT1::line207_cal() {
    setResult(val("line35", "RPP") + val("line5124", "RC267") + val("part1_line7", "RC268") +
              val("partB_line6", "RC269"));
}
void FormT1::line208_cal() { setResult(val("line208", "S7")); }
void FormT1::line210_cal() { setResult(val("lineE", "T1032")); }
void FormT1::line212_cal() { setResult(sum("box44", "T4") + val("line212_1", "APPENDIX")); }
void FormT1::line213_cal() { setResult(sum("box12", "RC62")); }
// Line 214: child care expenses; the lower-income claim when the spouse's net income is higher.
void FormT1::line214_cal() {
    bool couple = ticked("married", "ID") || ticked("common_law", "ID");
    // A person without a spouse takes line25, and so does one whose spouse's net income is equal
    // to or below line21_1. With 45,000 for the spouse against 30,000, line9 is used instead.
    if (couple && val("spouse_net_income", "ID") > val("line21_1", "T778"))
        setResult(sum("line9", "T778"));
    else
        setResult(sum("line25", "T778"));
}
void FormT1::line215_cal() { setResult(val("line11", "T929")); }
void FormT1::line228_cal() {
    setResult(val("line228_1", "APPENDIX") + sum("box56", "T5013") + sum("box56", "T5013A") +
              sum("line217", "T5003"));
}
void FormT1::line217_cal() { setResult(sum("lineD", "ABIL")); }
void FormT1::line219_cal() { setResult(sum("line20", "T1-M") + val("moving2", "CARRY")); }
void FormT1::line221_cal() {
    setResult(val("line221", "S4"));
    if (inBatch) return;
    double l221 = field("line221")->numValue;
    double l224 = field("line224")->numValue;
    double l232 = field("line232")->numValue;
    LocalTaxpayerScope own;
    capInput("T691", "line2", l221 + l232);
    capInput("T691", "line12", l221 + l224 + l232);
}
// Both cases read S8, but Quebec residents deduct the amount worked out for the Quebec plan.
void FormT1::line222_cal() { setResult(province("QC") ? val("line10_QC", "S8") : val("line11", "S8")); }
void FormT1::line223_cal() {
    if (province("QC"))
        setResult(val("line7", "S10"));
    else
        setResult0(0);
}
void FormT1::line224_cal() {
    setResult(val("partIII_line4", "T1229"));
    if (inBatch) return;
    double l224 = field("line224")->numValue;
    LocalTaxpayerScope own;
    capInput("T691", "line12", l224 + field("line221")->numValue + field("line232")->numValue);
}
void FormT1::line229_cal() {
    setResult(sum("box77", "T4") + sum("box36", "T4PS") + sum("line9368", "T777") + sum("line12", "TL2") +
              val("line229_1", "APPENDIX"));
}
void FormT1::line231_cal() { setResult(val("line231", "T1223")); }
void FormT1::line232_cal() {
    setResult(val("line6836", "T1206") + sum("line232", "T4RIF") + sum("line232", "T4RSP") + sum("box30", "T4E") +
              sum("box20", "T4A(OAS)") + sum("line232", "T5003") + sum("partV_line1", "T1229") +
              sum("line9", "T1043") + val("line11", "T746") + val("line232_5", "APPENDIX"));
    if (inBatch) return;
    double l232 = field("line232")->numValue;
    double l221 = field("line221")->numValue;
    LocalTaxpayerScope own;
    capInput("T691", "line2", l232 + l221);
    capInput("T691", "line12", l232 + l221 + field("line224")->numValue);
}
// Line 233: total deductions; line 223 counts for Quebec residents only.
void FormT1::line233_cal() {
    double x = 0;
    for (const char* f : {"line207", "line208", "line209", "line210", "line212", "line213", "line214", "line215",
                          "line217", "line219", "line220", "line221", "line222", "line224", "line229", "line231",
                          "line232"})
        x += val(f);
    if (province("QC")) x += val("line223");
    setResult(x);
}
void FormT1::line233_1_cal() { setResult(val("line233")); }
void FormT1::line234_cal() { setResult(pos(val("line150_1") - val("line233_1"))); }
void FormT1::line235_cal() { setResult(val("line235_line21", "WS")); }
void FormT1::line236_cal() { setResult(pos(val("line234") - val("line235"))); }
void FormT1::line244_cal() { setResult(std::min(val("line101"), sum("box43", "T4"))); }
void FormT1::line248_cal() { setResult(sum("box37", "T4")); }
void FormT1::line249_cal() {
    setResult(year::securityOptionsShare * val("line6521", "T1212") + sum("box39", "T4") + sum("box41", "T4") +
              val("line5570", "T691"));
}
void FormT1::line250_cal() { setResult(val("line147")); }
// Lines 251 and 252 take the claims of LOSS only down to a taxable income of
// nil after the deductions before them, in the order the loss table gives (a
// larger claim stays on LOSS as typed, and what is not taken stays for next
// year).
// Line 251: limited partnership losses of the slips, then of other years.
void FormT1::line251_cal() { setResult(calculatedLossLine("limit")); }
// Line 252: non-capital losses of other years; restricted farm losses apply up to
// farming income.
void FormT1::line252_cal() { setResult(calculatedLossLine("nonCapital")); }
// Line 253: net capital losses of other years, deducted only against the year's
// taxable capital gains (line 127), even below a taxable income of nil: that
// part is a non-capital loss of the year (T1A).
void FormT1::line253_cal() { setResult(calculatedLossLine("capital")); }
void FormT1::line254_cal() { setResult(val("line47", "T657")); }
void FormT1::line255_cal() { setResult(val("line21", "T2222")); }
void FormT1::line256_cal() {
    // Only a set share of the APPENDIX line115_1 amount is deducted, whereas the T4E and line256_4
    // amounts count in full.
    setResult(sum("box21", "T4E") + val("line256_4", "APPENDIX") + year::t1Line256Share * val("line115_1", "APPENDIX"));
}
void FormT1::line257_cal() {
    double x = 0;
    for (const char* f : {"line244", "line248", "line249", "line250", "line251", "line252", "line253", "line254",
                          "line255", "line256"})
        x += val(f);
    setResult(x);
}
void FormT1::line257_1_cal() { setResult(val("line257")); }
void FormT1::line260_cal() { setResult(pos(val("line236") - val("line257_1"))); }

// --- Taxes, credits, refund or balance owing.

// Refundable medical expense supplement: full-year residents of 18 or more with
// at least 2,919 of earned income.
void FormT1::line452_internal_cal() {
    double result = 0;
    int year = clampedInteger<int>(val("DOB_year", "ID"));
    if ((val("line215") != 0 || val("line332", "S1") != 0) && val("rate", "ID") == 1 && year <= currTaxYear - 18) {
        // Employment and business earnings are each floored at nil before being added, so a loss
        // in one does not wipe out the other. Employment of 3,000 with a business loss of 1,000
        // counts as 3,000 and meets the minimum of 2,919; adding them first would leave 2,000 and
        // fail.
        double a = pos(val("line101") + val("line104") - sum("box07", "T4A") - val("line207") - val("line212") -
                       val("line229") - val("line231"));
        double b = pos(val("line135") + val("line137") + val("line139") + val("line141") + val("line143"));
        // The minimum only opens the claim; the amount itself comes from the worksheet. Earnings
        // exactly at the minimum qualify.
        if (a + b >= year::medicalSupplementEarnedIncome) result = val("line452_line16", "WS");
    }
    if (result == 0)
        setResult0(0);
    else
        setResult(result);
}
void FormT1::spouse_pension_tax_cal() { setResult(val("line6805", "T1032")); }
void FormT1::line420_cal() { setResult(val("line420", "S1")); }
void FormT1::line421_cal() {
    // Nil for Quebec residents, whose self-employed pension contributions are not collected
    // through the federal return.
    if (province("QC"))
        setResult0(0);
    else
        setResult(val("line10", "S8"));
}
void FormT1::line422_cal() { setResult(val("line235")); }
void FormT1::line428_QC_cal() { setResult(val("line33", "T1206")); }
// Takes the T1206 result whatever the province, just as line428_QC does. The two fields therefore
// hold the same tax, and line435_cal adds one of them and not both.
void FormT1::line428_cal() { setResult(val("line33", "T1206")); }
// Line 432: Yukon First Nations tax, for a resident of Yukon only (as line 441).
void FormT1::line432_cal() {
    if (province("YT"))
        setResult(val("line9", "YT432"));
    else
        setResult0(0);
}
// Line 435: total payable.
void FormT1::line435_cal() {
    double x = val("line420") + val("line421") + val("line422");
    x += province("QC") ? val("line428_QC") : val("line428");
    if (province("YT")) x += val("line432");
    setResult(x);
}
// Line 437 for Quebec residents; line 438 is kept at 45 % of it at most.
void FormT1::line437_QC_cal() {
    setResult(taxDeducted());
    if (inBatch) return;
    double limit = year::t1Line438QcShare * field("line437_QC")->numValue;
    FieldData* l438 = field("line438_QC");
    if (l438->numValue > limit) l438->setFieldValue(formatF(limit));
}
void FormT1::line439_1_QC_cal() { setResult(pos(val("line437_QC") - val("line438_QC"))); }
void FormT1::line439_QC_cal() { setResult(val("line439_1_QC")); }
// Quebec abatement: 16.5 % of basic federal tax (the minimum tax when it applies).
void FormT1::line440_QC_cal() {
    // A non-zero line95 on T691 means the minimum tax applies, and its line102 becomes the base.
    // Otherwise the larger of the two basic tax amounts is used: 10,000 against 9,500 gives 1,650
    // at 16.5 %.
    double b = val("line95", "T691") != 0 ? val("line102", "T691")
                                          : std::max(val("line12", "T1206"), val("line429", "S1"));
    setResult(year::quebecAbatementRate * b);
}
void FormT1::line450_QC_cal() { setResult(val("line21", "S10")); }
void FormT1::lineB_QC_cal() { setResult(val("line376", "S1")); }
// Only the part of the premium overpayment above the S1 amount is credited: 350 less 300 leaves
// 50.
void FormT1::line451_1_QC_cal() { setResult(pos(val("line450_QC") - val("lineB_QC"))); }
void FormT1::line451_QC_cal() { setResult(val("line451_1_QC")); }
void FormT1::line452_QC_cal() { setResult(val("line452_internal")); }
void FormT1::line454_QC_cal() { setResult(val("lineK", "T2038(IND)")); }
void FormT1::line456_QC_cal() { setResult(sum("box38", "T3")); }
void FormT1::line457_QC_cal() { setResult(sum("line13", "GST370")); }
void FormT1::line437_cal() {
    double x = taxDeducted() + sum("boxE", "RL-1");
    // Adds the tax boxes of the employment insurance and old age security slips that taxDeducted
    // does not cover, for residents outside Quebec.
    if (!province("QC")) x += sum("box23", "T4E") + sum("box23", "T4A(OAS)");
    setResult(x);
}
void FormT1::line441_cal() {
    if (province("YT"))
        setResult(val("line3", "YT432"));
    else
        setResult0(0);
}
void FormT1::line448_cal() {
    if (province("QC"))
        setResult0(0);
    else if (val("QC_qualifier", "Sfield") == 1)
        setResult(val("part1_line14", "T2204"));
    else
        setResult(val("part1_line6", "T2204"));
}
void FormT1::line450_cal() {
    if (province("QC")) {
        setResult(val("line21", "S10"));
        return;
    }
    double x = val("part2_line8", "T2204");
    // A small overpayment is not refunded: the amount must exceed the minimum, and one exactly
    // equal to it gives nil. The Quebec branch above returns before this test.
    if (x > year::overpaymentMinimum)
        setResult(x);
    else
        setResult0(0);
}
void FormT1::line452_cal() { setResult(val("line452_internal")); }
void FormT1::line453_cal() { setResult(val("line42", "S6")); }
void FormT1::line454_cal() { setResult(val("lineK", "T2038(IND)")); }
void FormT1::line456_cal() { setResult(sum("box38", "T3")); }
void FormT1::line457_cal() { setResult(sum("line13", "GST370")); }
void FormT1::line479_cal() {
    for (auto& c : creditLines) {
        // Reads the credit of the province currently in effect and stops there. If no entry
        // matches, the loop ends and the line is set to nil.
        if (currProvince == c.province) {
            setResult(val(c.field, c.form));
            return;
        }
    }
    setResult0(0);
}
// Line 482: total credits; Quebec residents take the Quebec variant.
void FormT1::line482_cal() {
    double x = 0;
    if (province("QC")) {
        for (const char* f : {"line439_QC", "line440_QC", "line451_QC", "line452_QC", "line453", "line454_QC",
                              "line456_QC", "line457_QC", "line476_QC"})
            x += val(f);
    } else {
        for (const char* f : {"line437", "line441", "line448", "line450", "line452", "line453", "line454", "line456",
                              "line457", "line476", "line479"})
            x += val(f);
    }
    setResult(x);
}
void FormT1::line482_1_cal() { setResult(val("line482")); }
// Negative for a refund, positive for a balance owing.
void FormT1::line484_485_cal() { setResult(val("line435") - val("line482_1")); }
void FormT1::line484_cal() {
    double x = val("line484_485");
    if (x < 0)
        setResult(-x);
    else
        setResult0(0);
}
void FormT1::line485_cal() {
    double x = val("line484_485");
    if (x > 0)
        setResult(x);
    else
        setResult0(0);
}
void FormT1::ON_fund1_cal() {
    if (province("ON"))
        setResult(val("line484"));
    else
        setResult0(0);
}
void FormT1::line466_cal() { setResult(pos(val("ON_fund1") - val("line465"))); }

}  // namespace qm
