// Checks of the claims that keep a return from being filed electronically.
#include "model/Globals.h"
#include "review/Checks.h"

namespace qm {

namespace {
// The claim is put in the middle of the sentence, so callers pass a phrase such as "form T626"
// without a full stop.
std::string notEligible(const std::string& claim) {
    return "You are not eligible to NETFILE since you are claiming " + claim +
           ".  Please print out your tax return and mail it to CRA.";
}
}  // namespace

// The two pairs are tested separately, so one return can get both errors. Each points to the
// column 6 box to be filled, not to the line that was tested.
bool Prescreen::EPST1170() {
    if (!zero("T1170", "line6822") && zero("T1170", "line6823"))
        item("You entered line 6822 on form T1170. Please designate eligible amount of gift in column 6.", 1,
             "mutual_fund_col6_line1", "T1170");
    if (!zero("T1170", "line6824") && zero("T1170", "line6825"))
        item("You entered line 6824 on form T1170. Please designate eligible amount of gift in column 6.", 1,
             "bond_col6_line1", "T1170");
    return true;
}

bool Prescreen::EPST626() {
    if (!zero("T626", "line6774")) item(notEligible("form T626"), 1, "line6774", "T626");
    return true;
}

bool Prescreen::EPST89() {
    // The amount bars filing only in this province; elsewhere a leftover value on the form is
    // ignored.
    if (currProvince == "AB" && !zero("T89", "line3")) item(notEligible("form T89"), 1, "line3", "T89");
    return true;
}

bool Prescreen::EPST1129() {
    if (currProvince == "NL" && !zero("T1129", "line6")) item(notEligible("form T1129"), 1, "line6", "T1129");
    return true;
}

// Foreign tax credits for more than one country.
bool Prescreen::EPST2209() {
    double total = 0;
    // Takes the largest amount of each slot over the copies of the form. As largest is never
    // negative, the slots cannot cancel out: 0 and 300 in slot 2 of two copies give 300 and the
    // error.
    for (int slot = 1; slot <= 4; ++slot) total += largest("T2209", "amountCountry" + std::to_string(slot));
    if (total != 0)
        item(notEligible("form T2209 for more than one country") +
                 "\nIf you claim foreign taxes paid to only one country and no business foreign tax credit(s), don't "
                 "select foreign county number in form T2209.",
             1, "line10", "T2209");
    return true;
}

bool Prescreen::EPSF141() {
    const double restricted = num("LOSS", "restrictFarm_thisyear");
    if (restricted != 0 && restricted > num("T1", "line141"))
        item("Restricted farm loss of previous years in form LOSS, cannot exceed line 141 in form T1, net farming income.",
             1, "restrictFarm_thisyear", "LOSS");
    return true;
}

bool Prescreen::EPSF366() {
    // Exactly 22 children pass; 23 raise the error.
    if (num("S1", "line366") > 22)
        item(notEligible("more than 22 children at line 366 on form S1"), 1, "line366", "S1");
    return true;
}

}  // namespace qm
