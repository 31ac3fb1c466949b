#include "interview/CallbackTables.h"

namespace qm {

using CB = Interview_callbacks;

const CallbackEntries<CB::PageFn>& federalPageConditions() {
    static const CallbackEntries<CB::PageFn> t = {};
    return t;
}
const CallbackEntries<CB::BlockFn>& federalBlockConditions() {
    static const CallbackEntries<CB::BlockFn> t = {};
    return t;
}
const CallbackEntries<CB::PageFn>& federalPageBlockConditions() {
    static const CallbackEntries<CB::PageFn> t = {};
    return t;
}
const CallbackEntries<CB::ValueFn>& federalValues() {
    static const CallbackEntries<CB::ValueFn> t = {};
    return t;
}

}  // namespace qm
