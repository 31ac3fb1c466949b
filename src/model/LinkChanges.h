// A count of the changes made to the link tables, so that what is worked out
// from the links alone (how deep each field lies below its sources) is worked
// out again only once they changed.
#pragma once

namespace qm {

extern unsigned long long linkChanges;

// A count of the changes that can change the links a copy's declaration finds:
// a field declared in copy 0 of a form (a form set up, a return built), or
// another copy taking the place of copy 0. The links a later copy declared are
// taken over by the next while it stands where it stood (FormBase::CopyLinks).
extern unsigned long long firstCopyChanges;

}  // namespace qm
