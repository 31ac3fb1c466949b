// The list of forms read from the data folder's form.lst.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FormBase;
class Taxpayer;

struct FormItem {
    std::string name;
    std::string type;   // "D", "N", "P" or "C"
    std::string multi;  // "N" for a single-copy form
    std::string title;
    bool used = false;

    // In use (a form of type "D" always is) and a single-copy form: another copy is refused.
    bool hasItsOnlyCopy() const { return (used || type == "D") && multi != "Y"; }
    // A provincial form (type "P") of a province other than `province`, the
    // province of residence: the return neither offers it nor keeps it in use.
    // With no province yet, no form is of another.
    bool ofAnotherProvince(std::string_view province) const {
        return type == "P" && name.compare(0, province.size(), province) != 0;
    }
};

class formlist {
public:
    Taxpayer* parent = nullptr;
    std::vector<FormItem> items;  // the rows in file order; grows with the file

    // The row of a form, or null.
    FormItem* find(std::string_view name);
    const FormItem* find(std::string_view name) const;
    // The row index of a form, or -1.
    int indexOf(std::string_view name) const;

    // Reads the data folder's form.lst.
    void init();
    void loadFormList();
    // Fills the rows from the text of a form list: lines end in CR LF, the first
    // empty line ends the list, each line holds name, type, multi flag and title
    // separated by single blanks. A line of fewer than four words is skipped.
    void loadFormListText(std::string_view text);

    int iFormcount() const { return static_cast<int>(items.size()); }
    // Row accessors; a row outside the list reads as empty text and not used.
    const std::string& getForm(int row) const;
    const std::string& getFormType(int row) const;
    const std::string& getMulti(int row) const;
    const std::string& getFormTitle(int row) const;
    bool getFormUsed(int row) const;
    // Marks the row used or not; the first use of a deferred form sets it up.
    void setFormUsed(int row, bool used);
    // The form to show after the last copy of `formName` is gone.
    std::string forwardOne(std::string_view formName) const;

private:
    const FormItem* row(int index) const;
};

// The first use of a deferred form: copy 0 gets the rest of its fields, the
// type their links, copy 0 its starting values and outside sources. Nothing
// for a form already set up.
void setUpDeferredForm(FormBase& type);

}  // namespace qm
