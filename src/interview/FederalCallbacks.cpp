// The federal interview's callbacks: which conditional pages are shown, the
// blocks of the federal pages and the amounts they print.
#include <cmath>

#include "forms/federal/FormS7.h"
#include "interview/CallbackTables.h"
#include "interview/Interview.h"

namespace qm {

using CB = Interview_callbacks;

// ----- page conditions -----

template <CallbackName Form>
bool Interview_callbacks::pageForm(InterviewPages*) {
    return currentFormName() == Form.view();
}

// The spouse's return applies when the identification form says married or common-law.
bool Interview_callbacks::I2mn2(InterviewPages*) { return hasSpouse(); }

bool Interview_callbacks::I2mn5(InterviewPages*) { return taxpayerNumber == 1 && hasSpouse(); }

// Child care expenses: who claims them and on which pages.
bool Interview_callbacks::I3mn032(InterviewPages*) {
    return flag(currTaxpayer, "childCare") && taxpayerNumber == 1;
}

bool Interview_callbacks::I3mn0321(InterviewPages*) {
    if (flag(0, "childCare") && currTaxpayer == 1) return false;
    return flag(currTaxpayer, "childCare") && !flag(currTaxpayer, "only_person");
}

bool Interview_callbacks::I3mn0322(InterviewPages*) {
    // The spouse's answer is the opposite of the taxpayer's, two returns or one.
    if (currTaxpayer == 0 && flag(0, "childCare")) setFlag(1, "higher_income", !flag(0, "higher_income"));
    return flag(currTaxpayer, "childCare") && !flag(currTaxpayer, "only_person") &&
           flag(currTaxpayer, "higher_income");
}

bool Interview_callbacks::I3mn32(InterviewPages*) {
    const int r = currTaxpayer;
    if (!flag(r, "childCare")) return false;
    return flag(r, "only_person") || !flag(r, "higher_income") || flag(r, "partC_yes");
}

bool Interview_callbacks::I3mn321(InterviewPages*) {
    const int r = currTaxpayer;
    if (!flag(r, "childCare")) return false;
    return flag(r, "only_person") || (flag(r, "higher_income") && flag(r, "partC_yes"));
}

bool Interview_callbacks::I3mn322(InterviewPages*) {
    const int r = currTaxpayer;
    if (!flag(r, "childCare") || flag(r, "only_person") || flag(r, "higher_income")) return false;
    if (taxpayerNumber == 1) return true;
    return flag(getSavedTaxpayer(), "partC_yes");
}

// The fiscal period of a statement: the question shows the copy's state, the
// answer goes back into the copy and attaches or detaches its reconciliation.
bool Interview_callbacks::I3mn024(InterviewPages*) {
    loadFlag("Dec31", "Dec31", true);
    loadFlag("fiscalYearChange", "fiscalYearChange", true);
    return true;
}

bool Interview_callbacks::I3mn025(InterviewPages*) {
    if (FormData* copy = interviewCopy()) {
        if (FieldData* f = copy->field("Dec31")) f->setFieldValue(flag(currTaxpayer, "Dec31") ? "True" : "False");
        if (FieldData* f = copy->field("fiscalYearChange"))
            f->setFieldValue(flag(currTaxpayer, "fiscalYearChange") ? "True" : "False");
    }
    if (!flag(currTaxpayer, "Dec31")) return false;
    const bool change = flag(currTaxpayer, "fiscalYearChange");
    writeBack("reconciliation", change);
    return change;
}

bool Interview_callbacks::I3mn026(InterviewPages*) {
    if (flag(currTaxpayer, "Dec31")) return false;
    const bool election = !flag(currTaxpayer, "fiscalYearChange");
    writeBack("reconciliation", election);
    return election;
}

// Capital cost allowance and motor vehicle expenses of a statement.
bool Interview_callbacks::I3mn0436(InterviewPages*) {
    loadFlag("Motor", "motor", false);
    return true;
}

bool Interview_callbacks::I3mn0451(InterviewPages*) {
    loadFlag("CCA", "cca", false);
    loadFlag("Motor", "motor", false);
    return true;
}

bool Interview_callbacks::IfCCA(InterviewPages*) {
    const bool wanted = flag(currTaxpayer, "CCA");
    writeBack("cca", wanted);
    return wanted;
}

bool Interview_callbacks::IfMotor(InterviewPages*) {
    const bool wanted = flag(currTaxpayer, "Motor");
    writeBack("motor", wanted);
    return wanted;
}

// The programme statement of the province of residence is put in use.
bool Interview_callbacks::addProgramme(std::string_view form, std::initializer_list<std::string_view> provinces) {
    if (!flag(currTaxpayer, "Farming") || !flag(currTaxpayer, "CAIS")) return false;
    if (std::find(provinces.begin(), provinces.end(), currProvince) == provinces.end()) return false;
    Taxpayer* t = currentTaxpayer();
    for (int row = 0; row < t->formList.iFormcount(); ++row)
        if (t->formList.getForm(row) == form && !t->formList.getFormUsed(row)) t->addForm(form);
    return true;
}

bool Interview_callbacks::I3mn042(InterviewPages*) {
    return addProgramme("T1163", {"AB", "NU", "NT", "ON", "PE", "QC"});
}

bool Interview_callbacks::I3mn044(InterviewPages*) {
    return addProgramme("T1273", {"BC", "MB", "NB", "NL", "NS", "SK", "YT"});
}

bool Interview_callbacks::I3mn043(InterviewPages*) {
    return flag(currTaxpayer, "Farming") && !flag(currTaxpayer, "CAIS");
}

bool Interview_callbacks::I3mn119(InterviewPages*) {
    return !flag(currTaxpayer, "Qualified") && flag(currTaxpayer, "CNIL");
}

bool Interview_callbacks::I3mn301(InterviewPages*) {
    return !flag(currTaxpayer, "multiCountry") && flag(currTaxpayer, "foreign");
}

bool Interview_callbacks::I3mn302(InterviewPages*) {
    return flag(currTaxpayer, "multiCountry") && flag(currTaxpayer, "foreign");
}

bool Interview_callbacks::I3mn312(InterviewPages*) {
    const int r = currTaxpayer;
    return flag(r, "RRSPDeduction") || flag(r, "HBPRepay") || flag(r, "LLPRepay");
}

bool Interview_callbacks::I4mn31(InterviewPages*) { return false; }

bool Interview_callbacks::I4mn35(InterviewPages*) { return getProvince().empty(); }

// The schedule page that a "GO_" link keyed "S3" leads to follows the path last taken.
bool Interview_callbacks::jumpTo(std::string_view flagName, const char* schedulePage) {
    if (!flag(currTaxpayer, flagName)) return false;
    Taxpayer* t = currentTaxpayer();
    if (t && t->interviewPages) t->interviewPages->goPageName["S3"] = schedulePage;
    return true;
}

bool Interview_callbacks::I3mn110(InterviewPages*) { return jumpTo("Qualified", "I3mn112"); }

bool Interview_callbacks::I3mn115(InterviewPages*) { return jumpTo("Stock", "I3mn116"); }

// Links the province of residence into the walk of both returns; the walk
// never shows this page itself.
bool Interview_callbacks::I4mn36(InterviewPages* page) {
    const int slot = page ? page->currIndex + 1 : 0;
    const std::string province = getProvince();
    linkProvPages(province, slot, 0);
    linkProvPages(province, slot, 1);
    return false;
}

const CallbackEntries<CB::PageFn>& federalPageConditions() {
    static const CallbackEntries<CB::PageFn> t = {
        // A flag of the current return.
    {"I2mn41", &CB::currentFlag<"maritalStatus">},  // a change of marital status (APPENDIX)
    {"I3mn1", &CB::currentFlag<"EmploymentExpenses">},  // employment expenses (T777 copies)
    {"I3mn101", &CB::currentFlag<"EmploymentExpenses">},  // additional employment expenses (APPENDIX)
    {"I3mn3", &CB::currentFlag<"ClergyResidenceDeduction">},  // clergy residence deduction (T1223)
    {"I3mn4", &CB::currentFlag<"MealsLodgingExpenses">},  // meals and lodging expenses (TL2 copies)
    {"I3mn5", &CB::currentFlag<"ElectPayCPP">},  // election to pay additional CPP contributions (CPT20)
    {"I3mn6", &CB::currentFlag<"SecurityOptionsBenefits">},  // deferred security options benefits (T1212)
    {"I3mn7", &CB::currentFlag<"OtherEmployementIncome">},  // other employment income (APPENDIX)
    {"I3mn021", &CB::currentFlag<"Business">},  // business or commission activities (T2125 copies)
    {"I3mn031", &CB::currentFlag<"Professional">},  // professional activities (T2125 copies)
    {"I3mn041", &CB::currentFlag<"Farming">},  // the AgriStability and AgriInvest topic page
    {"I3mn051", &CB::currentFlag<"Fishing">},  // fishing activities (T2121 copies)
    {"I3mn061", &CB::currentFlag<"ITC">},  // investment tax credit (T2038(IND))
    {"I3mn113", &CB::currentFlag<"Qualified">},  // cumulative gains limit (T657)
    {"I3mn114", &CB::currentFlag<"Qualified">},  // cumulative net investment loss within the capital gains topic (T936)
    {"I3mn120", &CB::currentFlag<"CapitalReserve">},  // capital gain reserve (T2017 copies)
    {"I3mn121", &CB::currentFlag<"CapitalGift">},  // capital gains on gifts (T1170 copies)
    {"I3mn122", &CB::currentFlag<"Dividends">},  // dividends (S4)
    {"I3mn123", &CB::currentFlag<"Interest">},  // interest and other investment income (S4)
    {"I3mn124", &CB::currentFlag<"InterestExpenses">},  // carrying charges and interest expenses (S4)
    {"I3mn125", &CB::currentFlag<"CCEE">},  // exploration and development expenses (T1229)
    {"I3mn126", &CB::currentFlag<"ITC1">},  // investment tax credit in the investment topic (T2038(IND))
    {"I3mn21", &CB::currentFlag<"Rental">},  // real estate rentals (T776 copies)
    {"I3mn25", &CB::currentFlag<"supportPayments">},  // support payments received (T1)
    {"I3mn26", &CB::currentFlag<"spouseRRSP">},  // amounts from a spousal RRSP or RRIF (T2205)
    {"I3mn27", &CB::currentFlag<"otherIncome">},  // other income (APPENDIX)
    {"I3mn30", &CB::currentFlag<"foreign">},  // foreign income from several countries
    {"I3mn313", &CB::currentFlag<"HBPRepay">},  // Home Buyers' Plan repayment (S7)
    {"I3mn314", &CB::currentFlag<"LLPRepay">},  // Lifelong Learning Plan repayment (S7)
    {"I3mn315", &CB::currentFlag<"HBPWD">},  // Home Buyers' Plan withdrawal (S7)
    {"I3mn316", &CB::currentFlag<"LLPWD">},  // Lifelong Learning Plan withdrawal (S7)
    {"I3mn317", &CB::currentFlag<"RPPDeduction">},  // RPP deduction (RPP)
    {"I3mn3111", &CB::currentFlag<"foreignPension1">},  // United States employer-sponsored plan (RC267)
    {"I3mn3112", &CB::currentFlag<"foreignPension2">},  // United States plan of a commuter (RC268)
    {"I3mn3113", &CB::currentFlag<"foreignPension3">},  // other foreign employer plan or social security arrangement (RC269)
    {"I3mn318", &CB::currentFlag<"RRSP">},  // RRSP summary (S7)
    {"I3mn33", &CB::currentFlag<"moving">},  // moving expenses (T1-M copies)
    {"I3mn34", &CB::currentFlag<"disability">},  // disability supports expenses (T929)
    {"I3mn35", &CB::currentFlag<"northern">},  // northern residents deductions (T2222)
    {"I3mn36", &CB::currentFlag<"taxShelter">},  // tax shelter loss or deduction (T5004)
    {"I3mn37", &CB::currentFlag<"loss">},  // losses of other years (LOSS)
    {"I3mn38", &CB::currentFlag<"ABIL">},  // allowable business investment loss (ABIL)
    {"I3mn39", &CB::currentFlag<"carryBack">},  // loss carry-back (T1A)
    {"I3mn40", &CB::currentFlag<"supportPayment">},  // support payments made (T1)
    {"I3mn41", &CB::currentFlag<"otherExpense">},  // other deductions (APPENDIX)
    {"I3mn43", &CB::currentFlag<"splitPension">},  // deduction for an elected split-pension amount (T1032)
    {"I4mn02", &CB::currentFlag<"AMT">},  // alternative minimum tax (T691)
    {"I4mn06", &CB::currentFlag<"RESPTax">},  // tax on RESP accumulated income payments (T1172)
    {"I4mn07", &CB::currentFlag<"splitTax">},  // tax on split income (T1206)
    {"I4mn15", &CB::currentFlag<"spouseAmount">},  // spouse or common-law partner amount (S1)
    {"I4mn16", &CB::currentFlag<"disabilityAmount">},  // disability amount for oneself (S1)
    {"I4mn17", &CB::currentFlag<"political">},  // federal political contributions (APPENDIX)
    {"I4mn18", &CB::currentFlag<"union">},  // union and professional dues not on slips (APPENDIX)
    {"I4mn19", &CB::currentFlag<"publicTransit">},  // public transit passes (APPENDIX)
    {"I4mn21", &CB::currentFlag<"donation">},  // donations and gifts (DONATION)
    {"I4mn211", &CB::currentFlag<"donation">},  // donations and gifts, second page (DONATION)
    {"I4mn22", &CB::currentFlag<"studentLoan">},  // interest on student loans (S1)
    {"I4mn25", &CB::currentFlag<"pension">},  // pension income amount (WS)
    {"I4mn26", &CB::currentFlag<"overseas">},  // overseas employment tax credit (T626)
    {"I4mn28", &CB::currentFlag<"labour">},  // labour-sponsored funds tax credit (S1)
    {"I4mn29", &CB::currentFlag<"medical">},  // medical expenses (MEDICAL copies)
    {"I4mn32", &CB::currentFlag<"spouseTransfer">},  // amounts transferred from the spouse (S2)
    {"I4mn33", &CB::currentFlag<"tuition">},  // tuition transfer and carry-forward (S11)
    {"I4mn34", &CB::currentFlag<"under18">},  // amount for children under 18 (S1)
    {"I4mn37", &CB::currentFlag<"WITB">},  // working income tax benefit (S6)
    {"I4mn38", &CB::currentFlag<"renovation">},  // home renovation expenses (S12)
    {"I4mn39", &CB::currentFlag<"homeBuyer">},  // home buyers' amount (S1)
        // Asked once for both returns.
        {"I3mn01", &CB::eitherFlag<"Employement">},
        {"I3mn02", &CB::eitherFlag<"Self-employement">},
        {"I3mn11", &CB::eitherFlag<"Investment">},
        {"I3mn111", &CB::eitherFlag<"CapitalGains">},
        {"I3mn311", &CB::eitherFlag<"RRSP">},
        // The same test as another page.
        {"I3mn42", &CB::sameAs<&CB::currentFlag<"moving">>},
        {"I3mn034", &CB::sameAs<&CB::I3mn024>},
        {"I3mn0424", &CB::sameAs<&CB::I3mn024>},
        {"I3mn0444", &CB::sameAs<&CB::I3mn024>},
        {"I3mn0432", &CB::sameAs<&CB::I3mn024>},
        {"I3mn054", &CB::sameAs<&CB::I3mn024>},
        {"I3mn035", &CB::sameAs<&CB::I3mn025>},
        {"I3mn0425", &CB::sameAs<&CB::I3mn025>},
        {"I3mn0445", &CB::sameAs<&CB::I3mn025>},
        {"I3mn0433", &CB::sameAs<&CB::I3mn025>},
        {"I3mn055", &CB::sameAs<&CB::I3mn025>},
        {"I3mn036", &CB::sameAs<&CB::I3mn026>},
        {"I3mn0426", &CB::sameAs<&CB::I3mn026>},
        {"I3mn0446", &CB::sameAs<&CB::I3mn026>},
        {"I3mn0434", &CB::sameAs<&CB::I3mn026>},
        {"I3mn056", &CB::sameAs<&CB::I3mn026>},
        {"I3mn0461", &CB::sameAs<&CB::I3mn0451>},
        {"I3mn0437", &CB::sameAs<&CB::IfMotor>},
        {"I3mn222", &CB::sameAs<&CB::IfMotor>},
        {"I3mn117", &CB::sameAs<&CB::I3mn115>},
        {"I3mn304", &CB::sameAs<&CB::I3mn302>},
        {"I4mn03", &CB::sameAs<&CB::currentFlag<"AMT">>},
        {"I4mn04", &CB::sameAs<&CB::currentFlag<"AMT">>},
        {"I4mn05", &CB::sameAs<&CB::currentFlag<"AMT">>},
        // The statement the user opened.
        {"I3mn0421", &CB::pageForm<"T1163">},
        {"I3mn0422", &CB::pageForm<"T1163">},
        {"I3mn0427", &CB::pageForm<"T1163">},
        {"I3mn0423", &CB::pageForm<"T1164">},
        {"I3mn0428", &CB::pageForm<"T1164">},
        {"I3mn0441", &CB::pageForm<"T1273">},
        {"I3mn0442", &CB::pageForm<"T1273">},
        {"I3mn0447", &CB::pageForm<"T1273">},
        {"I3mn0449", &CB::pageForm<"T1273">},
        {"I3mn0443", &CB::pageForm<"T1274">},
        {"I3mn0448", &CB::pageForm<"T1274">},
        {"I3mn0450", &CB::pageForm<"T1274">},
        {"I3mn0452", &CB::pageFormThen<"T1163", &CB::IfCCA>},
        {"I3mn0453", &CB::pageFormThen<"T1164", &CB::IfCCA>},
        {"I3mn0462", &CB::pageFormThen<"T1273", &CB::IfCCA>},
        {"I3mn0463", &CB::pageFormThen<"T1274", &CB::IfCCA>},
        {"I3mn0454", &CB::pageFormThen<"T1163", &CB::IfMotor>},
        {"I3mn0455", &CB::pageFormThen<"T1164", &CB::IfMotor>},
        {"I3mn0464", &CB::pageFormThen<"T1273", &CB::IfMotor>},
        {"I3mn0465", &CB::pageFormThen<"T1274", &CB::IfMotor>},
        // Tests of their own.
        {"I2mn2", &CB::I2mn2},
        {"I2mn5", &CB::I2mn5},
        {"I3mn032", &CB::I3mn032},
        {"I3mn0321", &CB::I3mn0321},
        {"I3mn0322", &CB::I3mn0322},
        {"I3mn32", &CB::I3mn32},
        {"I3mn321", &CB::I3mn321},
        {"I3mn322", &CB::I3mn322},
        {"I3mn024", &CB::I3mn024},
        {"I3mn025", &CB::I3mn025},
        {"I3mn026", &CB::I3mn026},
        {"I3mn0436", &CB::I3mn0436},
        {"I3mn0451", &CB::I3mn0451},
        {"IfCCA", &CB::IfCCA},
        {"IfMotor", &CB::IfMotor},
        {"I3mn042", &CB::I3mn042},
        {"I3mn044", &CB::I3mn044},
        {"I3mn043", &CB::I3mn043},
        {"I3mn110", &CB::I3mn110},
        {"I3mn115", &CB::I3mn115},
        {"I3mn119", &CB::I3mn119},
        {"I3mn301", &CB::I3mn301},
        {"I3mn302", &CB::I3mn302},
        {"I3mn312", &CB::I3mn312},
        {"I4mn31", &CB::I4mn31},
        {"I4mn35", &CB::I4mn35},
        {"I4mn36", &CB::I4mn36},
        {"I3mn221", &CB::I3mn0436},
    };
    return t;
}

// ----- block conditions and amounts -----

template <CallbackName F>
bool Interview_callbacks::flagOfReturn0(FormData*) {
    return flag(0, F.view());
}

template <CallbackName F>
bool Interview_callbacks::flagOfReturn1(FormData*) {
    return taxpayerNumber == 2 && flag(1, F.view());
}

bool Interview_callbacks::Dec31(FormData* copy) {
    return copyText(copy, "Dec31") == "True" && copyText(copy, "fiscalYearChange") == "True";
}

bool Interview_callbacks::election(FormData* copy) {
    return copyText(copy, "Dec31") != "True" && copyText(copy, "fiscalYearChange") != "True";
}

std::string Interview_callbacks::childLineAmount(FormData* copy, std::string_view field) {
    if (copyText(copy, "reconciliation").empty()) return "";
    FormData* child = copy->childForms[childSlotT1139 - 1];
    return shownAmount(copyNumber(child, field));
}

std::string Interview_callbacks::amountE(FormData* copy) { return childLineAmount(copy, "business1_lineE"); }
std::string Interview_callbacks::amountJ(FormData* copy) { return childLineAmount(copy, "business1_lineJ"); }

bool Interview_callbacks::RRSPOver(FormData* copy) { return rrspOverContribution(copy) > 0; }

std::string Interview_callbacks::overContribution(FormData* copy) {
    const double over = rrspOverContribution(copy);
    return over > 0 ? shownAmount(over) : std::string();
}

std::string Interview_callbacks::amountOver(FormData* copy, std::string_view more, std::string_view less) {
    const double d = copyNumber(copy, more) - copyNumber(copy, less);
    return d > 0 ? shownAmount(d) : std::string();
}

bool Interview_callbacks::HBPIncome(FormData* copy) { return copyNumber(copy, "line246_1") > copyNumber(copy, "line246"); }
std::string Interview_callbacks::HBPAmount(FormData* copy) { return amountOver(copy, "line246_1", "line246"); }
bool Interview_callbacks::LLPIncome(FormData* copy) { return copyNumber(copy, "line262_1") > copyNumber(copy, "line262"); }
std::string Interview_callbacks::LLPAmount(FormData* copy) { return amountOver(copy, "line262_1", "line262"); }

bool Interview_callbacks::RPPIncome(FormData*) { return copy0Number("RPP", "line35") != 0; }
std::string Interview_callbacks::RPPAmount(FormData*) { return shownAmount(copy0Number("RPP", "line35")); }

const CallbackEntries<CB::BlockFn>& federalBlockConditions() {
    static const CallbackEntries<CB::BlockFn> t = {
        {"employment1", &CB::flagOfReturn0<"Employement">},
        {"employment2", &CB::flagOfReturn1<"Employement">},
        {"selfEmployment1", &CB::flagOfReturn0<"Self-employement">},
        {"selfEmployment2", &CB::flagOfReturn1<"Self-employement">},
        {"CAIS1", &CB::flagOfReturn0<"Farming">},
        {"CAIS2", &CB::flagOfReturn1<"Farming">},
        {"investment1", &CB::flagOfReturn0<"Investment">},
        {"investment2", &CB::flagOfReturn1<"Investment">},
        {"capitalGain1", &CB::flagOfReturn0<"CapitalGains">},
        {"capitalGain2", &CB::flagOfReturn1<"CapitalGains">},
        {"RRSP1", &CB::flagOfReturn0<"RRSP">},
        {"RRSP2", &CB::flagOfReturn1<"RRSP">},
        {"Dec31", &CB::Dec31},
        {"election", &CB::election},
        {"RRSPOver", &CB::RRSPOver},
        {"HBPIncome", &CB::HBPIncome},
        {"LLPIncome", &CB::LLPIncome},
        {"RPPIncome", &CB::RPPIncome},
    };
    return t;
}

const CallbackEntries<CB::ValueFn>& federalValues() {
    static const CallbackEntries<CB::ValueFn> t = {
        {"amountE", &CB::amountE},
        {"amountJ", &CB::amountJ},
        {"overContribution", &CB::overContribution},
        {"HBPAmount", &CB::HBPAmount},
        {"LLPAmount", &CB::LLPAmount},
        {"RPPAmount", &CB::RPPAmount},
    };
    return t;
}

}  // namespace qm
