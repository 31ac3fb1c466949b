// Sfield: Supplementary Filing Map.
#pragma once
#include <string>

#include "model/FormBase.h"
namespace qm {
class FormSfield : public FormDataSFD {
    QM_FORM_METHODS(FormSfield)
public:
    void add_fields() override;

    // Rule accessors of the codes 5900 to 9972 and the couple test they ask
    // first; defined and registered in FormSfieldUpper.cpp.
    static void addUpperAccessors(MethodTable& t);
    bool married();
};
class FormSfields : public FormTypeOf<FormSfield> {
public:
    void init() override;
};
}  // namespace qm
