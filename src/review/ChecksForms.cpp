// Checks of the direct deposit request, the pension-splitting election, the
// logging tax and the forms for contributions to foreign retirement plans.
#include "model/Access.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"
#include "review/Checks.h"

namespace qm {

// Direct deposit: each "same account" box needs one account block and leaves the others empty.
bool Prescreen::EPST1_DD() {
    const char* f = "T1-DD";
    struct Group {
        const char* trigger;
        std::initializer_list<const char*> needed;
        const char* neededMessage;
        std::initializer_list<const char*> empty;
        const char* emptyMessage;
    };
    static const Group groups[] = {
        {"line463_same_account", {"line460", "line461", "line462"},
         "You entered line 463 in form T1-DD. You must also enter lines 460, 461 and 462.",
         {"line471", "line472", "line473"}, "You entered line 463 in form T1-DD. You can't enter lines 471, 472 and 473."},
        {"line491_same_GST_account", {"line460", "line461", "line462"},
         "You entered line 491 in form T1-DD. You must also enter lines 460, 461 and 462.",
         {"line492_same_CCTB_account", "line493", "line494", "line495"},
         "You entered line 491 in form T1-DD. You can't enter lines 492, 493, 494 and 495."},
        {"line492_same_CCTB_account", {"line471", "line472", "line473"},
         "You entered line 492 in form T1-DD. You must also enter lines 471, 472 and 473.",
         {"line491_same_GST_account", "line493", "line494", "line495"},
         "You entered line 492 in form T1-DD. You can't enter lines 491, 493, 494 and 495."},
    };
    for (const Group& g : groups) {
        if (!filled(f, g.trigger)) continue;
        for (const char* field : g.needed)
            if (!filled(f, field)) {
                item(g.neededMessage, 1, field, f);
                break;
            }
        // Runs even if a needed field was missing, so one box can give two items.
        for (const char* field : g.empty)
            if (filled(f, field)) {
                item(g.emptyMessage, 1, field, f);
                break;
            }
    }
    // Findings leave through item only; the result is true whether or not anything was reported.
    return true;
}

// Pension splitting, the only check that also reads the other return.
bool Prescreen::EPST1032() {
    const char* f = "T1032";
    const double lineE = num(f, "lineE");
    if (taxpayerNumber == 1 && !zero("WS", "line314_lineA") && married() && lineE == 0)
        item("You have pension income in this tax year. Please check if you can split pension amount to your spouse.", 0,
             "lineE", f);
    if (taxpayerNumber == 2) {
        const int other = getSpouse();
        // The arguments 0, other read the spouse's return. Pension income on either return raises
        // the hint, but a nonzero line E on either one silences it, so a split already elected by
        // one spouse is not suggested again.
        if ((!zero("WS", "line314_lineA") || !zero("WS", "line314_lineA", 0, other)) && lineE == 0 &&
            zero(f, "lineE", 0, other))
            item("You and/or your spouse have pension income in this tax year. Please check if either of you can split "
                 "pension amount to the other person.",
                 0, "lineE", f);
    }
    if (lineE > num(f, "lineD")) item("Line E of T1032 can't exceed line D.", 1, "lineE", f);
    const bool widowed = filled("ID", "widowed");
    // A widowed filer passes only when marriageChange is filled together with marriedThisYear or
    // commonLawThisYear; marriageChange alone is not enough.
    if (lineE != 0 && widowed &&
        !(filled("APPENDIX", "marriageChange") &&
          (filled("APPENDIX", "marriedThisYear") || filled("APPENDIX", "commonLawThisYear"))))
        item("Your marital status is widowed on form ID. To claim joint election to split pension income on form T1032, "
             "you need to make following selections in form APPENDIX (if applicable). Otherwise, you can't make the "
             "claim.\n1. Marital status change in this tax year.\n2. Marital status in this tax year (if different than "
             "Dec. 31) to be married or living common law.",
             1, "marriageChange", "APPENDIX");
    // Widowed is left out because the test above handles it. Otherwise a widowed filer with the
    // right APPENDIX selections would still be reported here whenever married() is false.
    if (lineE != 0 && !widowed && !married())
        item("You can't claim joint election to split pension income on form T1032 based on your marital status on form "
             "ID.",
             1, "lineE", f);
    const double l6804 = num(f, "line6804");
    // The first condition keeps an empty form quiet, since 0 >= 0 holds. Equality is reported too:
    // tax of 500 on pension income of 500 gives an item, 499 does not.
    if (l6804 > 0 && l6804 >= num(f, "line6802"))
        item("Line 6804 of T1032 can't be equal to or greater than line 6802.\nPlease check slips T4A, T4RIF and T4RSP to "
             "make sure income tax is not equal to or greater than pension income on the slips.",
             1, "line6804", f);
    if (!zero("T1", "line116") && !zero("T1", "line210"))
        item("You can't claim both line 116 and line 210 on form T1.", 1, "line116", "T1");
    if (!zero(f, "line6803") && zero("APPENDIX", "line5522") && (!married() || zero("S1", "line303")))
        item("You have claimed line 6803 on form T1032. Please designate your marital status change details on form "
             "APPENDIX.\nIf your marital status does not change in " +
                 std::to_string(currTaxYear) + ", remove line 6803.",
             1, "marriageChange", "APPENDIX");
    return true;
}

bool Prescreen::EPSLogging() {
    const double bc = num("APPENDIX", "BCLoggingTax"), qc = num("APPENDIX", "QCLoggingTax");
    // The nonzero test matters when the income is negative: with tax 0 and income -500, a filer
    // without logging tax would otherwise be reported.
    if (bc != 0 && bc > num("APPENDIX", "BCLoggingIncome"))
        item("BC logging tax can't be greater than BC logging income. (form APPENDIX)", 1, "BCLoggingTax", "APPENDIX");
    if (qc != 0 && qc > num("APPENDIX", "QCLoggingIncome"))
        item("QC logging tax can't be greater than QC logging income. (form APPENDIX)", 1, "QCLoggingTax", "APPENDIX");
    return true;
}

bool Prescreen::EPSRC267() {
    const char* f = "RC267";
    // Fires when exactly one of the two lines is zero; the amounts themselves are not compared.
    if (zero(f, "line5122") != zero(f, "line5124"))
        item("You claim line 5122 but do not claim line 5124 on form RC267, or vice versa.", 1, "line5122", f);
    if (!zero(f, "line5123") && zero(f, "line5124"))
        item("You claim line 5123 but do not claim line 5124 on form RC267.", 1, "line5124", f);
    return true;
}

bool Prescreen::EPSRC268() {
    const char* f = "RC268";
    if (!zero(f, "line5123") && zero(f, "line5125"))
        item("You claim line 5123 but do not claim line 5125 on form RC268.", 1, "line5125", f);
    // One of the four part 2 lines is enough. The test asks entered, not zero, because the message
    // tells the filer to type 0 for a zero amount.
    if (!entered(f, "part2_line2") && !entered(f, "part2_line3_1") && !entered(f, "part2_line4") &&
        !entered(f, "part2_line5_1") && !zero(f, "line5125"))
        item("You have entered line 5125 on form RC268. Please also enter applicable line(s) related to calculation of "
             "line 5123 on form RC268. Enter 0 if an amount is zero.",
             1, "line5123", f);
    return true;
}

bool Prescreen::EPSRC269() {
    const char* f = "RC269";
    const double l5118 = num(f, "line5118"), l5119 = num(f, "line5119"), l5121 = num(f, "line5121"),
                 l5122 = num(f, "line5122");
    if ((l5118 == 0) != (l5119 == 0))
        item("You claim line 5118 but do not claim line 5119 on form RC269, or vice versa.", 1, "line5118", f);
    if (l5119 > l5118) item("Line 5119 cannot be greater than line 5118 on form RC269.", 1, "line5119", f);
    if (l5119 > num(f, "line5120") && l5122 == 0)
        item("Line 5119 is greater than line 5120 on form RC269. You must enter line 5122 on form RC269.", 1, "line5122", f);
    if (l5121 > 0 && l5122 == 0)
        item("You have entered line 5121 on form RC269. You must also enter line 5122 on form RC269.", 1, "line5122", f);
    if (l5122 != 0 && l5119 == 0 && l5121 == 0)
        item("You have entered line 5122 on form RC269. You must also enter line 5119 or line 5121 on form RC269.", 1,
             "line5122", f);
    if (!zero(f, "line5123") && l5119 == 0 && l5121 == 0)
        item("You have entered line 5123 on form RC269. You must also enter line 5119 or line 5121 on form RC269.", 1,
             "line5123", f);
    return true;
}

// Only one of the three forms for foreign retirement plans.
bool Prescreen::EPSRCForms() {
    Taxpayer* t = currentTaxpayer();
    if (!t) return true;
    int count = 0;
    std::string last;
    for (int row = 0; row < t->formList.iFormcount(); ++row) {
        const std::string& name = t->formList.getForm(row);
        if ((name == "RC267" || name == "RC268" || name == "RC269") && t->formList.getFormUsed(row)) {
            ++count;
            last = name;
        }
    }
    // The item goes to the used form furthest down the list. Its field name fits whichever form
    // that is, as the checks above read line5123 on all three.
    if (count > 1) item("You can only use one of the three forms: RC267, RC268, RC269.", 1, "line5123", last);
    return true;
}

}  // namespace qm
