/*
 * Answers the numbered codes of the tax filing, most of them from amounts worked out on the other
 * forms. A map ties each code to a field of a named form, to a line of a provincial form, or to a
 * text accessor of this class where a rule decides the answer. Six values are stored as fields of
 * the sheet and recalculated through links when their sources change; accessors read them back
 * with own(). The qualifier for a person under both pension plans must be settled before the two
 * earnings fields and the overpayment rule that read it.
 */
#include "forms/federal/FormSfield.h"

#include <algorithm>

#include "forms/FormHelpers.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "forms/federal/LossClaims.h"
#include "model/Taxpayer.h"
#include "platform/Foundation.h"
#include "platform/Rounding.h"

namespace qm {

namespace {

// The twelve provincial and territorial tax forms, and their tuition schedules.
constexpr const char* kAll428 = "AB428,BC428,MB428,NB428,NL428,NS428,NT428,NU428,ON428,PE428,SK428,YT428";
// This list and the one above are pasted unchanged into map entries, so the names need the exact
// spelling of the form types and no space after a comma.
constexpr const char* kAllS11 =
    "AB(S11),BC(S11),MB(S11),NB(S11),NL(S11),NS(S11),NT(S11),NU(S11),ON(S11),PE(S11),SK(S11),YT(S11)";

// T1 lines 135 to 143: net business, professional, commission, farming and fishing income.
constexpr const char* kSelfEmploymentLines[] = {"line135", "line137", "line139", "line141", "line143"};

using year::eiMaximumEarnings;

}  // namespace

void FormSfields::init() {
    FormBase::init();
    add_formData();
}

// Only values with a _cal method get a field here. The other codes need none, because the map
// reads them from another form or an accessor works them out when asked.
void FormSfield::add_fields() {
    FormDataSFD::add_fields();
    pageNum = 1;
    new_field("spouse_line5344_1", fieldTypeMoney, subTypeNone, 2);
    new_field("spouse_line5344", fieldTypeMoney, subTypeNone, 2);
    new_field("line5344", fieldTypeMoney, subTypeNone, 2);
    new_field("QC_qualifier", fieldTypeNumber, subTypeNone, 0);
    new_field("line5548", fieldTypeMoney, subTypeNone, 2);
    new_field("line5549", fieldTypeMoney, subTypeNone, 2);
}

// Each calculated field is linked to the fields its _cal method reads. When a _cal method gains a
// new input, add its link here too, or the stored value can go stale when that input changes.
void FormSfields::add_cal_srcs() {
    FormBase& t = *this;
    // Both pension totals share these sources because pensionTotal reads the same T2205 and
    // worksheet lines for either one; only the slip field differs, and it is linked separately.
    const std::initializer_list<std::string_view> pensionTriggers = {
        "T4RSP box18", "T4RSP box28", "T4RSP line129", "T2205 line9", "WS line314_line1", "WS line314_line5_1"};
    links(t, "spouse_line5344_1", {"T4RSP spouse_nonPensionAmount", "T4A spouse_nonPensionAmount"});
    links(t, "spouse_line5344_1", pensionTriggers);
    // Second step of a chain: a changed slip updates spouse_line5344_1, and that change then
    // updates the split part. The rate is linked as well, since it can change while the pension
    // amount stays the same.
    links(t, "spouse_line5344", {"spouse_line5344_1", "T1032 split_rate"});
    links(t, "line5344", {"T4RSP nonPensionAmount", "T4A nonPensionAmount"});
    links(t, "line5344", pensionTriggers);
    // The province is a source because the self-employment branches of the rule swap between
    // Quebec and elsewhere. The T1 lines are the ones in kSelfEmploymentLines and must stay in
    // step with that array.
    links(t, "QC_qualifier", {"ID DOB_year", "T4A(P) box14", "T4 box16", "T4 box17", "ID dec31_province_internal",
                              "T1 line135", "T1 line137", "T1 line139", "T1 line141", "T1 line143"});
    // The qualifier comes first in the chain: when it turns to 0, the earnings must drop to 0 even
    // if no T4 amount has changed.
    links(t, "line5548", {"QC_qualifier", "T4 line5548", "S8 CPPContributionLimit"});
    links(t, "line5549", {"QC_qualifier", "T4 line5549", "S8 CPPContributionLimit"});
}

// A name such as line5344, line5548 or line5549 occurs twice, once with _cal for the stored field
// and once as the text accessor that gives the filed answer. The two can differ, as the accessor
// may apply a further rule. An accessor row added to the map for a code up to 5571 needs its
// QM_TEXT entry in this list.
QM_METHODS_BEGIN(FormSfield, FormDataSFD)
    QM_CAL(spouse_line5344_1_cal)
    QM_CAL(spouse_line5344_cal)
    QM_CAL(line5344_cal)
    QM_CAL(QC_qualifier_cal)
    QM_CAL(line5548_cal)
    QM_CAL(line5549_cal)
    QM_TEXT(line5026)
    QM_TEXT(line5027)
    QM_TEXT(line5028)
    QM_TEXT(line5029)
    QM_TEXT(line5030)
    QM_TEXT(line5031)
    QM_TEXT(line5032)
    QM_TEXT(line5033)
    QM_TEXT(line5034)
    QM_TEXT(line5122)
    QM_TEXT(line5123)
    QM_TEXT(line5230)
    QM_TEXT(line5308)
    QM_TEXT(line5321)
    QM_TEXT(line5330)
    QM_TEXT(line5335)
    QM_TEXT(line5344)
    QM_TEXT(line5345)
    QM_TEXT(line5347)
    QM_TEXT(line5349)
    QM_TEXT(line5350)
    QM_TEXT(line5351)
    QM_TEXT(line5354)
    QM_TEXT(line5363)
    QM_TEXT(line5365)
    QM_TEXT(line5367)
    QM_TEXT(line5378)
    QM_TEXT(line5478)
    QM_TEXT(line5479)
    QM_TEXT(line5480)
    QM_TEXT(line5492)
    QM_TEXT(line5495)
    QM_TEXT(line5496)
    QM_TEXT(line5508)
    QM_TEXT(line5511)
    QM_TEXT(line5522)
    QM_TEXT(line5527)
    QM_TEXT(line5529)
    QM_TEXT(line5530)
    QM_TEXT(line5532)
    QM_TEXT(line5537)
    QM_TEXT(line5538)
    QM_TEXT(line5548)
    QM_TEXT(line5549)
    QM_TEXT(line5554)
    QM_TEXT(line5555)
    QM_TEXT(line5566)
    QM_TEXT(line5569)
    QM_TEXT(line5570)
    QM_TEXT(line5571)
    addUpperAccessors(t);
QM_METHODS_END

// ---- The map

void FormSfield::accessorRows(const char* type, std::initializer_list<const char*> codes) {
    // Builds the accessor's name from the code: 5026 becomes $line5026. The method must therefore
    // be called line followed by the code.
    for (const char* code : codes) add_netfile_field(code, type, format("$line%@", code));
}

void FormSfield::fieldRows(const char* type, const char* form, std::initializer_list<const char*> codes) {
    // Builds a field and form pair: code 5118 with RC269 becomes (line5118,RC269). This works only
    // where the form's field is named after the code; other names are written out with
    // add_netfile_field.
    for (const char* code : codes) add_netfile_field(code, type, format("(line%@,%@)", code, form));
}

void FormSfield::provinceRows(const char* type, const char* forms, std::initializer_list<const char*> codes) {
    // Puts the word province between the line and the form list: 5823 becomes
    // (line5823,province,NS428,NU428,PE428). One entry can so cover a line that several provinces'
    // forms carry under the same number.
    for (const char* code : codes) add_netfile_field(code, type, format("(line%@,province,%@)", code, forms));
}

// A code goes to fieldRows or provinceRows when its answer is simply a form's line, and to
// accessorRows when it needs a sum, a condition or an indicator. Calls are split wherever the type
// text, the form or the kind of source changes.
void FormSfield::add_netfile_fields() {
    FormDataSFD::add_netfile_fields();
    accessorRows("$/C", {"5026", "5027", "5028"});
    accessorRows("N", {"5029", "5030"});
    accessorRows("$/C", {"5031", "5032", "5033", "5034"});
    // Written out in full because the T929 field is called line8_1, not line5117, so the helpers
    // would build the wrong name. The same holds for 5337, 5353, 5359, 5536 and 9913.
    add_netfile_field("5117", "N", "(line8_1,T929)");
    fieldRows("$", "RC269", {"5118", "5119", "5120", "5121"});
    // 5122 and 5123 need accessors because they add amounts of several RC forms, while their
    // neighbours 5118 to 5121, 5124 and 5125 each come from one form.
    accessorRows("$", {"5122", "5123"});
    fieldRows("$", "RC267", {"5124"});
    fieldRows("$", "RC268", {"5125"});
    accessorRows("$", {"5230"});
    accessorRows("$/C", {"5308", "5321"});
    accessorRows("N", {"5330"});
    accessorRows("$", {"5335"});
    add_netfile_field("5337", "$", "(line232_2,APPENDIX)");
    accessorRows("$", {"5344", "5345", "5347"});
    accessorRows("$/C", {"5349"});
    accessorRows("$", {"5350", "5351"});
    add_netfile_field("5353", "$", "(limit_amount8687,LOSS)");
    accessorRows("$", {"5354"});
    add_netfile_field("5359", "$", "(line232_1,APPENDIX)");
    accessorRows("$", {"5363", "5365", "5367", "5378", "5478", "5479", "5480"});
    accessorRows("$", {"5492", "5495", "5496"});
    fieldRows("$", "APPENDIX", {"5507"});
    accessorRows("$", {"5508", "5511"});
    accessorRows("N", {"5522", "5527", "5529"});
    accessorRows("$", {"5530", "5532"});
    add_netfile_field("5536", "$", "(line232_23,APPENDIX)");
    accessorRows("$", {"5537", "5538", "5548", "5549", "5554"});
    accessorRows("N", {"5555"});
    accessorRows("$", {"5566", "5569", "5570", "5571"});
    // Provincial and territorial tax forms.
    provinceRows("$", kAll428, {"5804", "5808", "5812", "5816", "5820"});
    // Where a line exists on one province's form only, the list holds that single form, still in
    // the province layout.
    provinceRows("$", "SK428", {"5821", "5822"});
    provinceRows("$", "NS428,NU428,PE428", {"5823"});
    provinceRows("$/C", kAll428, {"5824"});
    provinceRows("$", "YT428", {"5825"});
    provinceRows("$/C", kAll428, {"5828", "5832"});
    provinceRows("$", "AB428,BC428,MB428,NL428,ON428,YT428", {"5833"});
    provinceRows("$", "YT428", {"5834", "5835"});
    provinceRows("$", kAll428, {"5836"});
    provinceRows("$", "MB428,YT428", {"5838"});
    provinceRows("$", kAll428, {"5840", "5844", "5848"});
    provinceRows("$", "NS428", {"5849"});
    provinceRows("$", "PE428", {"5850"});
    provinceRows("$", kAll428, {"5852", "5856", "5860", "5864", "5868", "5872", "5876"});
    provinceRows("$", "SK428", {"5879"});
    provinceRows("$", kAll428, {"5880", "5884"});
    provinceRows("$", "AB428", {"5895"});
    provinceRows("$", kAll428, {"5896"});
    // The provincial spouse schedules and tuition schedules.
    accessorRows("$", {"5900", "5901", "5902", "5903", "5904", "5905", "5907", "5909", "5912"});
    // The tuition lines use the list of S11 schedules instead of the 428 forms.
    provinceRows("$", kAllS11, {"5914", "5916", "5918", "5920"});
    // Saskatchewan, Alberta and British Columbia.
    provinceRows("N", "SK479", {"5970"});
    provinceRows("$", "SK479", {"5971", "5972"});
    provinceRows("N", "SK479", {"5973"});
    provinceRows("$", "SK479", {"5974", "5975"});
    provinceRows("N", "SK479", {"5976"});
    provinceRows("$", "SK479", {"5977", "5978"});
    provinceRows("$/C", "SK479", {"5979", "5980"});
    provinceRows("$", "AB428", {"6003", "6004"});
    provinceRows("$/C", "AB428", {"6006"});
    // The two 479 forms share these line numbers, so one entry serves both provinces. Adding a
    // province means extending the list, not adding a second row for the same code.
    provinceRows("$", "BC479,ON479", {"6033", "6035"});
    provinceRows("$", "BC428", {"6040"});
    provinceRows("$/C", "BC428", {"6045", "6047"});
    provinceRows("$/C", "BC479", {"6049", "6050", "6051"});
    provinceRows("$", "BC479", {"6053"});
    accessorRows("$", {"6054"});
    provinceRows("$", "BC479", {"6055"});
    provinceRows("$/C", "BC479", {"6056"});
    // Manitoba.
    provinceRows("$", "MB428", {"6070", "6071"});
    provinceRows("N", "MB428", {"6072", "6074", "6076"});
    provinceRows("$/C", "MB428", {"6080", "6083"});
    accessorRows("N", {"6084"});
    provinceRows("$/C", "MB428", {"6085", "6086"});
    accessorRows("$", {"6087"});
    accessorRows("N", {"6088", "6089"});
    provinceRows("$", "MB479", {"6090"});
    provinceRows("$/C", "MB428", {"6092"});
    accessorRows("$/C", {"6093"});
    provinceRows("N", "MB479", {"6095"});
    accessorRows("N", {"6097"});
    provinceRows("N", "MB479,NS428,ON479,PE428", {"6099"});
    provinceRows("$", "MB479", {"6105"});
    provinceRows("$", "MB479,ON479", {"6110"});
    accessorRows("$", {"6112"});
    accessorRows("N", {"6113"});
    accessorRows("$", {"6114"});
    provinceRows("$", "ON479", {"6115"});
    provinceRows("$", "MB479,ON479", {"6116"});
    provinceRows("$/C", "ON479", {"6117"});
    provinceRows("$", "MB479", {"6120", "6122", "6124"});
    provinceRows("$/C", "MB479", {"6125"});
    provinceRows("$", "MB479", {"6126"});
    // T4164 is a fixed form and not one chosen by province, hence fieldRows among the Manitoba
    // rows.
    fieldRows("$/C", "T4164", {"6127", "6128", "6129"});
    accessorRows("N", {"6130"});
    provinceRows("$/C", "MB479", {"6131"});
    accessorRows("$", {"6132", "6133"});
    accessorRows("$/C", {"6134"});
    provinceRows("$/C", "MB479", {"6138", "6139"});
    provinceRows("$", "MB428", {"6140"});
    fieldRows("$", "T4164", {"6141", "6142", "6144"});
    provinceRows("$/C", "MB479", {"6143"});
    provinceRows("$", "MB428", {"6147"});
    // New Brunswick, Newfoundland and Labrador, Nova Scotia and the territories.
    provinceRows("$", kAll428, {"6150"});
    provinceRows("$/C", kAll428, {"6151", "6152", "6153", "6154"});
    provinceRows("$", "NB428", {"6155"});
    provinceRows("$/C", "NB428", {"6156"});
    provinceRows("$", "NB428", {"6157", "6158", "6159"});
    provinceRows("$/C", "NB428", {"6167"});
    accessorRows("$/C", {"6169", "6170", "6171", "6172"});
    accessorRows("$", {"6174"});
    provinceRows("$", "NL428", {"6175"});
    provinceRows("$/C", "NL428", {"6176"});
    accessorRows("$/C", {"6177", "6178", "6179", "6180", "6183", "6184", "6185"});
    provinceRows("$/C", "NL428", {"6186"});
    provinceRows("$", "NL428", {"6187", "6188", "6189"});
    provinceRows("$", "NS428", {"6195", "6197", "6199", "6210"});
    fieldRows("$/C", "T1285", {"6220", "6225", "6226", "6227"});
    provinceRows("$", "NS428", {"6228"});
    provinceRows("$", "NU428", {"6229"});
    provinceRows("$/C", "NS428", {"6238"});
    provinceRows("$", "NT479", {"6247"});
    accessorRows("$", {"6248"});
    provinceRows("$", "NT479", {"6249", "6250", "6251"});
    provinceRows("$", "NT428", {"6255"});
    // Ontario and Prince Edward Island.
    accessorRows("N", {"6269"});
    provinceRows("$", "ON479", {"6266"});
    provinceRows("$/C", "ON428", {"6275", "6276"});
    provinceRows("$", "ON479", {"6310"});
    provinceRows("$/C", "ON479", {"6320", "6322"});
    provinceRows("N", "ON479", {"6324", "6325"});
    accessorRows("N", {"6326", "6327"});
    provinceRows("$", "PE428", {"6338", "6339", "6340", "6341"});
    provinceRows("$/C", "PE428", {"6342"});
    accessorRows("$", {"6343", "6344", "6345", "6346"});
    accessorRows("$/C", {"6347", "6348", "6349"});
    provinceRows("$/C", "YT479", {"6352", "6353", "6354"});
    provinceRows("$/C", "SK428", {"6355", "6356", "6357", "6360", "6361", "6362", "6363"});
    provinceRows("$", "SK428", {"6368"});
    provinceRows("N", "SK428", {"6370"});
    provinceRows("N", "NU428", {"6371"});
    provinceRows("N", "NS428,PE428", {"6372"});
    provinceRows("$/C", "SK428", {"6374"});
    accessorRows("$", {"6378"});
    provinceRows("$", "NS428", {"6379"});
    provinceRows("$/C", "YT479", {"6380", "6381", "6382", "6383"});
    provinceRows("$", "YT428", {"6384"});
    provinceRows("$", "YT479", {"6385"});
    provinceRows("$/C", "YT479", {"6386", "6387", "6389"});
    provinceRows("$/C", "NU479", {"6390"});
    provinceRows("$", "NU479", {"6391"});
    provinceRows("$/C", "NU479", {"6394", "6399"});
    // Federal forms.
    fieldRows("$", "GST370", {"6485", "6486", "6487"});
    fieldRows("$/C", "RC71", {"6505", "6507"});
    accessorRows("N", {"6509"});
    fieldRows("$", "T1212", {"6520"});
    accessorRows("$", {"6521"});
    fieldRows("$", "T1212", {"6522"});
    // The T1A codes run in groups with gaps between them, so they are listed one by one and not as
    // a range.
    fieldRows("$", "T1A", {"6625", "6626", "6627", "6630", "6631", "6632", "6636", "6637", "6638", "6642", "6643",
                           "6644", "6648", "6649", "6650"});
    fieldRows("$", "T2017", {"6680", "6681", "6684", "6685", "6687", "6688", "6691", "6692", "6696", "6699", "6703",
                             "6704", "6706", "6708", "6709"});
    fieldRows("$", "T2038(IND)", {"6710", "6711", "6712", "6713", "6714", "6715", "6716", "6717", "6718", "6719"});
    fieldRows("$/C", "T2038(IND)", {"6720", "6721", "6722"});
    fieldRows("$", "T2038(IND)", {"6730"});
    fieldRows("$", "T2222", {"6749", "6752", "6754", "6756", "6757", "6759"});
    fieldRows("$", "T5004", {"6765"});
    accessorRows("$", {"6782", "6783", "6784", "6786"});
    fieldRows("$", "T691", {"6787", "6788", "6789"});
    accessorRows("$", {"6791", "6795", "6796", "6798", "6801", "6802"});
    accessorRows("N", {"6803"});
    accessorRows("$/C", {"6804", "6805"});
    accessorRows("$", {"6808", "6810", "6811"});
    fieldRows("$", "T1170", {"6822", "6823", "6824", "6825"});
    fieldRows("$", "T1172", {"6827", "6828"});
    accessorRows("$", {"6834", "6835", "6836", "6837", "6838"});
    accessorRows("$/C", {"6846", "6847", "6848", "6849", "6880"});
    // 6881 is the one code between 6880 and 6885 read straight from a form; the codes around it go
    // through accessors.
    provinceRows("$/C", "BC428", {"6881"});
    accessorRows("$/C", {"6882", "6883", "6884", "6885"});
    // Indicators and detail amounts.
    accessorRows("N", {"8001"});
    accessorRows("$", {"9900", "9901"});
    accessorRows("N", {"9902"});
    accessorRows("$", {"9903"});
    accessorRows("N", {"9904", "9905", "9906"});
    fieldRows("$", "APPENDIX", {"9907"});
    accessorRows("$", {"9908", "9909", "9910", "9911", "9912"});
    // The Schedule 4 field has a descriptive name without a number, so the pair is spelled out.
    add_netfile_field("9913", "$", "(interest_expenses,S4)");
    accessorRows("N", {"9914", "9915"});
    fieldRows("$", "APPENDIX", {"9916"});
    accessorRows("N", {"9917", "9918"});
    accessorRows("$", {"9919"});
    accessorRows("N", {"9921", "9922"});
    accessorRows("$", {"9971", "9972"});
}

// ---- The sheet's own fields

// The pension amounts of the slips' field, T2205 line 9 and the lesser of the
// worksheet's two pension lines, all of this sheet's return.
double FormSfield::pensionTotal(const char* slipField) {
    // Only the lesser of the two worksheet lines counts, while the slip and T2205 amounts are
    // added in full. With 1,000 on T4RSP slips, 500 on T4A slips, 200 on T2205 and worksheet lines
    // of 3,000 and 2,400, the total is 1,000 + 500 + 200 + 2,400 = 4,100.
    return sumOf("T4RSP", slipField) + sumOf("T4A", slipField) + sumOf("T2205", "line9") +
           std::min(val("line314_line1", "WS"), val("line314_line5_1", "WS"));
}

// Pension income that may be split, on the amounts the spouse's slips report.
void FormSfield::spouse_line5344_1_cal() { setResultText(formatFixed(pensionTotal("spouse_nonPensionAmount"), 2)); }

// The part split to the spouse: the amount above times the election's split rate.
void FormSfield::spouse_line5344_cal() {
    // The rate is a fraction, not a percentage: 8,000 at 0.25 gives 2,000.00. The product is
    // rounded to cents before it is formatted, so the text does not depend on how the formatter
    // treats further decimals.
    setResultText(formatFixed(roundComputed(val("spouse_line5344_1") * val("split_rate", "T1032"), 2), 2));
}

// Pension income that may be split, on the taxpayer's own slips.
void FormSfield::line5344_cal() { setResultText(formatFixed(pensionTotal("nonPensionAmount"), 2)); }

// Under both the CPP and the QPP: 70 or older in the year or drawing a CPP or
// QPP retirement pension, with contributions or self-employment earnings under both plans.
void FormSfield::QC_qualifier_cal() {
    // Compares years only, so the whole year in which the person turns 70 counts: for tax year
    // 2009 a birth year of 1939 passes and 1940 does not. Any non-zero box 14 on the T4A(P) slips
    // passes at any age.
    const bool age = val("DOB_year", "ID") <= currTaxYear - 70 || sumOf("T4A(P)", "box14") != 0;
    const double cpp = sumOf("T4", "box16");
    const double qpp = sumOf("T4", "box17");
    double selfEmployed = 0;
    // The lines are added with their signs, so a loss offsets income: 5,000 of business income and
    // a 6,000 farming loss give -1,000, which fails the tests for more than 0 below.
    for (const char* line : kSelfEmploymentLines) selfEmployed += val(line, "T1");
    // Either both contributions appear on the slips, or the slips show the plan of the other side
    // while self-employment falls under the plan of the province of residence. Outside Quebec that
    // means QPP on a slip plus self-employment earnings; in Quebec it means CPP on a slip plus
    // such earnings.
    const bool plans = (cpp != 0 && qpp != 0) || (!province("QC") && qpp != 0 && selfEmployed > 0) ||
                       (province("QC") && cpp != 0 && selfEmployed > 0);
    // Stored as 1 or 0, and the readers compare with exactly 1. The age or pension test and the
    // plans test must both hold.
    setResult0(age && plans ? 1 : 0);
}

// Pensionable earnings of the slips' line for a person under both plans, at
// most the year's maximum; 0 otherwise.
void FormSfield::bothPlansEarnings(const char* slipLine) {
    // The cap applies to each of the two lines by itself, not to their sum. If the limit were
    // 40,000, slips of 45,000 would give 40,000 on that line whatever the other line holds.
    const bool bothPlans = val("QC_qualifier") == 1;
    setResult0(bothPlans ? std::min(sumOf("T4", slipLine), val("CPPContributionLimit", "S8")) : 0);
}

// Pensionable earnings of the slips of an employment in Quebec.
void FormSfield::line5548_cal() { bothPlansEarnings("line5548"); }

// Pensionable earnings of the slips of an employment outside Quebec.
void FormSfield::line5549_cal() { bothPlansEarnings("line5549"); }

// ---- What the accessors read and answer

double FormSfield::currentSumOf(std::string_view form, std::string_view field) { return getFieldSumValue(field, form); }
// Tests for text, not for a value: any non-empty content counts as ticked.
bool FormSfield::tickedOn(std::string_view form, std::string_view field) {
    return !getFieldValue(field, form).isEmptyText();
}
double FormSfield::filledOn(std::string_view form, std::string_view field) { return getFieldCountValue(field, form); }
double FormSfield::largestOn(std::string_view form, std::string_view field) { return getFieldMaxValue(field, form); }
// Reads a stored field of this sheet and gives 0 for a name that does not exist, so a misspelt
// name shows up as a zero amount and not as an error.
double FormSfield::own(std::string_view name) const {
    const FieldData* f = field(name);
    return f ? f->numValue : 0;
}
bool FormSfield::resident(std::string_view code) { return currProvince == code; }
// Uses the status on the ID form. Changes during the year are kept in the APPENDIX ticks, which
// line5522 and line5529 compare with this result.
bool FormSfield::inCouple() { return tickedOn("ID", "married") || tickedOn("ID", "common_law"); }
std::string FormSfield::amount(double x) { return filingAmount(x); }
// The answer for a code that does not apply is a plain zero, the same text that whole(0) gives.
// Rules may therefore end in either one.
std::string FormSfield::notFiled() { return formatF0(0); }
std::string FormSfield::whole(double x) { return formatF0(x); }

// The caller has already read the amount when this runs; the province decides only whether it is
// reported. An amount left on the Quebec appendix lines gives zero once the person lives
// elsewhere.
std::string FormSfield::provinceAmount(std::string_view code, double x) {
    return resident(code) ? amount(x) : notFiled();
}

std::string FormSfield::coupleAmount(const char* field) {
    // A person who is single now still reports the amount when line5522 finds a change of status
    // that matters. That accessor returns text, so it is turned back into a number for the test.
    if (inCouple() || doubleValue(line5522()) != 0) return amount(amountOf("APPENDIX", field));
    return notFiled();
}

std::string FormSfield::bothPlansAmount(const char* field) {
    // Someone under both plans whose earnings on this line are 0 answers 1, which sets that case
    // apart from a person the code does not apply to, who answers 0.
    if (own("QC_qualifier") != 1) return notFiled();
    return own(field) != 0 ? amount(own(field)) : whole(1);
}

std::string FormSfield::minimumTaxAmount(const char* field) {
    return amountOf("T1", "line249") != 0 ? amount(amountOf("T691", field)) : notFiled();
}

// ---- Rule accessors, codes 5026 to 5571

// Schedule 1 line 312 or T1 line 450: EI premiums are claimed or overpaid.
bool FormSfield::eiClaimed() const { return amountOf("S1", "line312") != 0 || amountOf("T1", "line450") != 0; }

// EI premium overpayment refunded: the lesser of T2204 part 2 lines 2 and 6, outside Quebec with box 55 premiums.
std::string FormSfield::line5026() {
    if (eiClaimed() && !resident("QC") && currentSumOf("T4", "box55") != 0)
        return amount(std::min(amountOf("T2204", "part2_line2"), amountOf("T2204", "part2_line6")));
    return notFiled();
}

// Provincial parental insurance premiums of the T4 slips (box 55), outside Quebec.
std::string FormSfield::line5027() {
    if (resident("QC")) return notFiled();
    return eiClaimed() ? amount(sumOf("T4", "box55")) : notFiled();
    return notFiled();
}

// EI premiums of the T4 and T4F slips.
std::string FormSfield::line5028() {
    return eiClaimed() ? amount(sumOf("T4", "box18") + sumOf("T4F", "EIpremium")) : notFiled();
}

// Quebec resident with QPP on self-employment earnings and no CPP: indicator 2.
std::string FormSfield::line5029() {
    return resident("QC") && amountOf("S10", "line380") != 0 && amountOf("S10", "line377") == 0 ? whole(2)
                                                                                                : notFiled();
}

// An election to pay CPP contributions (CPT20 line 11) outside Quebec: indicator 5.
std::string FormSfield::line5030() {
    return !resident("QC") && amountOf("CPT20", "line11") != 0 ? whole(5) : notFiled();
}

// CPP contributions overpaid: T2204 part 1, in the column of a person under both plans or of the others.
std::string FormSfield::line5031() {
    // A Quebec resident goes on in every case; anyone else needs QPP contributions on a T4 slip.
    if (!resident("QC") && sumOf("T4", "box17") == 0) return notFiled();
    if (own("QC_qualifier") == 1)
        return amount(std::min(amountOf("T2204", "part1_line12"), amountOf("T2204", "part1_line13")));
    return amount(std::min(amountOf("T2204", "part1_line4"), amountOf("T2204", "part1_line5")));
}

// Quebec: Schedule 1 line 310.
std::string FormSfield::line5032() { return provinceAmount("QC", amountOf("S1", "line310")); }

// The T4 slips' totals of their lines 5033 and 5034.
std::string FormSfield::line5033() { return amount(sumOf("T4", "line5033")); }
std::string FormSfield::line5034() { return amount(sumOf("T4", "line5034")); }

// RC267 and RC269 line 5122.
std::string FormSfield::line5122() { return amount(amountOf("RC267", "line5122") + amountOf("RC269", "line5122")); }

// The RC267, RC268 and RC269 totals of line 5123; one when RC268 has a line 5125 only.
std::string FormSfield::line5123() {
    const double t = amountOf("RC267", "line5123") + amountOf("RC268", "line5123") + amountOf("RC269", "line5123");
    if (t != 0) return amount(t);
    return amountOf("RC268", "line5125") != 0 ? whole(1) : amount(0);
}

std::string FormSfield::line5230() { return coupleAmount("line5230"); }

// Logging tax and income of British Columbia and Quebec.
std::string FormSfield::line5308() { return provinceAmount("BC", amountOf("APPENDIX", "BCLoggingTax")); }
std::string FormSfield::line5321() { return provinceAmount("QC", amountOf("APPENDIX", "QCLoggingTax")); }

// Limited partnership indicator: 0 without T1 line 122; 2 when no partnership slip
// is in use or one of the slips' amounts is not 0; else 1.
std::string FormSfield::line5330() {
    if (amountOf("T1", "line122") == 0) return notFiled();
    const formlist& list = currentTaxpayer()->formList;
    bool slipUsed = false;
    // Stops at the first partnership slip in use. A slip that is in the list but not marked as
    // used does not count.
    for (int row = 0; row < list.iFormcount() && !slipUsed; ++row)
        slipUsed = (list.getForm(row) == "T5013" || list.getForm(row) == "T5013A") && list.getFormUsed(row);
    if (!slipUsed) return whole(2);
    // Checked before the amounts, so a filled box 03 decides the answer: with box 03 filled and
    // 100 in box 20 the result is 1, and without box 03 the same 100 gives 2.
    if (filledOn("T5013", "box03") + filledOn("T5013A", "box03") != 0) return whole(1);
    for (const char* box : {"box20", "box20_1", "box21", "box22", "box35", "box37", "box39", "box41", "box43"})
        if (currentSumOf("T5013", box) + currentSumOf("T5013A", box) != 0) return whole(2);
    return whole(1);
}

std::string FormSfield::line5335() { return provinceAmount("BC", amountOf("APPENDIX", "BCLoggingIncome")); }

// Pension income not split, with the RRSP annuity and RRIF amounts.
std::string FormSfield::line5344() {
    // own() reads the stored pension total, not this accessor of the same name. The factor leaves
    // what the spouse's part does not take: 8,000 at a rate of 0.25 keeps 6,000, and a rate of 0
    // keeps it all. The other amounts are added after the split, so the rate does not reduce them.
    return amount((1 - amountOf("T1032", "split_rate")) * own("line5344") + amountOf("APPENDIX", "line5344") +
                  sumOf("T4RSP", "box18") + sumOf("T4RSP", "line129"));
}

std::string FormSfield::line5345() {
    return amount(sumOf("T4", "line5345") + sumOf("T4A", "line5345") + sumOf("T4F", "line5345") +
                  sumOf("T4RIF", "line5345") + sumOf("APPENDIX", "line5345"));
}

std::string FormSfield::line5347() { return amount(sumOf("T4", "line5347") + amountOf("APPENDIX", "line5347")); }

// The RL-1 slips' lines, outside Quebec.
std::string FormSfield::line5349() { return resident("QC") ? notFiled() : amount(sumOf("RL-1", "line5349")); }
std::string FormSfield::line5350() { return resident("QC") ? notFiled() : amount(sumOf("RL-1", "line5350")); }

std::string FormSfield::line5351() {
    return amount(amountOf("T4A(OAS)", "box20") + amountOf("APPENDIX", "line232_11"));
}

// Partnership box 24 amounts, with limited partnership or rental income.
std::string FormSfield::line5354() {
    // Either T1 line opens the gate, and a negative amount does so as well, since the test is for
    // not 0.
    if (amountOf("T1", "line122") != 0 || amountOf("T1", "line126") != 0)
        return amount(sumOf("T5013", "box24") + sumOf("T5013A", "box24"));
    return notFiled();
}

std::string FormSfield::line5363() { return amount(sumOf("T4", "box71")); }

std::string FormSfield::line5365() {
    return amountOf("S3", "line176") != 0 ? amount(sumOf("T936", "line5365")) : notFiled();
}

std::string FormSfield::line5367() { return provinceAmount("QC", amountOf("APPENDIX", "QCLoggingIncome")); }

std::string FormSfield::line5378() { return amount(sumOf("T4E", "box18") + sumOf("APPENDIX", "line232_22")); }

// Insurable earnings, at most the year's maximum; one when a slip shows
// employment income and premiums but no insurable earnings.
std::string FormSfield::line5478() {
    const double earnings = sumOf("T4", "line5478");
    // Must come before the cap below, which would turn missing insurable earnings into a plain 0.
    // Without premiums in box 18 the earnings are taken as they stand, so employment that is not
    // insured reports 0.
    if (sumOf("T4", "box14") != 0 && earnings == 0 && sumOf("T4", "box18") > 0) return whole(1);
    return amount(std::min(earnings, eiMaximumEarnings));
}

std::string FormSfield::line5479() { return amount(sumOf("T4E", "box30") + amountOf("APPENDIX", "line232_21")); }

// Other insurable earnings, within what the T4 slips leave of the year's maximum.
std::string FormSfield::line5480() {
    const double other = sumOf("T4", "line5480") + sumOf("T4F", "line5480") + sumOf("APPENDIX", "line5480");
    const double earnings = sumOf("T4", "line5478");
    if (earnings + other < eiMaximumEarnings) return amount(other);
    return amount(earnings < eiMaximumEarnings ? eiMaximumEarnings - earnings : 0);
}

// Restricted farm losses: the farming statements and the programme statements.
std::string FormSfield::line5495() {
    return amount(sumOf("T2042", "line5495") + amountOf("T1163", "line5495") + sumOf("T1164", "line5495") +
                  amountOf("T1273", "line5495") + sumOf("T1274", "line5495"));
}

// Farming or fishing losses and restricted farm losses of other years: their
// parts of line 252 in whole dollars.
std::string FormSfield::line5492() { return amount(wholeDollars(line252Split().taken).farm); }
std::string FormSfield::line5496() { return amount(wholeDollars(line252Split().taken).restrictFarm); }

// RRSP contributions and repayments not deducted this year.
std::string FormSfield::line5508() { return amount(pos(sumOf("S7", "line246_1") - amountOf("S7", "line246"))); }
std::string FormSfield::line5511() { return amount(pos(sumOf("S7", "line262_1") - amountOf("S7", "line262"))); }

// A change of marital status that the credits claimed depend on.
std::string FormSfield::line5522() {
    // Without the tick for a change, none of the other status ticks are looked at, so leftover
    // ticks cannot set the indicator.
    const bool change = tickedOn("APPENDIX", "marriageChange");
    if (!change) return notFiled();
    const auto ticked = [](const char* f) { return tickedOn("APPENDIX", f); };
    const bool becameCouple = ticked("marriedThisYear") || ticked("commonLawThisYear");
    // Taken from the ID form as the status now, unlike widowedThisYear in the APPENDIX, which
    // counts towards alone. Together with becameCouple it describes someone who married or moved
    // in together and then lost the partner.
    const bool widowed = tickedOn("ID", "widowed");
    const bool coupleLastYear = ticked("marriedLastYear") || ticked("commonLawLastYear");
    const bool alone = ticked("widowedThisYear") || ticked("divorcedThisYear") || ticked("separatedThisYear") ||
                       ticked("singleThisYear");
    const bool manitobaCredit = resident("MB") && amountOf("MB479", "line6090") != 0;
    const bool couple = inCouple();
    const bool tests[] = {
        (coupleLastYear || becameCouple) && !couple &&
            (amountOf("S1", "line303") != 0 || amountOf("S1", "line326") != 0 || manitobaCredit),
        becameCouple && widowed && amountOf("APPENDIX", "decease_year") == currTaxYear &&
            amountOf("APPENDIX", "decease_month") > 6 && amountOf("S6", "line42") != 0 && tickedOn("S6", "line382_yes"),
        becameCouple && widowed && amountOf("T1032", "line6803") != 0,
        (!coupleLastYear || alone) && couple && (amountOf("S1", "line305") != 0 || manitobaCredit),
        becameCouple && widowed && manitobaCredit,
        becameCouple && widowed && resident("NS") && amountOf("NS428", "line6197") != 0,
    };
    return whole(std::any_of(std::begin(tests), std::end(tests), [](bool b) { return b; }) ? 1 : 0);
}

std::string FormSfield::line5527() { return tickedOn("APPENDIX", "spouseNonResident") ? whole(1) : notFiled(); }

// A couple that separated in the year and claims the amount for an eligible dependant.
std::string FormSfield::line5529() {
    const auto ticked = [](const char* f) { return tickedOn("APPENDIX", f); };
    const bool claim = inCouple() && amountOf("S1", "line305") != 0;
    // Needs the change tick, a couple last year and one of the four ways of ending it. The
    // currYearSeparation tick below is a second route that needs none of these.
    const bool ended = ticked("marriageChange") && (ticked("marriedLastYear") || ticked("commonLawLastYear")) &&
                       (ticked("widowedThisYear") || ticked("divorcedThisYear") || ticked("separatedThisYear") ||
                        ticked("singleThisYear"));
    return whole(claim && (ended || ticked("currYearSeparation")) ? 1 : 0);
}

std::string FormSfield::line5530() {
    return amountOf("T1", "line214") != 0 ? amount(amountOf("T778", "line5530")) : notFiled();
}

// Working income: Schedule 6 line 5 column 1 less the self-employment lines (a loss counts 0).
std::string FormSfield::line5532() {
    if (amountOf("T1", "line453") == 0) return notFiled();
    double selfEmployed = 0;
    // Each line is cut off at 0 before it is added, unlike the sum in QC_qualifier_cal. With
    // 20,000 on Schedule 6, business income of 8,000 and a commission loss of 3,000, the deduction
    // is 8,000 and the answer 12,000; netting the loss would give 15,000.
    for (const char* line : kSelfEmploymentLines) selfEmployed += pos(amountOf("T1", line));
    return amount(pos(amountOf("S6", "line5_col1") - selfEmployed));
}

std::string FormSfield::line5537() { return coupleAmount("line5537"); }
std::string FormSfield::line5538() { return coupleAmount("line5538"); }

// The stored field is already 0 for a person who is not under both plans, so bothPlansAmount
// checks the qualifier to tell that case from real zero earnings.
std::string FormSfield::line5548() { return bothPlansAmount("line5548"); }
std::string FormSfield::line5549() { return bothPlansAmount("line5549"); }

// CPP pensionable earnings, at most the year's maximum; one when a slip
// shows employment income but no pensionable earnings.
std::string FormSfield::line5554() {
    const double earnings = sumOf("T4", "line5554") + sumOf("T4", "line5554_1");
    // Box 81 counts as employment income here beside box 14. The check comes before the cap, since
    // the lesser of 0 and the limit would hide the case.
    if ((sumOf("T4", "box14") != 0 || sumOf("T4", "box81") != 0) && earnings == 0) return whole(1);
    return amount(std::min(earnings, amountOf("S8", "CPPContributionLimit")));
}

// Months of CPP disability benefit: the most on a T4A(P) slip.
std::string FormSfield::line5555() { return amount(largestOn("T4A(P)", "exemptMonth")); }

std::string FormSfield::line5566() { return amount(sumOf("T4A(P)", "box14")); }

std::string FormSfield::line5569() {
    return amountOf("T691", "line95") != 0 ? amount(amountOf("T691", "line5569")) : notFiled();
}
std::string FormSfield::line5570() { return minimumTaxAmount("line5570"); }
std::string FormSfield::line5571() { return minimumTaxAmount("line5571"); }

}  // namespace qm
