// One copy of a form with its fields, and the overridable operations of a form.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/FieldData.h"
#include "model/MethodTable.h"

namespace qm {

class FormBase;
class FormDataChild;
class Taxpayer;
struct WordList;

// Child slots of a statement copy.
enum : int { childSlotT1139 = 1, childSlotT1175 = 2, childSlotMotor = 3 };

// Field names in the order of their places in a copy, and each name to its
// place: an open-addressing table, as the names of every copy are looked up on
// every calculation. A name given again keeps the place it was first given.
// The table holds views of the names, kept (keepName) as they are put in.
class NamePlaces {
public:
    static constexpr std::size_t none = ~std::size_t{0};
    std::size_t find(std::string_view name) const;
    // Puts the name at the next place.
    void append(std::string_view name);
    // The same for a name that is already a kept view (a field's name).
    void appendKept(std::string_view keptName);
    std::size_t size() const { return names_.size(); }
    std::string_view at(std::size_t place) const { return names_[place]; }
    void reserve(std::size_t count) { names_.reserve(count); }

private:
    struct Slot {
        std::uint32_t tag = 0;    // the upper bits of the name's hash
        std::uint32_t entry = 0;  // 1 + the place of the name; 0 while free
    };
    static std::uint64_t hashOf(std::string_view name);
    // The slot holding the name, or the free slot where it would go.
    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    std::vector<Slot> slots_;  // a power of two, at most half used
    std::vector<std::string_view> names_;
};

// A copy's fields live in blocks the copy owns and go with the copy: the
// pointers of its field list own nothing.
struct KeptByCopy {
    void operator()(FieldData*) const noexcept {}
};
using FieldPtr = std::unique_ptr<FieldData, KeptByCopy>;

// Room for a number of fields, each made when it is given out: the room past
// the last field given out is never written, so it costs no memory touched.
class FieldBlock {
public:
    explicit FieldBlock(std::size_t room);
    FieldBlock(FieldBlock&& other) noexcept : fields_(other.fields_), room_(other.room_), made_(other.made_) {
        other.fields_ = nullptr;
        other.room_ = other.made_ = 0;
    }
    FieldBlock(const FieldBlock&) = delete;
    FieldBlock& operator=(const FieldBlock&) = delete;
    FieldBlock& operator=(FieldBlock&&) = delete;
    ~FieldBlock();
    bool full() const { return made_ == room_; }
    // A fresh field in the next free place.
    FieldData* make();

private:
    FieldData* fields_;
    std::size_t room_;
    std::size_t made_ = 0;
};

class FormData {
public:
    FormData() = default;
    FormData(const FormData&) = delete;
    FormData& operator=(const FormData&) = delete;
    virtual ~FormData();

    FormBase* parent = nullptr;
    bool hasChildForm = false;
    bool spouseField = false;
    int pageNum = 0;
    FormData* spouseForm = nullptr;
    std::array<FormDataChild*, 3> childForms{};  // slots 1 to 3 at indexes 0 to 2
    // Whether the copy is in its type's list of copies (a copy being made, or
    // one deleted, is not): only a listed copy's change moves a kept total.
    bool listed = false;

    // Made right after the copy object; a filing copy builds its table here.
    virtual void init() {}
    virtual void add_fields();
    virtual void add_internal_fields() {}
    virtual void init_value() {}
    // Gives the copy its starting values (init_value) and marks the inputs that
    // then hold one (startsFilled).
    void startValues();
    virtual bool form_validate(FieldData* field) { return true; }
    // A rule the field's value keeps on its own, whatever else the return
    // holds (a rate within the bounds the law gives it): false after its
    // message (setMsgBox). Entry holds a typed text to it, and the review a
    // value read from a file, which opens as it was saved.
    virtual bool valueValid(const FieldData& field, std::string_view text) const { return true; }
    // The text a value of the field is stored as, typed or read from a file:
    // a word of the field's list as the list spells it, else the text itself.
    virtual std::string storedText(const FieldData& field, std::string_view text) const;
    // The list the field's value is held to, or null: the choices of the
    // selection list its page shows it in, unless the form names its own. It
    // rests on the form and the field's name only (never on a value): it is
    // found once for each place of the copies' names (rulesOf).
    virtual const WordList* wordList(const FieldData& field) const;
    // What a value of the field is held to besides its type: its list and the
    // characters its box takes, found for the field's place once for the data
    // folder in use, and shared by every copy that follows the same names.
    struct FieldRules {
        const WordList* list = nullptr;
        std::size_t boxLength = 0;
    };
    FieldRules rulesOf(const FieldData& field) const;
    virtual int printNum() { return -1; }
    virtual void Form_Change(FieldData* field) {}

    static const MethodTable& methodTable();
    virtual const MethodTable& methods() const { return methodTable(); }

    // Field declaration. `decimals` < 0 means none given; `defaultValue` null means none.
    FieldData* new_field(std::string_view name, int type, int subType = subTypeNone, int decimals = -1,
                         const char* defaultValue = nullptr, bool inChart = false, bool spouse = false);

    // The copy's fields, in declaration order, and lookup by name.
    FieldData* field(std::string_view name) const;
    // The field of this copy named as `field` of `other` is, when both copies
    // follow one list of names; null otherwise.
    FieldData* samePlaceIn(const FormData& other, const FieldData& field) const;
    const std::vector<FieldPtr>& fields() const { return fieldList_; }
    void clearFieldDatas();

