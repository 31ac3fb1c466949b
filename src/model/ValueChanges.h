// A count of the stores that changed what a field reads as (its number, or a
// text's text), so that what is worked out from the values of many fields
// can be taken again as it stands while none of them changed.
#pragma once

namespace qm {

extern unsigned long long valueChanges;

}  // namespace qm
