#include "forms/federal/FormT1A.h"

#include <algorithm>
#include <vector>

#include "forms/FormHelpers.h"
#include "forms/statements/StatementBlocks.h"
#include "forms/year2009/Year2009.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "platform/Rounding.h"

namespace qm {

namespace {
// The T1 lines of each income and loss row: added lines, then subtracted lines.
struct Row {
    int row;
    std::vector<const char*> plus;
    std::vector<const char*> minus;
};
const std::vector<Row>& incomeRows() {
    static const std::vector<Row> rows = {
        {1, {"line101", "line104"}, {"line207", "line212", "line229", "line231"}},
        {2, {"line120", "line121"}, {"line221"}},
        {3, {"line122"}, {}},
        {4, {"line126"}, {}},
        {5, {"line135"}, {}},
        {6, {"line137"}, {}},
        {7, {"line139"}, {}},
        {8, {"line141"}, {}},
        {9, {"line143"}, {}},
        {10, {"line127"}, {}},
        {11, {"line147"}, {}},
        {20, {"line113", "line114", "line115", "line116", "line117", "line119", "line125", "line128", "line129", "line130"}, {}},
        {22, {"line208", "line209", "line210", "line213", "line214", "line215", "line219", "line220", "line222", "line223", "line232", "line235"}, {}},
    };
    return rows;
}
// Deductions counted with the losses, rows 12 to 18.
const char* const kLossLines[] = {"line253", "line254", "line217", "line244", "line248", "line249", "line250"};
// The part of line 256 that the non-capital loss counts as it counts line 250:
// the amounts deductible under paragraphs 110(1)(f) and (g), which the detail
// of line 256 tells apart. They are box 21 of the T4E slips (paragraph (g)),
// foreign pensions tax-free in Canada, income exempt under a tax treaty, and
// the treaty's 15% of United States social security benefits (paragraph (f));
// the amounts the person specifies on APPENDIX may be
// deducted under other provisions (a vow of perpetual poverty, for one) and
// are left to line 19.
double exemptIncomeOf256(const ReturnLine& line, const ReturnLine& total) {
    return total("box21", "T4E") + line("line256_0", "APPENDIX") + line("line256_1", "APPENDIX") +
           year::t1Line256Share * line("line115_1", "APPENDIX");
}
// The three carried-back years of each section, with the section's available loss.
const char* const kSections[][4] = {{"line6625", "line6626", "line6627", "lineF"},
                                    {"line6630", "line6631", "line6632", "lineI"},
                                    {"line6636", "line6637", "line6638", "lineK"},
                                    {"line6642", "line6643", "line6644", "sectionIV_line1"},
                                    {"line6648", "line6649", "line6650", "sectionV_line1"}};

const Row* incomeRow(int row) {
    for (const Row& r : incomeRows())
        if (r.row == row) return &r;
    return nullptr;
}
// The source amount X of a row, from the T1 lines as `t1` reads them.
template <class T1Line>
double amountOf(const Row& r, T1Line&& t1) {
    double x = 0;
    for (const char* l : r.plus) x += t1(l);
    for (const char* l : r.minus) x -= t1(l);
    return x;
}
double amountOf(const Row& r) {
    return amountOf(r, [](const char* l) { return val(l, "T1"); });
}
double years(const char* a, const char* b, const char* c) { return val(a) + val(b) + val(c); }
}  // namespace

void FormT1As::init() {
    FormBase::init();
    add_formData();
}

void FormT1A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("name", fieldTypeText);
    new_field("SIN", fieldTypeSIN);
    new_field("address", fieldTypeText);
    for (int i = 1; i <= 11; ++i) new_field(format("income%i", i), fieldTypeMoney);
    new_field("income20", fieldTypeMoney);
    for (int i = 1; i <= 9; ++i) new_field(format("loss%i", i), fieldTypeMoney);
    for (int i = 12; i <= 18; ++i) new_field(format("loss%i", i), fieldTypeMoney);
    new_field("loss256", fieldTypeMoney);
    new_field("loss19", fieldTypeMoney);
    new_field("lineA", fieldTypeMoney);
    new_field("lineB", fieldTypeMoney);
    new_field("income22", fieldTypeMoney);
    for (const char* f : {"lineNote2", "lineC_1", "lineC", "lineD", "lineE", "lineF"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"line6625", "line6626", "line6627"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"lineG_1", "lineG", "sectionI_result"}) new_field(f, fieldTypeMoney);

