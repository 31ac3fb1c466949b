#include "forms/federal/FormT2204.h"
#include "model/Globals.h"
namespace qm {

void FormT2204s::init() {
    FormBase::init();
    add_formData();
}

void FormT2204::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("part1_line4", fieldTypeMoney);
    new_field("part1_line12", fieldTypeMoney);
    new_field("part1_line5", fieldTypeMoney);
    new_field("part1_line13", fieldTypeMoney);
    new_field("part1_line6", fieldTypeMoney);
    new_field("part1_line14", fieldTypeMoney);
    new_field("part2_line3", fieldTypeMoney);
    new_field("part2_line5", fieldTypeMoney);
    new_field("part2_line6", fieldTypeMoney);
    new_field("part2_line8", fieldTypeMoney);
}

}  // namespace qm
