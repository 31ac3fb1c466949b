// The form types of a return: their names in the order a return builds them,
// and the type class that serves each name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormBase.h"
#include "model/FormCatalogue.h"

namespace qm {

// Every form type of a return, in creation order: the catalogue the programs
// start the model with.
FormCatalogue returnForms();

// The 176 form names in creation order, as returnForms() lists them.
const std::vector<std::string>& allFormNames();

// A new form type of that name, initialised (copy 0 built unless it is a child
// form); null for a name that is not a form.
std::unique_ptr<FormBase> makeFormTypeNamed(std::string_view name);

}  // namespace qm