    pageNum = 2;
    for (const char* f : {"sectionII_line1", "sectionII_line2", "lineH", "lineI"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"line6630", "line6631", "line6632"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"lineJ_1", "lineJ", "sectionII_result", "lineK"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"line6636", "line6637", "line6638"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"lineO_1", "lineO", "sectionIII_result", "sectionIV_line1"}) new_field(f, fieldTypeMoney);
    for (const char* f : {"line6642", "line6643", "line6644"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"sectionIV_line2_1", "sectionIV_line2", "sectionIV_result", "sectionV_line1"})
        new_field(f, fieldTypeMoney);
    for (const char* f : {"line6648", "line6649", "line6650"}) new_field(f, fieldTypeMoney, subTypeNone, 0);
    for (const char* f : {"sectionV_line2_1", "sectionV_line2", "sectionV_result"}) new_field(f, fieldTypeMoney);
    new_field("line6655_year", fieldTypeYear);
    new_field("line6655_month", fieldTypeMonth);
    new_field("line6655_day", fieldTypeDay);
    new_field("telephone", fieldTypeText);

    // The restricted farm loss pool of the farming statements, which share the
    // part not allowed that Section V takes, and the allowance pool of the
    // rental statements: each worked out here once for a change.
    pageNum = 0;
    new_field(restrictedFarmIncomeField, fieldTypeMoney);
    new_field(restrictedFarmLossesField, fieldTypeMoney);
    new_field(rentalAllowanceIncomeField, fieldTypeMoney);
    new_field(rentalAllowanceClaimedField, fieldTypeMoney);
}

void FormT1As::add_cal_srcs() {
    links(*this, "name", {"ID first_name", "ID last_name"});
    links(*this, "SIN", {"ID SIN"});
    for (const Row& r : incomeRows()) {
        for (auto* lines : {&r.plus, &r.minus})
            for (const char* l : *lines) {
                add_field_src(format("income%i", r.row), l, "T1");
                if (r.row <= 9) add_field_src(format("loss%i", r.row), l, "T1");
            }
    }
    for (int i = 0; i < 7; ++i) add_field_src(format("loss%i", 12 + i), kLossLines[i], "T1");
    links(*this, "loss256", {"T4E box21", "APPENDIX line256_0", "APPENDIX line256_1", "APPENDIX line115_1"});
    for (int i = 1; i <= 11; ++i) add_field_src("lineA", format("income%i", i));
    add_field_src("lineA", "income20");
    for (int i = 1; i <= 19; ++i)
        if (i != 10 && i != 11) add_field_src("lineB", format("loss%i", i));
    add_field_src("lineB", "loss256");
    links(*this, "lineC_1", {"lineA", "income22", "lineNote2"});
    links(*this, "lineC", {"lineC_1"});
    links(*this, "lineD", {"lineB", "lineC"});
    links(*this, "lineE", {"lineD", "lineH"});
    links(*this, "lineF", {"lineD", "lineE"});
    links(*this, "lineG_1", {"line6625", "line6626", "line6627"});
    links(*this, "lineG", {"lineG_1"});
    links(*this, "sectionI_result", {"lineF", "lineG"});
    links(*this, "sectionII_line1", {"T1 line141", "T1 line143"});
    links(*this, "sectionII_line2", {"T1 line141", "T1 line143"});
    links(*this, "lineH", {"sectionII_line1", "sectionII_line2"});
    links(*this, "lineI", {"lineE"});
    links(*this, "lineJ_1", {"line6630", "line6631", "line6632"});
    links(*this, "lineJ", {"lineJ_1"});
    links(*this, "lineK", {"S3 line199"});
    links(*this, "sectionII_result", {"lineI", "lineJ"});
    links(*this, "lineO_1", {"line6636", "line6637", "line6638"});
    links(*this, "lineO", {"lineO_1"});
    links(*this, "sectionIII_result", {"lineK", "lineO"});
    links(*this, "sectionIV_line1", {"S3 eighth_gain"});
    links(*this, "sectionIV_line2_1", {"line6642", "line6643", "line6644"});
    links(*this, "sectionIV_line2", {"sectionIV_line2_1"});
    links(*this, "sectionIV_result", {"sectionIV_line1", "sectionIV_line2"});
    for (const char* form : farmingStatements) add_field_src("sectionV_line1", "line141_1", form);
    links(*this, "sectionV_line2_1", {"line6648", "line6649", "line6650"});
    links(*this, "sectionV_line2", {"sectionV_line2_1"});
    links(*this, "sectionV_result", {"sectionV_line1", "sectionV_line2"});
    linkRestrictedFarmPool(*this, restrictedFarmIncomeField);
    linkRestrictedFarmPool(*this, restrictedFarmLossesField);
    linkRentalAllowancePool(*this, rentalAllowanceIncomeField);
    linkRentalAllowancePool(*this, rentalAllowanceClaimedField);
}

