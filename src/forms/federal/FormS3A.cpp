#include "forms/federal/FormS3A.h"
#include "model/Globals.h"
namespace qm {

void FormS3As::init() {
    FormBase::init();
    formName = "S3A";
    formAlias = "Mutul Funds/Stocks Transations";
    add_formData();
}

void FormS3A::add_fields() {
    FormData::add_fields();
    pageNum = 1;
}

}  // namespace qm
