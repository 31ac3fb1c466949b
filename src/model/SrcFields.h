// The links of one field: its sources (read by its calculation method) and its
// destinations (recalculated when it changes), each keyed as the links say:
// a bare field name within the same form, "FORM+field" across forms, and
// "parent+field" for a child form's parent copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/MutableOrderedDictionary.h"

namespace qm {

class FieldData;

// A key to field table that keeps its entries in the order they were first set;
// setting an existing key replaces its field in place.
class LinkTable {
public:
    // True when the key was new.
    bool set(std::string_view key, FieldData* field);
    // Room for this many entries, set without growing the table on the way.
    void reserve(std::size_t count) { entries_.reserve(count); }
    FieldData* find(std::string_view key) const;
    // find("FORM+field"), or find("field") when the form is empty, without
    // putting the key together. The entry after the one found last is tried
    // first: a calculation reads its sources in about the order it declared
    // them, so most reads cost one comparison of the key's parts.
    FieldData* find(std::string_view form, std::string_view field) const;
    // Whether a key is "form+field", or "field" when the form is empty.
    static bool isKeyOf(std::string_view key, std::string_view form, std::string_view field);
    // Removes the entry of a key; NO when there was none.
    bool erase(std::string_view key);
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::pair<std::string, FieldData*>& at(std::size_t i) const { return entries_[i]; }
    const std::vector<std::pair<std::string, FieldData*>>& entries() const { return entries_; }
    void clear() {
        entries_.clear();
        index_.reset();
    }

private:
    // Open addressing over the entries: each slot holds 1 + the place of an
    // entry, 0 while free; a power of two of slots, at most half of them used.
    struct Index {
        std::vector<std::uint32_t> slots;
    };
    // The hash of "form+field", or of "field" when the form is empty.
    static std::size_t hashOf(std::string_view form, std::string_view field);
    static std::size_t hashOf(std::string_view key);
    // Indexes every entry again, in a table of room for them.
    void reindex();
    // The slot of the key "form+field", or the free slot where it would go.
    std::size_t slotOf(std::string_view form, std::string_view field) const;
    std::vector<std::pair<std::string, FieldData*>> entries_;
    // Made only once the table grows past the size searched in order: most
    // tables stay small, and every field has one or two of them.
    std::unique_ptr<Index> index_;
    mutable std::size_t next_ = 0;  // where find(form, field) looks first
};

// A total of one field over the copies of a form (see fieldSumValue), in
// millionths, so that adding the difference of a changed copy gives exactly
// the total the copies sum to. Valid while the copies listed are the ones it
// was summed over (the form's copiesVersion).
struct KeptSum {
    long long micros = 0;
    unsigned version = 0;
    bool valid = false;
    // A number as a whole count of millionths, when it is one exactly.
    static bool asMicros(double number, long long& micros);
    // A field summed here changed from one number to another.
    void change(double from, double to);
};

// The sources of one field of one copy.
struct SourceLinks {
    LinkTable srcField;
};

class SrcFields {
public:
    LinkTable destField;
    // The total over the copies of the same-named fields sharing this set, once one was asked for.
    KeptSum* keptSum = nullptr;
};

}  // namespace qm
