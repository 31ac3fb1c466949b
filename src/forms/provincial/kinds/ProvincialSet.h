// The frame the forms of a provincial set share: a copy that knows its
// province's figures, the type classes of the eager tax form and of the deferred
// kinds, and the method table of a province whose line names are its own.
#pragma once

#include <string>

#include "forms/provincial/kinds/ProvincialRows.h"
#include "model/FormBase.h"
#include "model/Globals.h"

namespace qm {

// A copy of a form of one province's set.
class ProvincialCopy : public FormData {
public:
    explicit ProvincialCopy(const char* code) : province(code), figures(figuresOf(code)) {}
    const std::string province;
    const ProvinceFigures& figures;
};

// The type of a form built whole at start-up (the tax form).
template <class Copy>
class EagerProvincialType : public FormTypeOf<Copy> {
public:
    void init() override {
        FormBase::init();
        this->add_formData();
    }
};

// The type of a deferred form ("(WS)", "(S2)", "(S11)"): only its public fields
// until it is first switched on; then its other fields and every link (the
// model declares them with add_internal_fields and add_internal_srcs).
template <class Copy>
class DeferredProvincialType : public FormTypeOf<Copy> {
public:
    explicit DeferredProvincialType(const char* code) : code_(code) {}
    void init() override {
        FormBase::init();
        this->internalField = !initAllForm;
        this->add_formData();
    }
    const ProvinceFigures& figures() const { return figuresOf(code_); }
    const char* code() const { return code_; }

private:
    const char* code_;
};

// One claim per couple: a non-zero claim entered on `field` while the spouse's
// return claims the same line of the same form is set back to 0, with the message.
void oneClaimPerCouple(FieldData* field);

// A reduction left over in the spouse's return and one's own basic reduction
// exclude each other: entering either while the other is claimed is refused with
// `bothMessage`, and the left-over one is only for a spouse or common-law partner.
bool validLeftover(FormData& copy, const FieldData* field, const char* claim, const char* leftover,
                   const char* bothMessage);

// The template's method table with the province's own names added, built once
// per province and kind: `add` registers the names that depend on the figures.
const MethodTable& provinceMethods(const char* kind, const std::string& code, const MethodTable& base,
                                   void (*add)(MethodTable&, const ProvinceFigures&));

}  // namespace qm

// The method table of a province's copy class whose template names some of its
// lines after the province: QM_PROVINCE_METHODS_BEGIN(FormNB428, Form428, "NB")
// ... QM_CAL(own methods) ... QM_METHODS_END.
#define QM_PROVINCE_METHODS_BEGIN(Cls, Template, code)          \
    const ::qm::MethodTable& Cls::methodTable() {                \
        using Self = Cls;                                        \
        static const ::qm::MethodTable table = [] {              \
            ::qm::MethodTable t(&Template::methodsOf(code));     \
            static_assert(sizeof(Self) > 0);
