#include "forms/federal/FormT2036.h"
#include "model/Globals.h"
namespace qm {

void FormT2036s::init() {
    FormBase::init();
    formAlias = "Foreign Country - provincial";
    add_formData();
}

void FormT2036::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
