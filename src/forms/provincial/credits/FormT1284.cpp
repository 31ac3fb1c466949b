#include "forms/provincial/credits/FormT1284.h"
#include <string>
#include "forms/FormHelpers.h"
#include "model/Globals.h"
#include "model/LifeCycle.h"
#include "model/Services.h"
#include "platform/Foundation.h"
namespace qm {

namespace {
// The questions answered yes or no, each by a pair of tick boxes: Part 3 on page 1, Parts 4 and 6 on page 2.
constexpr const char* part3Questions[] = {"part3A", "part3B", "part3C", "part3D"};
constexpr const char* page2Questions[] = {"part4A", "part4B", "part6A", "part6B", "part6C"};
std::string yes(const char* question) { return std::string(question) + "_yes"; }
std::string no(const char* question) { return std::string(question) + "_no"; }
// A no to question A or B of Part 4 rules out the annual maintenance credit, as does the trade entry credit.
constexpr const char* maintenanceExcluders[] = {"part4A_no", "part4B_no"};
}  // namespace

void FormT1284s::init() {
    FormBase::init();
    internalField = !initAllForm;
    add_formData();
}

// The two credits, to lines 6356 and 6357 of form SK428.
void FormT1284::add_fields() {
    FormData::add_fields();
    pageNum = 1;
    new_field("line1", fieldTypeMoney);
    pageNum = 2;
    new_field("line2", fieldTypeMoney);
}

void FormT1284::add_internal_fields() {
    pageNum = 1;
    declareIdentification(*this, {"name", "SIN", "address"});
    for (const char* group : {"group1", "group2", "group3", "group4"}) new_field(group, fieldTypeText);
    auto pair = [this](const char* question) {
        new_field(yes(question), fieldTypeText);
        new_field(no(question), fieldTypeText);
    };
    for (const char* question : part3Questions) pair(question);
    pageNum = 2;
    for (const char* question : page2Questions) pair(question);
}

void FormT1284s::add_internal_srcs() { linkIdentification(*this); }

QM_METHODS_BEGIN(FormT1284, FormData)
    addIdentification(t);
QM_METHODS_END

// The annual maintenance credit is refused with the trade entry credit or a no to question A or B of Part 4.
bool FormT1284::form_validate(FieldData* entry) {
    if (entry->fieldName != "line2" || doubleValue(validValue) == 0) return true;
    bool excluded = field("line1")->numValue != 0;
    for (const char* box : maintenanceExcluders) {
        const FieldData* answer = field(box);
        excluded = excluded || (answer && !answer->value.empty());
    }
    if (!excluded) return true;
    setMsgBox("If you claimed the one-time trade entry credit in Part 3 or if you answer no to question A or B in "
              "this part,\nyou cannot claim the annual maintenance credit.");
    return false;
}

int FormT1284::printNum() { return printSetUpInProvince(*this, "SK", {"line1", "line2"}); }

// A yes and a no exclude each other; the trade entry credit, or a no to question
// A or B of Part 4, clears the annual maintenance credit.
void FormT1284::Form_Change(FieldData* changed) {
    for (const char* question : part3Questions) optionBox(yes(question), no(question), changed);
    for (const char* question : page2Questions) optionBox(yes(question), no(question), changed);
    const std::string_view name = changed->fieldName;
    bool clears = name == "line1" && changed->numValue != 0;
    for (const char* box : maintenanceExcluders) clears = clears || (name == box && !changed->value.empty());
    if (clears) field("line2")->setFieldValue(formatF(0));
}

}  // namespace qm
