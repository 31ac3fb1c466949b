// The name tables of the interview's callbacks, one list per family and per
// source file, each kept next to the methods it names. InterviewCallbacks.cpp
// merges them into the lookups.
#pragma once

#include <utility>
#include <vector>

#include "interview/InterviewCallbacks.h"

namespace qm {

template <class Fn>
using CallbackEntries = std::vector<std::pair<const char*, Fn>>;

const CallbackEntries<Interview_callbacks::PageFn>& federalPageConditions();
const CallbackEntries<Interview_callbacks::BlockFn>& federalBlockConditions();
const CallbackEntries<Interview_callbacks::PageFn>& federalPageBlockConditions();
const CallbackEntries<Interview_callbacks::ValueFn>& federalValues();
const CallbackEntries<Interview_callbacks::ButtonFn>& buttonActions();

}  // namespace qm
