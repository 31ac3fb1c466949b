/*
 * Works out the worksheet amounts that a province's tax form takes over, using the figures of the
 * province's row. Fields are declared in two stages, results first and working lines later, and
 * declareLinks names the sources of each calculated line. Values then run down each block: a
 * source from another form, a threshold or split, a reduction, and a result that mostly cannot
 * fall below 0. The row's switches decide which blocks exist, and the declarations and links test
 * the same switches.
 */
#include "forms/provincial/kinds/ProvincialWorksheet.h"

#include "forms/FormHelpers.h"
#include "platform/Foundation.h"
#include "forms/year2009/ProvincialFigures.h"
#include "forms/year2009/Year2009.h"

namespace qm {

// The results the tax form reads exist from start-up; the rest at set-up.
void FormProvincialWS::add_fields() {
    FormData::add_fields();
    const WorksheetFigures::Pages& pages = figures.worksheet.pages;
    // This switch also guards the blocks in add_internal_fields and declareLinks. The three must
    // agree, or links would name fields that were never declared.
    if (figures.worksheet.creditBlocks) {
        pageNum = 1;
        new_field("line5808_line7", fieldTypeMoney);
        if (hasDependantBlock()) new_field("line5816_line3", fieldTypeMoney);
        pageNum = pages.supplementResult;
        new_field("line5844_line5", fieldTypeMoney);
    }
    pageNum = pages.dividends;
    new_field("line6152_line0", fieldTypeMoney);
    new_field("line6152_line6", fieldTypeMoney);
    pageNum = pages.political;
    // Row 7 of each column is the part of a political chart declared at this stage; the chart's
    // own declare() is called at set-up. A province without a chart gives an empty list, and the
    // loop does nothing.
    for (const BracketChart* political : politicalCharts(figures.worksheet))
        for (int k = 1; k <= political->columns(); ++k) new_field(political->fieldName(k, 7), fieldTypeMoney);
    add_own_public_fields();
}

void FormProvincialWS::add_internal_fields() {
    const WorksheetFigures& w = figures.worksheet;
    auto money = [this](const char* name) { new_field(name, fieldTypeMoney); };
    // The start text is passed only when the row asks for it. With or without it, the line has a
    // calculation method that sets the threshold times the rate.
    auto threshold = [&](const char* name, double amount) {
        new_field(name, fieldTypeMoney, subTypeNone, -1, w.thresholdTexts ? formatF0(amount).c_str() : nullptr);
    };
    if (w.creditBlocks) {
        pageNum = 1;
        money("line5808_line1");
        money("line5808_line2");
        threshold("line5808_line3", w.ageThreshold);
        money("line5808_line4");
        // This percentage has no calculation method or link of its own here. It starts from the
        // year's figure, and line5808_line6_1 multiplies by whatever the field holds.
        new_field("line5808_line5", fieldTypePercent, subTypeNone, -1, year::figureText(year::provincialAgeReductionPercent).c_str());
        money("line5808_line6_1");
        money("line5808_line6");
        if (hasDependantBlock()) {
            money("line5816_line1");
            money("line5816_line2");
        }
        pageNum = w.pages.supplement;
        money("line5844_line1");
        money("line5844_line2");
        threshold("line5844_line3", w.careThreshold);
        money("line5844_line4");
        money("line5844_line4_1");
    }
    pageNum = w.pages.dividends;
    for (const char* f : {"line6152_line0_1", "line6152_line1", "line6152_line2", "line6152_line3", "line6152_line4",
                          "line6152_line5"})
        money(f);
    pageNum = w.pages.political;
    for (const BracketChart* political : politicalCharts(w)) political->declare(*this, false);
    // Unused places in the array are null and are skipped. These fields get no link or calculation
    // method in this class.
    for (const char* f : w.entryOnly)
        if (f) money(f);
    add_own_internal_fields();
}

// The first chart comes before the second, and a null chart is left out, so callers can use the
// pointers without testing them.
std::vector<const BracketChart*> FormProvincialWS::politicalCharts(const WorksheetFigures& w) {
    std::vector<const BracketChart*> charts;
    for (const ProvincialChart* c : {&w.political, &w.secondPolitical})
        if (c->chart) charts.push_back(c->chart);
    return charts;
}

// Each entry names a line and then the fields its calculation method reads. When a method starts
// reading another field, its entry here has to change too. The function is static and works on the
// form type, so the figures come in as a parameter instead of from a copy.
void FormProvincialWS::declareLinks(FormBase& type, const WorksheetFigures& w) {
    FormBase& t = type;
    if (w.creditBlocks) {
        links(t, "line5808_line1", {"WS line301_line1", "ID rate"});
        links(t, "line5808_line2", {"T1 line236", "S3 line5230"});
        links(t, "line5808_line3", {"ID rate"});
        links(t, "line5808_line4", {"line5808_line2", "line5808_line3"});
        links(t, "line5808_line6_1", {"line5808_line4", "line5808_line5"});
        links(t, "line5808_line6", {"line5808_line6_1"});
        links(t, "line5808_line7", {"line5808_line1", "line5808_line6"});
        // The same test as hasDependantBlock(), written out because a static function has no copy
        // to call it on.
        if (w.dependantBase != 0) {
            links(t, "line5816_line1", {"S5 chart2_claim305", "ID rate"});
            links(t, "line5816_line2", {"S5 chart2_claim305", "S5 chart1_net_income"});
            links(t, "line5816_line3", {"line5816_line1", "line5816_line2"});
        }
        links(t, "line5844_line1", {"WS line316_line1", "ID rate"});
        links(t, "line5844_line2", {"WS line316_line2"});
        links(t, "line5844_line3", {"ID rate"});
        links(t, "line5844_line4_1", {"line5844_line2", "line5844_line3"});
        links(t, "line5844_line4", {"line5844_line4_1"});
        links(t, "line5844_line5", {"line5844_line1", "line5844_line4"});
    }
    // The dividend lines stand outside the creditBlocks test, so they are linked for every
    // province, as they are declared for every province.
    links(t, "line6152_line0_1", {"T1 line120"});
    links(t, "line6152_line0", {"line6152_line0_1"});
    links(t, "line6152_line1", {"T1 line180", "T1 line120"});
    links(t, "line6152_line2", {"T1 line180"});
    links(t, "line6152_line3", {"line6152_line1", "line6152_line2"});
    links(t, "line6152_line4", {"line6152_line2"});
    links(t, "line6152_line5", {"line6152_line3"});
    links(t, "line6152_line6", {"line6152_line4", "line6152_line5"});
    for (const BracketChart* political : politicalCharts(w)) political->link(t);
}

// The table holds the methods of all blocks, including those a province's row switches off. Only
// the names that depend on the province are added later, in methodsOf.
QM_METHODS_BEGIN(FormProvincialWS, FormData)
    QM_CAL(line5808_line1_cal)
    QM_CAL(line5808_line2_cal)
    QM_CAL(line5808_line3_cal)
    QM_CAL(line5808_line4_cal)
    QM_CAL(line5808_line6_1_cal)
    QM_CAL(line5808_line6_cal)
    QM_CAL(line5808_line7_cal)
    QM_CAL(line5816_line1_cal)
    QM_CAL(line5816_line2_cal)
    QM_CAL(line5816_line3_cal)
    QM_CAL(line5844_line1_cal)
    QM_CAL(line5844_line2_cal)
    QM_CAL(line5844_line3_cal)
    QM_CAL(line5844_line4_1_cal)
    QM_CAL(line5844_line4_cal)
    QM_CAL(line5844_line5_cal)
    QM_CAL(line6152_line0_1_cal)
    QM_CAL(line6152_line0_cal)
    QM_CAL(line6152_line1_cal)
    QM_CAL(line6152_line2_cal)
    QM_CAL(line6152_line3_cal)
    QM_CAL(line6152_line4_cal)
    QM_CAL(line6152_line5_cal)
    QM_CAL(line6152_line6_cal)
QM_METHODS_END

// The political table's cells, named after the tax-form line that takes the credit.
const MethodTable& FormProvincialWS::methodsOf(const char* code) {
    // The lambda captures nothing, which lets it pass as the plain function pointer
    // provinceMethods expects. The row reaches it as `p`.
    return provinceMethods("(WS)", code, methodTable(), [](MethodTable& t, const ProvinceFigures& p) {
        for (const ProvincialChart* c : {&p.worksheet.political, &p.worksheet.secondPolitical})
            if (c->chart) c->methods(t);
    });
}

// The figures for amounts and thresholds are multiplied by this rate, which is why their lines
// link to "ID rate". The dividend rates are used without it.
double FormProvincialWS::rate() { return val("rate", "ID"); }

// Age amount: the amount for a person 65 or older, less 15 % of the net
// income above the threshold.
void FormProvincialWS::line5808_line1_cal() {
    // The "WS" form named here is a different form from this worksheet. Its line serves only as a
    // yes or no; the amount comes from the province's row.
    if (val("line301_line1", "WS") != 0) setResult(figures.worksheet.ageAmount * rate()); else setResult0(0);
}
void FormProvincialWS::line5808_line2_cal() { setResult(pos(val("line236", "T1") - val("line5230", "S3"))); }
void FormProvincialWS::line5808_line3_cal() { setResult(figures.worksheet.ageThreshold * rate()); }
// Held at 0 so that income below the threshold gives no negative reduction, which would raise the
// credit.
void FormProvincialWS::line5808_line4_cal() { setResult(pos(val("line5808_line2") - val("line5808_line3"))); }
void FormProvincialWS::line5808_line6_1_cal() { setResult(val("line5808_line4") * val("line5808_line5")); }
void FormProvincialWS::line5808_line6_cal() { setResult(val("line5808_line6_1")); }
void FormProvincialWS::line5808_line7_cal() { setResult(pos(val("line5808_line1") - val("line5808_line6"))); }

// Eligible dependant: the base less the dependant's net income, when one is claimed on line 305.
void FormProvincialWS::line5816_line1_cal() {
    if (fieldCountValue("chart2_claim305", "S5") != 0) setResult(figures.worksheet.dependantBase * rate()); else setResult0(0);
}
void FormProvincialWS::line5816_line2_cal() {
    if (fieldCountValue("chart2_claim305", "S5") != 0) setResult(fieldMaxValue("chart1_net_income", "S5")); else setResult0(0);
}
// With a base of 8,000 at rate 1, a net income of 3,000 leaves 5,000, and one of 9,000 leaves 0.
// Without a claim both lines are 0, and so is the result.
void FormProvincialWS::line5816_line3_cal() { setResult(pos(val("line5816_line1") - val("line5816_line2"))); }

// Disability supplement for a person under 18, less the care expenses above the threshold.
void FormProvincialWS::line5844_line1_cal() {
    if (val("line316_line1", "WS") != 0) setResult(figures.worksheet.supplement * rate()); else setResult0(0);
}
void FormProvincialWS::line5844_line2_cal() { setResult(val("line316_line2", "WS")); }
void FormProvincialWS::line5844_line3_cal() { setResult(figures.worksheet.careThreshold * rate()); }
void FormProvincialWS::line5844_line4_1_cal() { setResult(pos(val("line5844_line2") - val("line5844_line3"))); }
void FormProvincialWS::line5844_line4_cal() { setResult(val("line5844_line4_1")); }
void FormProvincialWS::line5844_line5_cal() { setResult(pos(val("line5844_line1") - val("line5844_line4"))); }

// Dividend tax credit: all dividends at the eligible rate (line 0), or the
// other dividends at their rate and the eligible ones at theirs (line 6).
void FormProvincialWS::line6152_line0_1_cal() { setResult(val("line120", "T1")); }
void FormProvincialWS::line6152_line0_cal() { setResult(val("line6152_line0_1") * figures.worksheet.eligibleDividendRate); }
void FormProvincialWS::line6152_line1_cal() {
    if (val("line180", "T1") != 0) setResult(val("line120", "T1")); else setResult0(0);
}
void FormProvincialWS::line6152_line2_cal() { setResult(val("line180", "T1")); }
void FormProvincialWS::line6152_line3_cal() { setResult(pos(val("line6152_line1") - val("line6152_line2"))); }
void FormProvincialWS::line6152_line4_cal() { setResult(val("line6152_line2") * figures.worksheet.otherDividendRate); }
void FormProvincialWS::line6152_line5_cal() { setResult(val("line6152_line3") * figures.worksheet.eligibleDividendRate); }
void FormProvincialWS::line6152_line6_cal() { setResult(val("line6152_line4") + val("line6152_line5")); }

}  // namespace qm