    // The return that holds this copy, its form name and its index among the copies (-1 when not listed).
    Taxpayer* taxpayer() const;
    int taxpayerIndex() const;
    const std::string& formName() const;
    int copyIndex() const;
    // Copy 0 of the copy's form; a specimen (FormBase::specimen) stands for it itself.
    FormData* firstOfForm();

private:
    friend class FormBase;
    // A specimen kept by no list (FormBase::specimen): its fields share
    // nothing with the type's copies, and declaring them changes nothing of the type.
    bool loose_ = false;
    // The form type whose copies this copy shares its names, fields and
    // destination sets with: its own, or none for a specimen.
    FormBase* sharedType() const { return loose_ ? nullptr : parent; }
    friend class FormDataSFD;  // a filing copy shares its rows as the fields share their names
    std::size_t ownedSlot_ = 0;  // its place among the copies its type owns

    // The names of a copy's fields in declaration order, with the place of each.
    // The first copy of a form in the first return makes one; a later copy, and
    // copy 0 of the second return, share it for as long as they declare the same
    // names in the same order, so that their fields cost no map of their own.
    // A copy's names are always the first ones of its layout: a name past the
    // copy's own count is not one of its fields.
    struct FieldLayout : NamePlaces {
        // The rules of each place (rulesOf), found on first use; all found
        // again once the data folder moves.
        struct Found {
            FieldRules rules;
            bool found = false;
        };
        std::vector<Found> rules;
        unsigned rulesFolder = 0;
    };
    // Copy 0 of the copy's form, or null.
    const FormData* firstCopy() const;
    // Puts a new name, kept already (the field's own), at the end of the copy's names.
    void appendName(std::string_view name);
    // The field of copy 0 of the type declared at the place the copy's next
    // field takes, when it has this name; null otherwise.
    const FieldData* fieldOfFirstCopy(std::string_view name) const;

    // A fresh field from the copy's blocks: a later copy takes one block for
    // as many fields as copy 0 has, copy 0 of the second return as many as
    // that of the first.
    FieldData* makeField();
    // Copy 0 of the same form in the first return, when this copy is in another.
    const FormData* firstReturnsCopy() const;

    std::vector<FieldBlock> fieldBlocks_;
    std::vector<FieldPtr> fieldList_;
    // The destination sets of its fields when its form is a child form (each
    // field's own); made with the first of them.
    std::unique_ptr<std::deque<SrcFields>> ownLinks_;
    std::shared_ptr<FieldLayout> layout_;
};

// A copy that also carries its electronic-filing field table.
class FormDataSFD : public FormData {
public:
    // A row's texts: code, value type, value source, mandatory mark, message, location.
    static constexpr std::size_t rowWidth = 6;
    using Row = std::array<std::string, rowWidth>;
    int fieldCount = 0;

    void init() override { add_netfile_fields(); }
    virtual void add_netfile_fields() { fieldCount = 0; }
    void add_netfile_field(std::string_view name, std::string_view type, std::string_view valueType,
                           std::string_view mandatory = "", std::string_view msg = "", std::string_view location = "");
    // The rows declared, with the cells the filing run changed.
    std::vector<Row> rows() const;

    std::string getNetfileFieldName(int row) const { return cell(row, 0); }
    std::string getNetfileFieldType(int row) const { return cell(row, 1); }
    std::string getNetfileFieldValueType(int row) const { return cell(row, 2); }
    std::string getNetfileFieldMandatory(int row) const { return cell(row, 3); }
    std::string getNetfileFieldMsg(int row) const { return cell(row, 4); }
    std::string getNetfileFieldLocation(int row) const { return cell(row, 5); }
    void setNetfileFieldName(int row, std::string_view text) { setCell(row, 0, text); }
    void setNetfileFieldValueType(int row, std::string_view text) { setCell(row, 2, text); }
    void setNetfileFieldMsg(int row, std::string_view text) { setCell(row, 4, text); }

    // Value helpers for the filing value methods.
    double getRoundValue(std::string_view field, std::string_view form, const char* copy = nullptr,
                         const char* taxpayer = nullptr) const;
    Value getStringValue(std::string_view field, std::string_view form) const;
    double roundSumValue(std::string_view field, std::string_view form = {}) const;

private:
    // The texts of a declared row, kept for the whole program (each ends in a NUL).
    using DeclaredRow = std::array<const char*, rowWidth>;
    using DeclaredRows = std::vector<DeclaredRow>;

    std::string cell(int row, int col) const;
    void setCell(int row, int col, std::string_view text);

    // Shared by the copies (of both returns) that declared the same rows.
    std::shared_ptr<DeclaredRows> declared_;
    // The cells the filing run wrote, by row * rowWidth + column: values of the
    // return, held by the copy until the row is declared again.
    std::unordered_map<int, std::string> changed_;
};

// A copy attached to a parent copy (reconciliation, farm capital cost, motor vehicle).
class FormDataChild : public FormData {
public:
    FormData* parentForm = nullptr;
    std::string parentFormName;

    // Stores the child's results into the fields of its parent copy that it
    // writes (run when the child is attached, so the parent never waits for
    // the child's next recalculation).
    virtual void writeParent() {}
};

}  // namespace qm
