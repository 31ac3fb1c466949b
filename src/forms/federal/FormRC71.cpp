#include "forms/federal/FormRC71.h"
#include "model/Globals.h"
namespace qm {

void FormRC71s::init() {
    FormBase::init();
    add_formData();
}

void FormRC71::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
