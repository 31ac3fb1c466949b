#include "forms/provincial/ProvincialSet.h"

#include <map>
#include <memory>

#include "model/InitFormScope.h"

namespace qm {

void addInternalFieldsUnlessWaiting(FormData& copy) {
    if (copy.parent && copy.parent->internalField) return;
    InitFormScope declaring(&copy);
    copy.add_internal_fields();
}

const MethodTable& provinceMethods(const char* kind, const std::string& code, const MethodTable& base,
                                   void (*add)(MethodTable&, const ProvinceFigures&)) {
    static std::map<std::string, std::unique_ptr<MethodTable>> tables;
    auto& slot = tables[std::string(kind) + code];
    if (!slot) {
        slot = std::make_unique<MethodTable>(&base);
        add(*slot, figuresOf(code));
    }
    return *slot;
}

}  // namespace qm
