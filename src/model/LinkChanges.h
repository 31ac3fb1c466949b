// A count of the changes made to the link tables, so that what is worked out
// from the links alone (how deep each field lies below its sources) is worked
// out again only once they changed.
#pragma once

namespace qm {

extern unsigned long long linkChanges;

}  // namespace qm
