/*
 * Takes a planner from its command through slider moves, evaluation and search to closing. command
 * checks the input, lets the view sample the returns and records the planner in shown, which the
 * later actions test first and do nothing when it is empty. evaluate writes the current point into
 * the returns for a look, apply changes only the kept values or declines, and close writes the
 * kept values back, so an evaluated point that was not applied is undone. The RRSP planner has no
 * apply, so its lines return to their opening amounts.
 */
#include "planner/PlannerSheets.h"

#include <cmath>

#include "model/Access.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/Validation.h"
#include "model/WorkBook.h"
#include "platform/Foundation.h"

namespace qm {

// Names must match exactly, case included; anything else gives nullopt.
std::optional<Planner> plannerNamed(std::string_view name) {
    if (name == "RRSP") return Planner::RRSP;
    if (name == "pension") return Planner::Pension;
    if (name == "medical") return Planner::Medical;
    if (name == "donation") return Planner::Donation;
    return std::nullopt;
}

const char* plannerHelpPage(Planner p) {
    switch (p) {
        case Planner::RRSP: return "RRSP.htm";
        case Planner::Pension: return "pension.htm";
        case Planner::Medical: return "medical.htm";
        case Planner::Donation: return "donation.htm";
    }
    return "";
}

// One object built on first use and kept until the program ends. Its views carry their fields from
// one session to the next, so genList has to set afresh whatever it relies on.
PlannerSheets& plannerSheets() {
    static PlannerSheets sheets;
    return sheets;
}

PlannerChartView& PlannerSheets::view(Planner p) {
    switch (p) {
        case Planner::RRSP: return picture1;
        case Planner::Pension: return picture2;
        case Planner::Medical: return picture3;
        case Planner::Donation: return picture4;
    }
    return picture1;
}

PlannerChartView* PlannerSheets::shownView() { return shown ? &view(*shown) : nullptr; }

namespace {

// Shows a form in the editor as choosing it does: put in use (a deferred
// form is set up) when it is not, then shown.
void showPlannerForm(const char* formName) {
    if (Taxpayer* t = currentTaxpayer()) {
        int row = t->formList.indexOf(formName);
        // Rows of type "D" or "C" are not switched on here. They take the else branch, as do forms
        // already in use, and are set up there if the return has the form.
        if (row >= 0 && t->formList.getFormType(row) != "D" && t->formList.getFormType(row) != "C" &&
            !t->formList.getFormUsed(row))
            t->switchFormOn(row);
        else if (FormBase* type = t->form(formName))
            setUpDeferredForm(*type);
    }
    currForm = formName;
    currFormIndex = 0;
    currPageIndex = 1;
    services().showForm(formName, 0, 0);
}

const char* const kDonationAmounts[4] = {"chart04_available", "chart03_amount1", "chart04_available_1",
                                         "chart03_amount1_1"};

// Tells the windows when a command ends, however it ends.
struct Notify {
    // A reference, not a copy, so a Notify must stay a local of the member function whose callback
    // it uses. Its destructor runs on every return path, after the last change to the planner's
    // state.
    const std::function<void()>& changed;
    ~Notify() {
        if (changed) changed();
    }
};

void markUnsaved() {
    if (thisWorkBook) thisWorkBook->saved = false;
}

}  // namespace

// Answers true only when a planner was opened. Each refusal comes before sampling, so no trial
// amount has been written by then.
bool PlannerSheets::command(Planner p) {
    Notify after(changed);
    if (!validateField()) return false;
    // One planner at a time. A second genList would keep amounts the first planner had merely
    // evaluated, and closing would then write them back as if they were the user's.
    if (shown) return false;
    if (!checkID()) return false;
    switch (p) {
        case Planner::RRSP: {
            if (amountOf("line150", "T1", currTaxpayer) == 0) {
                MsgBox("Total income (line 150 on form T1) is zero.\nPlease first enter your income before running "
                       "RRSP planner.");
                return false;
            }
            FieldData* limit = findField("RRSPLimit", "S7", 0, currTaxpayer);
            // Only an answer of 0 stops here. Otherwise genList charts without a limit, by setting
            // it to the largest contribution.
            if ((!limit || limit->dispValue().empty()) &&
                getMsgBox("RRSP planner will not check your RRSP over contribution since you have not entered RRSP "
                          "deduction limit in form S7.") == 0)
                return false;
            RRSPWizard();
            return true;
        }
        case Planner::Pension:
            if (taxpayerNumber == 1) {
                MsgBox("To use Pension Splitter, you must use joint spousal returns.\nPlease first add your spouse's "
                       "tax return before running Pension Splitter.");
                return false;
            }
            // Shown before line D is read, so that a form not yet in use is set up first. It also
            // leaves the form in front of the user when the command is refused.
            showPlannerForm("T1032");
            if (amountOf("lineD", "T1032", currTaxpayer) == 0) {
                MsgBox("You have no eligible pension income to split.\nPlease check line D on form T1032.");
                return false;
            }
            pensionSplitter();
            return true;
        case Planner::Medical:
            if (taxpayerNumber == 1) {
                MsgBox("To use Medical Expenses Planner, you must use joint spousal returns.\nPlease first add your "
                       "spouse's tax return before running Medical Expenses Planner.");
                return false;
            }
            showPlannerForm("APPENDIX");
            // The planner divides the expenses of both returns, so an amount on either one is
            // enough.
            if (getFieldSumValue("total", "MEDICAL", currTaxpayer) + getFieldSumValue("total", "MEDICAL", getSpouse()) ==
                0) {
                MsgBox("Total medical expenses on both tax returns are zero.\nPlease first enter your medical expenses "
                       "before running Medical Expenses Planner.");
                showPlannerForm("APPENDIX");
                return false;
            }
            medicalPlanner();
            return true;
        case Planner::Donation: {
            showPlannerForm("DONATION");
            double sum = 0;
            for (const char* f : kDonationAmounts) {
                sum += amountOf(f, "DONATION", currTaxpayer);
                // Unlike the pension and medical planners this one also runs on a single return,
                // so the spouse is read only when there are two.
                if (taxpayerNumber == 2) sum += amountOf(f, "DONATION", getSpouse());
            }
            if (sum == 0) {
                MsgBox("Total donation and gift on tax return(s) are zero.\nPlease first enter your donation and gift "
                       "before running Donation and Gift Planner.");
                showPlannerForm("DONATION");
                return false;
            }
            donationPlanner();
            return true;
        }
    }
    return false;
}

void PlannerSheets::RRSPWizard() {
    picture1.genList();
    // Set after sampling, so that the slider, evaluate, apply and close do nothing until the chart
    // has its data. The three functions below keep the same order.
    shown = Planner::RRSP;
    showPlannerForm("S7");
}

void PlannerSheets::pensionSplitter() {
    picture2.genList();
    shown = Planner::Pension;
    showPlannerForm("T1032");
}

void PlannerSheets::medicalPlanner() {
    picture3.genList();
    shown = Planner::Medical;
    showPlannerForm("APPENDIX");
}

void PlannerSheets::donationPlanner() {
    picture4.genList();
    shown = Planner::Donation;
    showPlannerForm("DONATION");
}

void PlannerSheets::slider(double value) {
    Notify after(changed);
    PlannerChartView* v = shownView();
    if (!v) return;
    // changeScroll reads the amount from the slider, so the new position must be stored first.
    v->slider.setValue(value);
    v->changeScroll();
}

void PlannerSheets::slider2(double value) {
    Notify after(changed);
    // An empty shown also compares unequal, so this covers the case of no open planner.
    if (shown != Planner::Donation) return;
    picture4.slider2.setValue(value);
    picture4.changeScroll2();
}

void PlannerSheets::refresh() {
    services().restoreValue();
    services().refreshChart();
}

void PlannerSheets::showComputedResults(PlannerChartView& v, int shownReturn, int otherReturn) {
    // Reads the returns as they stand, so the point must have been written before this is called.
    double a = refundOf(shownReturn), b = refundOf(otherReturn);
    v.text[4].text = money(a + b);
    v.text[5].text = money(a);
    v.text[6].text = money(b);
}

void PlannerSheets::evaluate() {
    Notify after(changed);
    if (!shown) return;
    switch (*shown) {
        case Planner::RRSP: {
            Picture1& v = picture1;
            const double c = v.currValue;
            if (c > v.lineValue2) {
                writeAmount(v.lineValue2, "line2", "S7", v.taxpayer);
                writeAmount(c - v.lineValue2, "line3", "S7", v.taxpayer);
            } else {
                writeAmount(c, "line2", "S7", v.taxpayer);
                writeAmount(0, "line3", "S7", v.taxpayer);
            }
            refresh();
            // The test is on the displayed text, so it depends on money() writing zero as "0.00".
            const std::string& over = v.text[3].text;
            if (!over.empty() && over != "0.00")
                MsgBox("You will have RRSP over contribution if current RRSP contribution is claimed.");
            break;
        }
        case Planner::Pension:
            picture2.setReturnValues(picture2.currValue);
            refresh();
            showComputedResults(picture2, picture2.shown, picture2.other);
            break;
        case Planner::Medical:
            picture3.setReturnValues(picture3.currValue);
            refresh();
            showComputedResults(picture3, picture3.shown, picture3.other);
            break;
        case Planner::Donation:
            picture4.setReturnValues(picture4.currValue, picture4.currMaxValue);
            refresh();
            showComputedResults(picture4, picture4.shown, picture4.other);
            break;
    }
}

void PlannerSheets::apply() {
    Notify after(changed);
    if (!shown) return;
    switch (*shown) {
        // Returns before the workbook is marked, since nothing is kept.
        case Planner::RRSP:
            return;
        case Planner::Pension:
            if (getMsgBox("Do you want to apply current split-pension amount (shown in the planner) to the tax "
                          "return?") != 1)
                return;
            // Only the kept value changes here; close writes it into the return.
            picture2.lineValueE = picture2.currValue;
            break;
        case Planner::Medical: {
            if (getMsgBox("Do you want to apply current Medical Expenses (shown in the planner) to the tax returns?") != 1)
                return;
            Picture3& v = picture3;
            // The same rule as Picture3::setReturnValues, stored instead of written. The two must
            // agree, or closing would leave a different split from the one evaluated.
            double d = v.maxValue - v.currValue;
            if (d > v.medicalTotal1) {
                v.toAmount2 = d - v.medicalTotal1;
                v.toAmount1 = 0;
            } else {
                v.toAmount1 = v.medicalTotal1 - d;
                v.toAmount2 = 0;
            }
            break;
        }
        case Planner::Donation: {
            // The question quotes the refunds and carry-forwards of the current point, so that
            // point has to be in the returns first. If the answer is no, it stays there until the
            // next evaluation or close.
            evaluate();
            Picture4& v = picture4;
            const double r1 = refundOf(v.shown), r2 = v.two ? refundOf(v.other) : 0;
            const double c1 = amountOf("chart04_carry", "DONATION", v.shown);
            const double u1 = amountOf("chart04_carry_1", "DONATION", v.shown);
            const double c2 = v.two ? amountOf("chart04_carry", "DONATION", v.other) : 0;
            const double u2 = v.two ? amountOf("chart04_carry_1", "DONATION", v.other) : 0;
            // What the couple gains; a loss is told as such, by its size.
            const double gain = roundTo(v.returnTotal1 + v.returnTotal2 - r1 - r2, 2) + 0.0;
            // Results are balances owing, so a lower sum is a gain: baselines of 1,500 against
            // 1,100 now give 400, and 1,700 now gives -200, told as an increase of 200.00.
            std::string question =
                "Do you want to apply current Donations and Gifts (shown in the planner) to the tax returns?\n\n" +
                std::string(gain < 0 ? "(It will increase your tax owing / reduce your tax refund by: "
                                     : "(It will reduce your tax owing / increase your tax refund by: ") +
                formatFixed(std::fabs(gain), 2) +
                "\n It will also increase your donation and gift carry forward by: CAD " +
                formatFixed(c1 + c2 - v.carryCTotal1 - v.carryCTotal2, 2) + "  USD " +
                formatFixed(u1 + u2 - v.carryUTotal1 - v.carryUTotal2, 2) + ")";
            if (getMsgBox(literalText(question)) != 1) return;
            // Fills the v... amounts for this point, which are then copied over the kept ones for
            // close to write.
            v.setVarValues(v.currValue, v.currMaxValue);
            v.carry1Amount1 = v.vcarry1Amount1;
            v.toAmount1 = v.vtoAmount1;
            if (v.two) {
                v.carry1Amount2 = v.vcarry1Amount2;
                v.toAmount2 = v.vtoAmount2;
            }
            // The applied point becomes the new baseline, so a second Apply tells the change since
            // this one and not since opening.
            v.returnTotal1 = r1, v.returnTotal2 = r2;
            v.carryCTotal1 = c1, v.carryUTotal1 = u1, v.carryCTotal2 = c2, v.carryUTotal2 = u2;
            break;
        }
    }
    // Reached only when kept values were replaced; a refused question has returned already.
    markUnsaved();
}

void PlannerSheets::best() {
    Notify after(changed);
    if (!shown || *shown == Planner::RRSP) return;
    if (*shown == Planner::Donation) {
        Picture4& v = picture4;
        if (getMsgBox("Searching for best value could take a few minutes.\nDo you want to continue?") != 1) return;
        waitShown = true;
        v.needsDisplay = true;
        auto [startSplit, level] = v.bestGridPoint();
        // The progress total: one grid's worth for each pass the search may take.
        int passes = 0;
        // With a top level of 5,000 the span goes 500,000, 25,000, 1,250, 62.5, 3.125 and then
        // below 1, which is 5 passes and a total of 2,646. The cap of 64 ends the loop even if the
        // span never shrinks.
        for (double span = 100 * v.levels[20]; span > 1 && passes < 64; span /= 20) ++passes;
        v.progressBarTotal = 441.0 * (passes + 1);
        v.progressBarCount = 0;
        services().progress(true, 0, v.progressBarTotal, 0);
        const double m0 = v.levels[0], m20 = v.levels[20];
        // Each coordinate is given as low, high, start and step, the split first. With levels from
        // 0 to 5,000 and a grid point at level 2,000, the split steps by 200 within -2,000 to
        // 2,000 and the level by 1,000.
        auto [x, m] = v.getBestInputValue(-level, level, startSplit, level / 10, m0, m20, level, (m20 - m0) / 5);
        waitShown = false;
        services().progress(false, 0, v.progressBarTotal, 0);
        v.slider2.setValue(roundWhole(m / v.scrollRate));
        v.changeScroll2();
        v.slider.setValue(roundWhole(x / v.scrollRate));
        v.changeScroll();
        v.text[7].text = money(m - x);
        v.text[8].text = money(m + x);
        for (std::size_t f = 1; f <= 3; ++f) v.text[f].text.clear();
        // The exact point found, not the slider's whole step, is what evaluate below must write.
        v.currValue = x;
        v.currMaxValue = m;
        evaluate();
        v.needsDisplay = true;
        return;
    }
    // The cast gives both arms of the conditional a common type; the two views are unrelated
    // classes apart from their base.
    CoupleChartView& v = *shown == Planner::Pension ? static_cast<CoupleChartView&>(picture2) : picture3;
    const bool pension = *shown == Planner::Pension;
    waitShown = true;
    v.needsDisplay = true;
    const double m = v.maxValue;
    int k = bestSample(v.valueList);
    // The top sample's x comes out of a multiplication and division and may differ from m in its
    // last digits, so the bound itself is used.
    double start = k == 20 ? m : v.valueList[static_cast<std::size_t>(k)].x;
    // The first step equals the distance between samples: m / 20 from 0 to m for pensions, m / 10
    // from -m to m for medical expenses.
    double result = pension ? v.getBestInputValue(0, m, start, m / 20) : v.getBestInputValue(-m, m, start, m / 10);
    waitShown = false;
    v.slider.setValue(roundWhole(result / v.scrollRate));
    v.changeScroll();
    if (pension) {
        v.text[7].text = money(result);
    } else {
        v.text[7].text = money(m - result);
        v.text[8].text = money(m + result);
    }
    for (std::size_t f = 1; f <= 3; ++f) v.text[f].text.clear();
    // changeScroll has just set currValue from the slider's step: a result of 1,234 at a
    // scrollRate of 5 lands on step 247, or 1,235. The exact result is put back before it is
    // written.
    v.currValue = result;
    // Needed because the search leaves the returns at the last input it tried. It also fills the
    // computed results, and its own Notify calls changed once more.
    evaluate();
    v.needsDisplay = true;
}

void PlannerSheets::close() {
    Notify after(changed);
    if (!shown) return;
    switch (*shown) {
        case Planner::RRSP:
            // These still hold the opening amounts, so whatever evaluate wrote is undone.
            writeKept(picture1.lineValue2, picture1.kept2);
            writeKept(picture1.lineValue3, picture1.kept3);
            break;
        case Planner::Pension:
            writeKept(picture2.lineValueE, picture2.keptE);
            break;
        case Planner::Medical:
            writeKept(picture3.toAmount1, picture3.kept1);
            writeKept(picture3.toAmount2, picture3.kept2);
            break;
        case Planner::Donation:
            picture4.writeKeptValues();
            break;
    }
    view(*shown).putFormsBack();
    refresh();
    // Cleared only now, because view(*shown) above needs it. From here command can open a planner
    // again.
    shown.reset();
    waitShown = false;
}

}  // namespace qm
