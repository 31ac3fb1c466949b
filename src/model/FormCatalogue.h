// The form types a return builds: each form's name with the maker of its type,
// in the order a return builds them. The model is given the catalogue when it
// starts (by the program or a test); the forms library supplies it.
#pragma once

#include <memory>
#include <span>

namespace qm {

class FormBase;
class Taxpayer;

struct FormMaker {
    const char* name;
    // Makes the type for the return `parent` (null for a type of no return).
    std::unique_ptr<FormBase> (*make)(const char* name, Taxpayer* parent);
};
using FormCatalogue = std::span<const FormMaker>;

}  // namespace qm
