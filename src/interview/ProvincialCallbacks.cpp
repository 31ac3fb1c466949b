// The provincial interview's callbacks: the province's pages linked into the
// walk, their conditions, the dependants' pages, the schedule questions and
// the credits of the provincial credit forms.
#include "interview/CallbackTables.h"
#include "interview/Interview.h"
#include "model/Provinces.h"

namespace qm {

using CB = Interview_callbacks;

// ----- the province of residence -----

std::string Interview_callbacks::getProvince() {
    // Reads the box from copy 0 of the current return's ID form. Each step passes a null on to the
    // next, so a missing return, form, copy or field ends as an empty text instead of a failure.
    Taxpayer* t = currentTaxpayer();
    FormBase* id = t ? t->form("ID") : nullptr;
    FormData* copy = id ? id->copy(0) : nullptr;
    FieldData* f = copy ? copy->field("dec31_province") : nullptr;
    const std::string text = f ? f->dispValue() : std::string();
    // The field shows the name of a province while the rest of the interview works with codes such
    // as "QC", so the name is looked up in the table. The comparison is exact: a name in other
    // letter case or with extra blanks finds no match.
    for (const Province& p : provinces)
        if (text == p.name) return p.code;
    // A text that is no known name comes back unchanged. A field that already holds a code
    // therefore still works, and an empty field gives an empty province, which provS2 tests for.
    return text;
}

// The qualification qm:: is essential. Inside the member, the plain name would find the member
// itself and the call would recurse without end. The success result of the free function is
// dropped, so a caller cannot tell from here whether the pages were linked.
void Interview_callbacks::linkProvPages(std::string_view province, int position, int taxpayer) {
    qm::linkProvPages(province, position, taxpayer);
}

// ----- page conditions -----

template <CallbackName Form>
bool Interview_callbacks::summaryPage(InterviewPages*) {
    // A page condition with a side effect: asking whether the summary page is to be shown also
    // puts the credit form in use. For "I4mn50ON" the ON479 row of the form list is marked. A
    // current return must exist, since `t` is used without a test.
    Taxpayer* t = currentTaxpayer();
    for (int row = 0; row < t->formList.iFormcount(); ++row) {
        // Passes over rows of other forms and rows already in use, so asking again does not mark
        // the same row twice. At most one row is marked per call, because the loop stops after the
        // first.
        if (t->formList.getForm(row) != Form.view() || t->formList.getFormUsed(row)) continue;
        t->formList.setFormUsed(row, true);
        break;
    }
    // The page is shown whether or not a row was found; the loop matters only for its effect on
    // the form list.
    return true;
}

// The dependant shown: a copy of Schedule 5.
template <CallbackName Box, CallbackName Else>
bool Interview_callbacks::dependantBox(InterviewPages*) {
    // The boxes are read from the S5 copy that interviewFormIndex selects, so the same page can be
    // shown for one dependant and skipped for the next. Any text in the box counts as ticked.
    if (!fieldValue(Box.view(), "S5", interviewFormIndex).stringValue().empty()) return true;
    // An empty Else means the page has no second box, and testing that first avoids asking for a
    // field without a name. "I4mn4" depends on chart2_claim305 alone, while "I4mn10" is shown when
    // either chart2_claim324 or chart2_claim5860 is filled.
    return !Else.view().empty() && !fieldValue(Else.view(), "S5", interviewFormIndex).stringValue().empty();
}

// Pairs page names with the functions that decide whether the walk shows them. Flag, form and box
// names are template arguments, so each row gets a function of its own with a plain signature, and
// a further page usually needs only another row. The compiler does not check these strings: a
// misspelt flag or box still builds and is simply looked up under the wrong name. The form names
// behind the rows are remarks that the code does not read.
const CallbackEntries<CB::PageFn>& provincialPageConditions() {
    // Being local and static, the table is built on the first call and not during program start,
    // so it does not depend on the order in which other source files set up their globals. It then
    // lives until the program ends.
    static const CallbackEntries<CB::PageFn> t = {
        // A topic flag of the return being walked.
    {"I4mn41AB", &CB::currentFlag<"ABRoyalty">},  // AB428
    {"I4mn42AB", &CB::currentFlag<"ABPolitical">},  // AB428
    {"I4mn43AB", &CB::currentFlag<"ABStock">},  // T89
    {"I4mn42BC", &CB::currentFlag<"BCPolitical">},  // BC428
    {"I4mn43BC", &CB::currentFlag<"BCITC">},  // BC428
    {"I4mn44BC", &CB::currentFlag<"BCBasic">},  // BC479
    {"I4mn45BC", &CB::currentFlag<"BCVenture">},  // BC479
    {"I4mn46BC", &CB::currentFlag<"BCMining">},  // T88
    {"I4mn53BC", &CB::currentFlag<"BCMining1">},  // T1249
    {"I4mn47BC", &CB::currentFlag<"BCShare">},  // T1231
    {"I4mn48BC", &CB::currentFlag<"BCLogging">},  // APPENDIX
    {"I4mn49BC", &CB::currentFlag<"BCTraining1">},  // T1014
    {"I4mn51BC", &CB::currentFlag<"BCTraining2">},  // no form, `multiCopy` set
    {"I4mn41MB", &CB::currentFlag<"MBPolitical">},  // MB428
    {"I4mn42MB", &CB::currentFlag<"MBLabour">},  // MB428
    {"I4mn43MB", &CB::currentFlag<"MBMineral">},  // T1241
    {"I4mn44MB", &CB::currentFlag<"MBPersonal">},  // MB479
    {"I4mn47MB", &CB::currentFlag<"MBEducation">},  // MB479
    {"I4mn45MB", &CB::currentFlag<"MBSchool">},  // MB479
    {"I4mn46MB", &CB::currentFlag<"MBFamily">},  // MB428
    {"I4mn48MB", &CB::currentFlag<"MBCoop">},  // MB479
    {"I4mn49MB", &CB::currentFlag<"MBOdour">},  // T4164
    {"I4mn51MB", &CB::currentFlag<"MBTuition">},  // T1005
    {"I4mn52MB", &CB::currentFlag<"MBGreen">},  // MB479
    {"I4mn53MB", &CB::currentFlag<"MBDevelopment">},  // T1256
    {"I4mn54MB", &CB::currentFlag<"MBInvestment">},  // T1256-1
    {"I4mn55MB", &CB::currentFlag<"MBBook">},  // T1299
    {"I4mn56MB", &CB::currentFlag<"MBCaregiver">},  // MB479
    {"I4mn41NB", &CB::currentFlag<"NBLowIncome">},  // NB428
    {"I4mn42NB", &CB::currentFlag<"NBPolitical">},  // NB428
    {"I4mn44NB", &CB::currentFlag<"NBCapital">},  // NB428
    {"I4mn43NB", &CB::currentFlag<"NBSmallBusiness">},  // T1258
    {"I4mn41NL", &CB::currentFlag<"NLPolitical">},  // NL428
    {"I4mn43NL", &CB::currentFlag<"NLCapital">},  // NL428
    {"I4mn44NL", &CB::currentFlag<"NLLowIncome">},  // NL428
    {"I4mn42NL", &CB::currentFlag<"NLEquity">},  // T1272
    {"I4mn46NL", &CB::currentFlag<"NLRD">},  // T1129
    {"I4mn47NL", &CB::currentFlag<"NLResort">},  // T1297
    {"I4mn46NS", &CB::currentFlag<"NSYoungChild">},  // NS428
    {"I4mn45NS", &CB::currentFlag<"NSChildrenSport">},  // NS428
    {"I4mn41NS", &CB::currentFlag<"NSLowIncome">},  // NS428
    {"I4mn42NS", &CB::currentFlag<"NSPolitical">},  // NS428
    {"I4mn43NS", &CB::currentFlag<"NSLabour">},  // NS428
    {"I4mn44NS", &CB::currentFlag<"NSEquity">},  // T1285
    {"I4mn47NS", &CB::currentFlag<"NSGraduate">},  // NS428
    {"I4mn49NS", &CB::currentFlag<"NSRetention">},  // NS428
    {"I4mn48NS", &CB::currentFlag<"NSFirefighter">},  // NS428
    {"I4mn41NT", &CB::currentFlag<"NTCost">},  // NT479
    {"I4mn42NT", &CB::currentFlag<"NTPolitical">},  // NT428
    {"I4mn43NT", &CB::currentFlag<"NTITC">},  // NT428
    {"I4mn44NU", &CB::currentFlag<"NUYoungChild">},  // NU428
    {"I4mn45NU", &CB::currentFlag<"NUFirefighter">},  // NU428
    {"I4mn41NU", &CB::currentFlag<"NUCost">},  // NU479
    {"I4mn42NU", &CB::currentFlag<"NUPolitical">},  // NU479
    {"I4mn43NU", &CB::currentFlag<"NUITC">},  // NU479
    {"I4mn46NU", &CB::currentFlag<"NUTraining">},  // T1317
    {"I4mn41ON", &CB::currentFlag<"ONLSIF">},  // ON428
    {"I4mn51ON", &CB::currentFlag<"ONApplication">},  // ON479
    {"I4mn42ON", &CB::currentFlag<"ONSales">},  // ON479
    {"I4mn43ON", &CB::currentFlag<"ONPolitical">},  // ON479
    {"I4mn45ON", &CB::currentFlag<"ONShare">},  // T1221
    {"I4mn46ON", &CB::currentFlag<"ONSelfEmploy">},  // ON479
    {"I4mn48ON", &CB::currentFlag<"ONFund">},  // T1
    {"I4mn44PE", &CB::currentFlag<"PEYoungChild">},  // PE428
    {"I4mn41PE", &CB::currentFlag<"PETeacher">},  // PE428
    {"I4mn42PE", &CB::currentFlag<"PELowIncome">},  // PE428
    {"I4mn43PE", &CB::currentFlag<"PEPolitical">},  // PE428
    {"I4mn41QC", &CB::currentFlag<"QCTransfer">},  // T1
    {"I4mn42QC", &CB::currentFlag<"QCLogging">},  // APPENDIX
    {"I4mn47SK", &CB::currentFlag<"SKChild">},  // SK428
    {"I4mn42SK", &CB::currentFlag<"SKPolitical">},  // SK428
    {"I4mn43SK", &CB::currentFlag<"SKLabour">},  // SK428
    {"I4mn44SK", &CB::currentFlag<"SKGraduate">},  // SK428
    {"I4mn51SK", &CB::currentFlag<"SKGraduate2">},  // SK428
    {"I4mn49SK", &CB::currentFlag<"SKGraduate1">},  // SK479
    {"I4mn52SK", &CB::currentFlag<"SKActive">},  // SK479
    {"I4mn45SK", &CB::currentFlag<"SKMineral">},  // SK428
    {"I4mn48SK", &CB::currentFlag<"SKTool">},  // T1284
    {"I4mn41SK", &CB::currentFlag<"SKRoyalty">},  // SK428
    {"I4mn46SK", &CB::currentFlag<"SKSPP">},  // T1
    {"I4mn41YT", &CB::currentFlag<"YTPolitical">},  // YT479
    {"I4mn42YT", &CB::currentFlag<"YTITC">},  // YT479
    {"I4mn43YT", &CB::currentFlag<"YTLabour">},  // YT479
    {"I4mn45YT", &CB::currentFlag<"YTRD">},  // T1232
    {"I4mn46YT", &CB::currentFlag<"YTFirstNation">},  // ID
        {"I4mn44YT", &CB::currentFlag<"YTMining">},  // named by no page
        // The summary pages, which put the province's credit form in use.
        {"I4mn50MB", &CB::summaryPage<"MB479">},
        {"I4mn50NT", &CB::summaryPage<"NT479">},
        {"I4mn50NU", &CB::summaryPage<"NU479">},
        {"I4mn50ON", &CB::summaryPage<"ON479">},
        {"I4mn50YT", &CB::summaryPage<"YT479">},
        {"I4mn50NS", &CB::alwaysShown},
        // The dependant credit pages.
        {"I4mn4", &CB::dependantBox<"chart2_claim305", "">},
        {"I4mn5", &CB::dependantBox<"chart2_claim306", "">},
        {"I4mn6", &CB::dependantBox<"chart2_claim315", "">},
        {"I4mn7", &CB::dependantBox<"chart2_claim318", "">},
        {"I4mn8", &CB::dependantBox<"chart2_claim331", "">},
        {"I4mn10", &CB::dependantBox<"chart2_claim324", "chart2_claim5860">},
        {"I4mn11", &CB::dependantBox<"chart2_claim313", "chart2_claim5833">},
        {"I4mn12", &CB::dependantBox<"chart2_claim365", "chart2_claim5838">},
    };
    // Handing out a reference is sound because the table is static; callers share this one
    // constant object and no copy is made.
    return t;
}

// ----- block conditions: dependants, Schedule 1 and the provincial schedules -----

static bool ticked(FormData* copy, std::string_view box) { return !copyText(copy, box).empty(); }
// Compares with zero and not with "greater than zero", so a negative amount counts as well.
static bool nonZero(FormData* copy, std::string_view amount) { return copyNumber(copy, amount) != 0; }

// Answers whether the dependant has at least one of the credits, and mixes two kinds of test. The
// first five credits count by their tick box, the others by their amount. The pages "I4mn10" to
// "I4mn12" look at the claim boxes instead, so a ticked chart2_claim324 with both of its amounts
// at zero shows the page but does not count here.
bool Interview_callbacks::dependantCredit(FormData* copy) {
    // The same five boxes that decide the pages "I4mn4" to "I4mn8"; a box added for such a page
    // belongs in this list too, or its credit would not be noticed here.
    for (const char* box : {"chart2_claim305", "chart2_claim306", "chart2_claim315", "chart2_claim318", "chart2_claim331"})
        if (ticked(copy, box)) return true;
    // These are the three pairs that the blocks "claim324", "claim313" and "claim365" test through
    // eitherAmount. Keeping both lists alike ensures that this function is true whenever one of
    // those blocks is shown.
    for (const char* amount : {"chart2_amount324", "chart2_amount5860", "chart2_amount313", "chart2_amount5833",
                               "chart2_amount365", "chart2_amount5838"})
        if (nonZero(copy, amount)) return true;
    // Reached only when no box is filled and all six amounts are zero.
    return false;
}

// Each instance is bound to two field names at compile time, which gives it the one-parameter
// signature the table needs while the copy still arrives at run time.
template <CallbackName A, CallbackName B>
bool Interview_callbacks::eitherAmount(FormData* copy) {
    // The amounts are tested one by one and not added up, so 100 and -100 still show the block,
    // where their sum of 0 would hide it.
    return nonZero(copy, A.view()) || nonZero(copy, B.view());
}

// Unlike the credit questions further down, this reads the copy handed in by the page, so the
// block must stand on a page whose form has that line.
template <CallbackName Field>
bool Interview_callbacks::quebecLine(FormData* copy) {
    // The province is tested first, so outside "QC" the field is not read at all and an amount
    // left over from an earlier province does not show the line.
    return currProvince == "QC" && nonZero(copy, Field.view());
}

// Both tests are needed: "ON" gives true, "QC" gives false, and an empty province, meaning none
// chosen yet, gives false too. The table registers this function under "provS2" and "provS11", so
// a change affects both blocks.
bool Interview_callbacks::provS2(FormData*) { return currProvince != "QC" && !currProvince.empty(); }
// A narrower case than provS2: for "NU" both conditions hold, so a page using the two names shows
// both blocks.
bool Interview_callbacks::NUS2(FormData*) { return currProvince == "NU"; }
bool Interview_callbacks::SKS2(FormData*) { return currProvince == "SK"; }
// Differs from provS2 in one case: with no province chosen, this is true and provS2 is false.
bool Interview_callbacks::line479(FormData*) { return currProvince != "QC"; }

// ----- the provincial credit forms: a question and an amount per credit -----

template <CallbackName Form, CallbackName Field>
bool Interview_callbacks::creditQuestion(FormData*) {
    // The copy handed in is ignored. The figure comes from the form and field in the template
    // arguments, so a summary page can ask about credits without being tied to the credit form:
    // "BCSales" looks at line11 of BC479 whatever form the page itself names.
    return copy0Number(Form.view(), Field.view()) != 0;
}

// The companion of creditQuestion: the question shows or hides the block, and this supplies the
// text inside it. Both must name the same form and field, otherwise a block would appear because
// of one line and print another.
template <CallbackName Form, CallbackName Field>
std::string Interview_callbacks::creditAmount(FormData*) {
    // There is no test for zero here; a zero amount is formatted like any other, and keeping it
    // off the page is left to the block's condition.
    return shownAmount(copy0Number(Form.view(), Field.view()));
}

// Pairs block names with conditions of the shape spanEffect calls for a ShowFunction span: a form
// copy in, a bool out, where false hides the block. Some names also occur as flags in the page
// table but mean another test. The flag "BCMining" decides the page "I4mn46BC", whereas the block
// "BCMining" asks whether line6051 of BC479 is non-zero. Renaming one does not rename the other.
const CallbackEntries<CB::BlockFn>& provincialBlockConditions() {
    // Near-equal rows are separate on purpose of their data: "NTCost" reads line6249 and
    // "NTLine6249" reads line6249_1, so neither can stand in for the other.
    static const CallbackEntries<CB::BlockFn> t = {
        {"dependantCredit", &CB::dependantCredit},
        {"noDependantCredit", &CB::noDependantCredit},
        {"claim324", &CB::eitherAmount<"chart2_amount324", "chart2_amount5860">},
        {"claim313", &CB::eitherAmount<"chart2_amount313", "chart2_amount5833">},
        {"claim365", &CB::eitherAmount<"chart2_amount365", "chart2_amount5838">},
        {"line375", &CB::quebecLine<"line375">},
        {"line376", &CB::quebecLine<"line376">},
        {"line378", &CB::quebecLine<"line378">},
        {"provS2", &CB::provS2},
        {"provS11", &CB::provS2},
        {"NUS2", &CB::NUS2},
        {"SKS2", &CB::SKS2},
        {"line479", &CB::line479},
        {"pensionAmount", &CB::pensionAmount},
        {"BCSales", &CB::creditQuestion<"BC479", "line11">},
        {"BCCapital", &CB::creditQuestion<"BC479", "line17">},
        {"BCMining", &CB::creditQuestion<"BC479", "line6051">},
        {"BCPartner", &CB::creditQuestion<"BC479", "line6053">},
        {"BCTraining1", &CB::creditQuestion<"BC479", "line6055">},
        {"BCTraining2", &CB::creditQuestion<"BC479", "line6056">},
        {"MBPersonal", &CB::creditQuestion<"MB479", "line19">},
        {"MBEducation", &CB::creditQuestion<"MB479", "line31">},
        {"MBSchool", &CB::creditQuestion<"MB479", "line40">},
        {"MBCoop", &CB::creditQuestion<"MB479", "line6131">},
        {"MBOdour", &CB::creditQuestion<"MB479", "line6134">},
        {"MBBook", &CB::creditQuestion<"MB479", "line6143">},
        {"MBCaregiver", &CB::creditQuestion<"MB479", "line6125">},
        {"NTCostSelf", &CB::creditQuestion<"NT479", "line6250">},
        {"NTCost", &CB::creditQuestion<"NT479", "line6249">},
        {"NUCost", &CB::creditQuestion<"NU479", "line6390">},
        {"NUPolitical", &CB::creditQuestion<"NU479", "line20">},
        {"NUITC", &CB::creditQuestion<"NU479", "line25">},
        {"NUTraining", &CB::creditQuestion<"NU479", "line6399">},
        {"ONSales", &CB::creditQuestion<"ON479", "line28">},
        {"ONPolitical", &CB::creditQuestion<"ON479", "line30">},
        {"ONShare", &CB::creditQuestion<"ON479", "line6266_1">},
        {"SKGraduate1", &CB::creditQuestion<"SK479", "line5979">},
        {"SKActive", &CB::creditQuestion<"SK479", "line5980">},
        {"YTPolitical", &CB::creditQuestion<"YT479", "line4">},
        {"YTOther", &CB::creditQuestion<"YT479", "line26">},
        {"YTFirstNation", &CB::creditQuestion<"YT479", "line6386">},
        // The lines of the credit totals that no credit of their own names.
        {"BCLine13", &CB::creditQuestion<"BC479", "line13">},
        {"BCLine22", &CB::creditQuestion<"BC479", "line22">},
        {"MBLine54", &CB::creditQuestion<"MB479", "line54">},
        {"NTLine6249", &CB::creditQuestion<"NT479", "line6249_1">},
        {"ONLine32", &CB::creditQuestion<"ON479", "line32">},
        {"ONLine6322", &CB::creditQuestion<"ON479", "line6322">},
        {"ONLine6320", &CB::creditQuestion<"ON479", "line6320">},
    };
    return t;
}

// Pairs value names with functions that return the text for a FunctionValue span. Most names are a
// block name plus "Amount", as "ONSales" and "ONSalesAmount", and read the same line. The rows
// "BCCreditAmount", "MBCredit", "NTCredit", "NUCredit", "ONCredit", "SKCreditAmount" and
// "YTCredit" have no block of their own in the table above, so their text does not depend on a
// matching question there.
const CallbackEntries<CB::ValueFn>& provincialValues() {
    // When a credit moves to another line, its row here and its row in provincialBlockConditions
    // must change together, since nothing else links the two.
    static const CallbackEntries<CB::ValueFn> t = {
        {"BCSalesAmount", &CB::creditAmount<"BC479", "line11">},
        {"BCCapitalAmount", &CB::creditAmount<"BC479", "line17">},
        {"BCMiningAmount", &CB::creditAmount<"BC479", "line6051">},
        {"BCPartnerAmount", &CB::creditAmount<"BC479", "line6053">},
        {"BCTraining1Amount", &CB::creditAmount<"BC479", "line6055">},
        {"BCTraining2Amount", &CB::creditAmount<"BC479", "line6056">},
        {"BCCreditAmount", &CB::creditAmount<"BC479", "line23">},
        {"MBPersonalAmount", &CB::creditAmount<"MB479", "line19">},
        {"MBEducationAmount", &CB::creditAmount<"MB479", "line31">},
        {"MBSchoolAmount", &CB::creditAmount<"MB479", "line40">},
        {"MBCoopAmount", &CB::creditAmount<"MB479", "line6131">},
        {"MBOdourAmount", &CB::creditAmount<"MB479", "line6134">},
        {"MBBookAmount", &CB::creditAmount<"MB479", "line6143">},
        {"MBCaregiverAmount", &CB::creditAmount<"MB479", "line6125">},
        {"MBCredit", &CB::creditAmount<"MB479", "line56">},
        {"NTCostSelfAmount", &CB::creditAmount<"NT479", "line6250">},
        {"NTCostAmount", &CB::creditAmount<"NT479", "line6249">},
        {"NTCredit", &CB::creditAmount<"NT479", "line6251">},
        {"NUCostAmount", &CB::creditAmount<"NU479", "line6390">},
        {"NUPoliticalAmount", &CB::creditAmount<"NU479", "line20">},
        {"NUITCAmount", &CB::creditAmount<"NU479", "line25">},
        {"NUTrainingAmount", &CB::creditAmount<"NU479", "line6399">},
        {"NUCredit", &CB::creditAmount<"NU479", "line27">},
        {"ONSalesAmount", &CB::creditAmount<"ON479", "line28">},
        {"ONPoliticalAmount", &CB::creditAmount<"ON479", "line30">},
        {"ONShareAmount", &CB::creditAmount<"ON479", "line6266_1">},
        {"ONCredit", &CB::creditAmount<"ON479", "line35">},
        {"SKGraduate1Amount", &CB::creditAmount<"SK479", "line5979">},
        {"SKActiveAmount", &CB::creditAmount<"SK479", "line5980">},
        {"SKCreditAmount", &CB::creditAmount<"SK479", "line11">},
        {"YTPoliticalAmount", &CB::creditAmount<"YT479", "line4">},
        {"YTOtherAmount", &CB::creditAmount<"YT479", "line26">},
        {"YTFirstNationAmount", &CB::creditAmount<"YT479", "line6386">},
        {"YTCredit", &CB::creditAmount<"YT479", "line28">},
        {"BCLine13Amount", &CB::creditAmount<"BC479", "line13">},
        {"BCLine22Amount", &CB::creditAmount<"BC479", "line22">},
        {"MBLine54Amount", &CB::creditAmount<"MB479", "line54">},
        {"NTLine6249Amount", &CB::creditAmount<"NT479", "line6249_1">},
        {"ONLine32Amount", &CB::creditAmount<"ON479", "line32">},
        {"ONLine6322Amount", &CB::creditAmount<"ON479", "line6322">},
        {"ONLine6320Amount", &CB::creditAmount<"ON479", "line6320">},
    };
    return t;
}

}  // namespace qm
