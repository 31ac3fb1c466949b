// The interview pages' buttons: each runs the main window's command of the
// same job, as choosing it from the menu does.
#include "interview/CallbackTables.h"

namespace qm {

using CB = Interview_callbacks;

template <CallbackName Command>
void Interview_callbacks::menuCommand() {
    services().menuCommand(std::string(Command.view()));
}

const CallbackEntries<CB::ButtonFn>& buttonActions() {
    static const CallbackEntries<CB::ButtonFn> t = {
        {"carryForward", &CB::menuCommand<"mnuFileCarryForward_Click">},
        {"review", &CB::menuCommand<"mnuTaxReturnReviewTaxReturn_Click">},
        {"medical", &CB::menuCommand<"mnuMedical_Click">},
        {"donation", &CB::menuCommand<"mnuDonation_Click">},
        {"netfile", &CB::menuCommand<"menuTaxReturnCreateNetfile_Click">},
        {"RRSP", &CB::menuCommand<"mnuRRSP_Click">},
        {"splitPension", &CB::menuCommand<"mnuPension_Click">},
    };
    return t;
}

}  // namespace qm
