// Adding the spouse's or common-law partner's return to a file of one return:
// the identification checks, the marital status, the question, then the
// spouse's return set up from the taxpayer's identification form, its
// provincial forms in use, the one-claim-per-couple amounts settled and every
// spouse field of both returns recalculated. The return selector of the
// navigation panel and the script driver both add the spouse's return here.
#pragma once

#include <functional>

namespace qm {

class Taxpayer;

enum class SpouseReturnResult {
    Added,       // two returns are in use; the spouse's return is the current one
    NotMarried,  // neither married nor common-law is ticked (message shown)
    NoProvince,  // no province of residence yet (message shown)
    Declined,    // the person answered No to the question
    InUse,       // two returns were in use already; nothing done
};

// Runs the whole addition. `restartInterview` runs where the spouse's
// interview restarts at its identification page (the panel also reloads the
// interview there); without it only the spouse's page tree is restarted.
// The window-side steps (closing the review window, the return selector's
// items) are the caller's.
SpouseReturnResult addSpouseReturn(const std::function<void()>& restartInterview = {});
// The steps of the addition after its checks and question, which the
// interview's walk also takes once the taxpayer said the spouse files too:
// two returns in use, the spouse's return current and set up.
void joinSpouseReturn(const std::function<void()>& restartInterview = {});

// The interview page tree of a return restarts at the identification page
// "I2mn1": it becomes the current page and is marked shown.
void restartInterviewPages(Taxpayer* taxpayer);

}  // namespace qm
