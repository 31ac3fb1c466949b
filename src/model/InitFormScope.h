// The copy whose fields are being declared: new fields go to currInitForm while
// a scope lives, and the copy declared before is restored when it ends
// (however the scope is left).
#pragma once

#include "model/Globals.h"

namespace qm {

struct InitFormScope {
    explicit InitFormScope(FormData* copy) : kept_(currInitForm) { currInitForm = copy; }
    ~InitFormScope() { currInitForm = kept_; }
    InitFormScope(const InitFormScope&) = delete;
    InitFormScope& operator=(const InitFormScope&) = delete;

private:
    FormData* kept_;
};

}  // namespace qm
