// The name tables of the interview's callbacks, one list per family and per
// source file, each kept next to the methods it names, and the callbacks
// made from a template for a whole table of names. InterviewCallbacks.cpp
// merges the lists into the lookups.
#pragma once

#include <utility>
#include <vector>

#include "interview/InterviewCallbacks.h"
#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Taxpayer.h"

namespace qm {

template <class Fn>
using CallbackEntries = std::vector<std::pair<const char*, Fn>>;

const CallbackEntries<Interview_callbacks::PageFn>& federalPageConditions();
const CallbackEntries<Interview_callbacks::BlockFn>& federalBlockConditions();
const CallbackEntries<Interview_callbacks::ValueFn>& federalValues();
const CallbackEntries<Interview_callbacks::PageFn>& provincialPageConditions();
const CallbackEntries<Interview_callbacks::BlockFn>& provincialBlockConditions();
const CallbackEntries<Interview_callbacks::ValueFn>& provincialValues();
const CallbackEntries<Interview_callbacks::ButtonFn>& buttonActions();

template <CallbackName F>
bool Interview_callbacks::currentFlag(InterviewPages*) {
    return flag(currTaxpayer, F.view());
}

template <CallbackName F>
bool Interview_callbacks::eitherFlag(InterviewPages*) {
    return flag(0, F.view()) || (taxpayerNumber == 2 && flag(1, F.view()));
}

// A field of a given copy as text or as a number; no copy, or a copy without
// the field, reads as "" or 0.
std::string copyText(FormData* copy, std::string_view field);
double copyNumber(FormData* copy, std::string_view field);

// An amount to print, "" when it is 0.
inline std::string shownAmount(double amount) {
    return amount == 0 ? std::string() : Interview_callbacks::amountText(amount);
}

// A number of a field of copy 0 of a form in the current return; a field that
// a deferred form does not have yet reads as 0.
double copy0Number(std::string_view form, std::string_view field);

}  // namespace qm