QM_METHODS_BEGIN(FormT1A, FormData)
    QM_CAL(name_cal)
    QM_CAL(SIN_cal)
    QM_CAL(income1_cal)
    QM_CAL(income2_cal)
    QM_CAL(income3_cal)
    QM_CAL(income4_cal)
    QM_CAL(income5_cal)
    QM_CAL(income6_cal)
    QM_CAL(income7_cal)
    QM_CAL(income8_cal)
    QM_CAL(income9_cal)
    QM_CAL(income10_cal)
    QM_CAL(income11_cal)
    QM_CAL(income20_cal)
    QM_CAL(income22_cal)
    QM_CAL(loss1_cal)
    QM_CAL(loss2_cal)
    QM_CAL(loss3_cal)
    QM_CAL(loss4_cal)
    QM_CAL(loss5_cal)
    QM_CAL(loss6_cal)
    QM_CAL(loss7_cal)
    QM_CAL(loss8_cal)
    QM_CAL(loss9_cal)
    QM_CAL(loss12_cal)
    QM_CAL(loss13_cal)
    QM_CAL(loss14_cal)
    QM_CAL(loss15_cal)
    QM_CAL(loss16_cal)
    QM_CAL(loss17_cal)
    QM_CAL(loss18_cal)
    QM_CAL(loss256_cal)
    QM_CAL(lineA_cal)
    QM_CAL(lineB_cal)
    QM_CAL(lineC_1_cal)
    QM_CAL(lineC_cal)
    QM_CAL(lineD_cal)
    QM_CAL(lineE_cal)
    QM_CAL(lineF_cal)
    QM_CAL(lineG_1_cal)
    QM_CAL(lineG_cal)
    QM_CAL(sectionI_result_cal)
    QM_CAL(sectionII_line1_cal)
    QM_CAL(sectionII_line2_cal)
    QM_CAL(lineH_cal)
    QM_CAL(lineI_cal)
    QM_CAL(lineJ_1_cal)
    QM_CAL(lineJ_cal)
    QM_CAL(sectionII_result_cal)
    QM_CAL(lineK_cal)
    QM_CAL(lineO_1_cal)
    QM_CAL(lineO_cal)
    QM_CAL(sectionIII_result_cal)
    QM_CAL(sectionIV_line1_cal)
    QM_CAL(sectionIV_line2_1_cal)
    QM_CAL(sectionIV_line2_cal)
    QM_CAL(sectionIV_result_cal)
    QM_CAL(sectionV_line1_cal)
    QM_CAL(sectionV_line2_1_cal)
    QM_CAL(sectionV_line2_cal)
    QM_CAL(sectionV_result_cal)
    QM_CAL(restrictedFarm_income_cal)
    QM_CAL(restrictedFarm_losses_cal)
    QM_CAL(rentalAllowance_income_cal)
    QM_CAL(rentalAllowance_claimed_cal)
QM_METHODS_END

// The person, from the identification form.
void FormT1A::name_cal() { setResultText(identificationName()); }
void FormT1A::SIN_cal() { setResultText(fieldValue("SIN", "ID").stringValue()); }

// Income of a source: its T1 amount when positive.
void FormT1A::income_cal(int row) {
    const Row* r = incomeRow(row);
    setResult(r ? pos(amountOf(*r)) : 0);
}
// Loss of a source: its T1 amount when negative, as a positive amount; rows 12 to 18 are deductions.
void FormT1A::loss_cal(int row) {
    if (row >= 12 && row <= 18) {
        setResult(pos(val(kLossLines[row - 12], "T1")));
        return;
    }
    const Row* r = incomeRow(row);
    setResult(r ? pos(-amountOf(*r)) : 0);
}

// The amounts of line 256 deducted under paragraphs 110(1)(f) and (g).
void FormT1A::loss256_cal() {
    const ReturnLine line = [](std::string_view field, std::string_view form) { return val(field, form); };
    const ReturnLine total = [](std::string_view field, std::string_view form) { return fieldSumValue(field, form); };
    setResult(pos(exemptIncomeOf256(line, total)));
}

// Line A: total income.
void FormT1A::lineA_cal() {
    double total = val("income20");
    for (int i = 1; i <= 11; ++i) total += val(format("income%i", i));
    setResult(total);
}
// Line B: total losses.
void FormT1A::lineB_cal() {
    double total = 0;
    for (int i = 1; i <= 19; ++i)
        if (i != 10 && i != 11) total += val(format("loss%i", i));
    setResult(total + val("loss256"));
}
// Line C: net income, line A less the deductions and the adjustment, not below 0.
void FormT1A::lineC_1_cal() { setResult(pos(val("lineA") - val("income22") - val("lineNote2"))); }
void FormT1A::lineC_cal() { setResult(val("lineC_1")); }
// Line D: non-capital loss of the year.
void FormT1A::lineD_cal() { setResult(pos(val("lineB") - val("lineC"))); }
// Line E: its farming or fishing part.
void FormT1A::lineE_cal() { setResult(std::min(val("lineD"), val("lineH"))); }
// Line F: non-capital loss available for carry-back.
void FormT1A::lineF_cal() { setResult(pos(val("lineD") - val("lineE"))); }
// Section I.
void FormT1A::lineG_1_cal() { setResult(years("line6625", "line6626", "line6627")); }
void FormT1A::lineG_cal() { setResult(val("lineG_1")); }
void FormT1A::sectionI_result_cal() { setResult(pos(val("lineF") - val("lineG"))); }

