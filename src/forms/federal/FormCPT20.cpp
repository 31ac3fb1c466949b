#include "forms/federal/FormCPT20.h"
#include "model/Globals.h"
namespace qm {

void FormCPT20s::init() {
    FormBase::init();
    add_formData();
}

void FormCPT20::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
