// The form types a return builds: each form's name with the maker of its type,
// in the order a return builds them. The model only reads the catalogue; the
// forms library supplies it.
#pragma once

#include <memory>
#include <span>

namespace qm {

class FormBase;

struct FormMaker {
    const char* name;
    std::unique_ptr<FormBase> (*make)();
};
using FormCatalogue = std::span<const FormMaker>;

// Every form type of a return, in creation order (defined with the forms).
FormCatalogue returnForms();

}  // namespace qm