// Section II: net farming and fishing loss and income.
void FormT1A::sectionII_line1_cal() { setResult(pos(-(val("line141", "T1") + val("line143", "T1")))); }
void FormT1A::sectionII_line2_cal() { setResult(pos(val("line141", "T1") + val("line143", "T1"))); }
void FormT1A::lineH_cal() { setResult(pos(val("sectionII_line1") - val("sectionII_line2"))); }
void FormT1A::lineI_cal() { setResult(val("lineE")); }
void FormT1A::lineJ_1_cal() { setResult(years("line6630", "line6631", "line6632")); }
void FormT1A::lineJ_cal() { setResult(val("lineJ_1")); }
void FormT1A::sectionII_result_cal() { setResult(pos(val("lineI") - val("lineJ"))); }

// Section III: net capital loss of the year (Schedule 3).
void FormT1A::lineK_cal() { setResult(pos(-val("line199", "S3"))); }
void FormT1A::lineO_1_cal() { setResult(years("line6636", "line6637", "line6638")); }
void FormT1A::lineO_cal() { setResult(val("lineO_1")); }
void FormT1A::sectionIII_result_cal() { setResult(pos(val("lineK") - val("lineO"))); }

// Section IV: listed personal property loss, over the Schedule 3 copies.
void FormT1A::sectionIV_line1_cal() { setResult(pos(-fieldSumValue("eighth_gain", "S3"))); }
void FormT1A::sectionIV_line2_1_cal() { setResult(years("line6642", "line6643", "line6644")); }
void FormT1A::sectionIV_line2_cal() { setResult(val("sectionIV_line2_1")); }
void FormT1A::sectionIV_result_cal() { setResult(pos(val("sectionIV_line1") - val("sectionIV_line2"))); }

// Section V: restricted farm loss of the farming statements.
void FormT1A::sectionV_line1_cal() {
    double total = 0;
    for (const char* form : farmingStatements) total += fieldSumValue("line141_1", form);
    setResult(pos(-total));
}
void FormT1A::sectionV_line2_1_cal() { setResult(years("line6648", "line6649", "line6650")); }
void FormT1A::sectionV_line2_cal() { setResult(val("sectionV_line2_1")); }
void FormT1A::sectionV_result_cal() { setResult(pos(val("sectionV_line1") - val("sectionV_line2"))); }

// The restricted farm loss pool: the incomes (losses) of the farming statements
// whose loss type is P, added; and their losses added.
void FormT1A::restrictedFarm_income_cal() {
    const RestrictedFarmPool pool = restrictedFarmPool();
    setPoolSums(pool.income, restrictedFarmLossesField, pool.losses);
}
void FormT1A::restrictedFarm_losses_cal() {
    const RestrictedFarmPool pool = restrictedFarmPool();
    setPoolSums(pool.losses, restrictedFarmIncomeField, pool.income);
}
// The rental allowance pool: the incomes before the allowance of the rental
// statements, added; and the allowances they claim added.
void FormT1A::rentalAllowance_income_cal() {
    const RentalAllowancePool pool = rentalAllowancePool();
    setPoolSums(pool.income, rentalAllowanceClaimedField, pool.claimed);
}
void FormT1A::rentalAllowance_claimed_cal() {
    const RentalAllowancePool pool = rentalAllowancePool();
    setPoolSums(pool.claimed, rentalAllowanceIncomeField, pool.income);
}

// The three years of a section together are at most the section's available loss.
bool FormT1A::form_validate(FieldData* f) {
    for (const auto& s : kSections) {
        for (int k = 0; k < 3; ++k) {
            if (f->fieldName != s[k]) continue;
            double total = doubleValue(validValue);
            for (int j = 0; j < 3; ++j)
                if (j != k) total += field(s[j])->numValue;
            if (total > field(s[3])->numValue) {
                setMsgBox("Exceed the total amount available to carry back.");
                return false;
            }
            return true;
        }
    }
    return true;
}

// Printed when some loss is carried back.
int FormT1A::printNum() {
    for (const char* f : {"lineG_1", "lineJ_1", "lineO_1", "sectionIV_line2_1", "sectionV_line2_1"})
        if (field(f)->numValue != 0) return 0;
    return -1;
}

}  // namespace qm
