// Declaring the links of a form type: its own, and those of its deferred part
// once the form is set up.
#pragma once

namespace qm {

class FormBase;

// The links of copy calculationFormIndex of the type.
void declareLinks(FormBase& type);

}  // namespace qm
