#include "interview/CallbackTables.h"

namespace qm {

using CB = Interview_callbacks;

const CallbackEntries<CB::ButtonFn>& buttonActions() {
    static const CallbackEntries<CB::ButtonFn> t = {};
    return t;
}

}  // namespace qm
