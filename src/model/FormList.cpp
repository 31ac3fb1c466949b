/*
 * Keeps the rows of the form list and answers questions about them by name or by index. The rows
 * come from text, read from the data folder or handed in directly, and a load replaces the rows
 * that were there, so an index or row pointer holds until the next load. Marking a row used
 * reaches beyond the list: it finds the form in the owning return and completes it if part of its
 * setup was put off.
 */
#include "model/FormList.h"

#include <algorithm>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/InitFormScope.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "platform/Files.h"

namespace qm {

FormItem* formlist::find(std::string_view name) {
    for (auto& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

const FormItem* formlist::find(std::string_view name) const {
    for (const auto& item : items)
        if (item.name == name) return &item;
    return nullptr;
}

int formlist::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

void formlist::init() { loadFormList(); }

void formlist::loadFormList() {
    items.clear();
    std::string text;
    if (!readWholeFile(dataFolder() + "form.lst", text)) return;  // no list: no form is listed
    loadFormListText(text);
}

void formlist::loadFormListText(std::string_view text) {
    items.clear();
    // Room for every line before the first empty one, rather than growing to it.
    const std::size_t listEnd = text.find("\r\n\r\n");
    const std::string_view list = text.substr(0, listEnd);
    // The last line before the empty one has its LF outside `list`, hence the one more: "A", CR
    // LF, "B", CR LF, CR LF leaves one LF in `list` and room for two rows.
    items.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A text ending in a single CR LF leaves `start` at text.size(), still a valid place for
        // substr; the empty line it gives stops the loop here.
        if (line.empty()) break;  // the first empty line ends the list

        // Words are separated by single blanks; two blanks give an empty word.
        std::vector<std::string_view> words;
        std::size_t w = 0;
        while (words.size() < 4) {
            std::size_t blank = line.find(' ', w);
            words.push_back(line.substr(w, blank == std::string_view::npos ? std::string_view::npos : blank - w));
            if (blank == std::string_view::npos) break;
            w = blank + 1;
        }
        if (words.size() == 4 && !words[0].empty()) {
            FormItem item;
            item.name = words[0];
            item.type = words[1];
            item.multi = words[2];
            item.title = words[3];
            items.push_back(std::move(item));
        }

        if (end == std::string_view::npos) break;
        start = end + 2;
    }
}

const FormItem* formlist::row(int index) const {
    return index >= 0 && index < iFormcount() ? &items[static_cast<std::size_t>(index)] : nullptr;
}

static const std::string emptyText;

const std::string& formlist::getForm(int index) const { return row(index) ? row(index)->name : emptyText; }
const std::string& formlist::getFormType(int index) const { return row(index) ? row(index)->type : emptyText; }
const std::string& formlist::getMulti(int index) const { return row(index) ? row(index)->multi : emptyText; }
const std::string& formlist::getFormTitle(int index) const { return row(index) ? row(index)->title : emptyText; }
bool formlist::getFormUsed(int index) const { return row(index) && row(index)->used; }

void formlist::setFormUsed(int index, bool used) {
    if (!row(index)) return;
    FormItem& item = items[static_cast<std::size_t>(index)];
    // The setup runs before the mark is stored, so code it calls still reads the row's former
    // state. `item` refers into the vector: the list must not be loaded again meanwhile.
    if (FormBase* type = used && parent ? parent->form(item.name) : nullptr) setUpDeferredForm(*type);
    item.used = used;
}

void setUpDeferredForm(FormBase& type) {
    FormData* copy0 = type.copy(0);
    if (!type.internalField || !copy0) return;
    // The rest of its fields, its links and starting values, in the return that owns it.
    TaxpayerScope owner(type.parent ? type.parent->index() : currTaxpayer);

    services().info("Init form " + type.formName + "...");
    {
        // The inner block puts currInitForm back before the links are declared.
        InitFormScope declaring(copy0);
        copy0->add_internal_fields();
    }
    calculationFormIndex = 0;
    type.add_internal_srcs();
    // Cleared before the starting values are given: another call for this type, even one reached
    // from those steps, then returns at the guard above.
    type.internalField = false;
    copy0->startValues();
    calExternal(type.formName, 0);
    services().info("");
}

std::string formlist::forwardOne(std::string_view formName) const {
    bool passed = false;
    for (const auto& item : items) {
        // Tested before the name is compared, so a form is not its own successor. With X (used
        // "N"), Y (used "C") and Z ("D") in file order, X leads to Z.
        if (passed && (item.type == "D" || (item.used && item.type != "C"))) return item.name;
        if (item.name == formName) passed = true;
    }
    return "ID";
}

}  // namespace qm
