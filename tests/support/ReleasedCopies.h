// Deleted copies kept with a poison value instead of freed (FormBase::keepReleasedCopies),
// and the links of the copies still in the model that reach one of them: a
// reader left on a deleted copy would read freed memory in the program.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/Taxpayer.h"

namespace qmtest {

// Keeps the copies released while it lives.
struct KeepReleasedCopies {
    KeepReleasedCopies() { qm::FormBase::keepReleasedCopies = true; }
    ~KeepReleasedCopies() { qm::FormBase::keepReleasedCopies = false; }
    KeepReleasedCopies(const KeepReleasedCopies&) = delete;
    KeepReleasedCopies& operator=(const KeepReleasedCopies&) = delete;
};

// "TA slips reads TS amt of a deleted copy" for every source or destination,
// of a field of a copy still in the model, that lies in a copy released.
inline std::vector<std::string> linksToReleasedCopies() {
    using namespace qm;
    std::unordered_set<const FormData*> released;
    std::vector<const FormData*> live;
    for (const auto& tp : taxpayers) {
        if (!tp) continue;
        for (FormBase* type : tp->allForms.array()) {
            for (const auto& c : type->keptReleasedCopies()) released.insert(c.get());
            live.insert(live.end(), type->formDatas.begin(), type->formDatas.end());
            if (type->calculationForm) live.push_back(type->calculationForm);
            if (auto* child = dynamic_cast<FormBaseChild*>(type))
                live.insert(live.end(), child->hideFormDatas.begin(), child->hideFormDatas.end());
        }
    }
    std::vector<std::string> found;
    if (released.empty()) return found;
    auto name = [](const FieldData* f) { return f->parent->formName() + " " + std::string(f->fieldName); };
    for (const FormData* copy : live)
        for (const auto& f : copy->fields()) {
            for (const auto& [key, src] : f->calculationLocal.srcField.entries())
                if (src && released.count(src->parent)) found.push_back(name(f.get()) + " reads " + name(src) + " of a deleted copy");
            if (f->calculation)
                for (const auto& [key, dest] : f->calculation->destField.entries())
                    if (dest && released.count(dest->parent))
                        found.push_back(name(f.get()) + " recalculates " + name(dest) + " of a deleted copy");
        }
    return found;
}

}  // namespace qmtest
