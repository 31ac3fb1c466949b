// Reading and writing fields: the source readers of calculation methods and the
// direct access by form and field name, the answer flags and small helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FieldData.h"
#include "model/Value.h"

namespace qm {

class FormData;

// --- Source readers: only inside a calculation method (they read through currCalculationField).
// The declared source under "field" or "FORM+field".
Value fieldValue(std::string_view field, std::string_view form = {});
// fieldValue(field, form).doubleValue(), without making the value.
double fieldNumber(std::string_view field, std::string_view form = {});
double fieldSumValue(std::string_view field, std::string_view form = {});
double fieldCountValue(std::string_view field, std::string_view form = {});
double fieldMaxValue(std::string_view field, std::string_view form = {});
Value fieldValue1_Call(FormData* copy, std::string_view field);
Value fieldValue1_Call(FormData* copy, std::string_view field, std::string_view form, std::string_view taxpayerIndex);

// Storing a calculation method's result into currCalculationField:
// a number as "%f" text, a whole number as "%.0f", or a text as it is.
void setResult(double number);
void setResult0(double number);
void setResultText(std::string_view text);

// --- Direct field access by name. A copy < 0 means copy 0; a return < 0 the current return.
Value getFieldValue(std::string_view field, std::string_view form, int copy = -1, int taxpayer = -1);
void setFieldValue(std::string_view value, std::string_view field, std::string_view form, int copy = -1,
                   int taxpayer = -1);
double getFieldSumValue(std::string_view field, std::string_view form, int taxpayer = -1);
double getRoundSumValue(std::string_view field, std::string_view form, int taxpayer = -1);
double getFieldCountValue(std::string_view field, std::string_view form, int taxpayer = -1);
double getFieldMaxValue(std::string_view field, std::string_view form, int taxpayer = -1);
bool formUsed(std::string_view form);
// The field object itself, or null (no fault reported).
FieldData* findField(std::string_view field, std::string_view form, int copy = 0, int taxpayer = -1);

// --- The current return inside a calculation.
void setLocalTaxpayer();
void restoreLocalTaxpayer();
// setLocalTaxpayer while it lives, restoreLocalTaxpayer when it ends.
class LocalTaxpayerScope {
public:
    LocalTaxpayerScope() { setLocalTaxpayer(); }
    ~LocalTaxpayerScope() { restoreLocalTaxpayer(); }
    LocalTaxpayerScope(const LocalTaxpayerScope&) = delete;
    LocalTaxpayerScope& operator=(const LocalTaxpayerScope&) = delete;
};
int getSpouse();
int getSavedTaxpayer();

// --- Answer flags ("name", "name_1", "name_2", "name_3").
bool getFlag(std::string_view flagName);
bool getDisabled(std::string_view flagName);
void setFlag(std::string_view flagName, bool value);
void setFlagChild(int taxpayer, std::string_view flagName, bool value);

// --- Small helpers.
template <class T>
int getFormIndex(const std::vector<T*>& array, const T* object) {
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i] == object) return static_cast<int>(i);
    return -1;
}
int extractNumber(std::string_view text);
bool isNumeric(std::string_view text);
std::string Space(int count);
// The name on a return's identification form: its first and last names
// (joinNonBlank), "" while it has none.
std::string personName(int taxpayer);
// The title of a return in the return selector: the person's name, or
// "Taxpayer n" while there is none.
std::string returnTitle(int taxpayer);

// --- Recalculation in bulk.
void calExternal(std::string_view formName, int copyIndex);
// The same for every copy of the form, in copy order.
void calExternalCopies(std::string_view formName);
// A form that others read by its number of copies has a hidden `trigger` field
// that never holds a value; its readers are recalculated here when a copy of
// the form is added or deleted, as no value of theirs changed.
void recalCopyCountReaders(std::string_view formName);
void recal_spouse();

}  // namespace qm
