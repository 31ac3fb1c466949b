/*
 * Builds the method table of a form kind for a province on first request and returns that same
 * table afterwards; base and add have no effect on later calls.
 */
#include "forms/provincial/ProvincialSet.h"

#include <map>
#include <memory>

namespace qm {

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
