// The links of one field: its sources (read by its calculation method) and its
// destinations (recalculated when it changes), each keyed as the links say:
// a bare field name within the same form, "FORM+field" across forms, and
// "parent+field" for a child form's parent copy.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/MutableOrderedDictionary.h"

namespace qm {

class FieldData;

// A key to field table that keeps its entries in the order they were first set;
// setting an existing key replaces its field in place. The keys are link keys
// the forms declare, kept once for the whole program (keepName), so an entry is
// a view and a field; the entries live in one block with the hash index of a
// large table, and an empty table holds no block.
class LinkTable {
public:
    using Entry = std::pair<std::string_view, FieldData*>;

    LinkTable() = default;
    LinkTable(const LinkTable& other);
    LinkTable(LinkTable&& other) noexcept;
    LinkTable& operator=(LinkTable other) noexcept;
    ~LinkTable();

    // True when the key was new (then kept for good: a link key, never a typed text).
    bool set(std::string_view key, FieldData* field);
    // set() for a key that is already a view of a kept name (the key of an entry).
    bool setKept(std::string_view keptKey, FieldData* field);
    // Room for this many entries, set without growing the table on the way.
    void reserve(std::size_t count);
    FieldData* find(std::string_view key) const;
    // find("FORM+field"), or find("field") when the form is empty, without
    // putting the key together. The entry after the one found last is tried
    // first: a calculation reads its sources in about the order it declared
    // them, so most reads cost one comparison of the key's parts.
    FieldData* find(std::string_view form, std::string_view field) const {
        if (next_ < size_ && isKeyOf(entries_[next_].first, form, field)) {
            FieldData* f = entries_[next_].second;
            next_ = next_ + 1 < size_ ? next_ + 1 : 0;
            return f;
        }
        return findElsewhere(form, field);
    }
    // Whether a key is "form+field", or "field" when the form is empty.
    static bool isKeyOf(std::string_view key, std::string_view form, std::string_view field) {
        if (form.empty()) return sameText(key, field);
        return key.size() == form.size() + 1 + field.size() && key[form.size()] == '+' &&
               sameText(key.data(), form.data(), form.size()) &&
               sameText(key.data() + form.size() + 1, field.data(), field.size());
    }
    // Whether two texts of n characters are the same. Link keys and the names
    // a calculation reads are short, and most reads compare one key, which
    // matches: the bytes are compared in words where they lie, without a call.
    static bool sameText(const char* a, const char* b, std::size_t n) {
        auto word = [](const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        auto half = [](const char* p) {
            std::uint32_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        };
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8)
                if (word(a + i) != word(b + i)) return false;
            return word(a + n - 8) == word(b + n - 8);  // the last eight, over what was compared
        }
        if (n >= 4) return half(a) == half(b) && half(a + n - 4) == half(b + n - 4);
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    static bool sameText(std::string_view a, std::string_view b) {
        return a.size() == b.size() && sameText(a.data(), b.data(), a.size());
    }
    // Removes the entry of a key; NO when there was none.
    bool erase(std::string_view key);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Entry& at(std::size_t i) const { return entries_[i]; }
    std::span<const Entry> entries() const { return {entries_, size_}; }
    void clear();

private:
    // The block's head, just before the entries. Past `capacity` entries, a
    // table of room for more than the size searched in order keeps its index:
    // open addressing, each slot 1 + the place of an entry, 0 while free; a
    // power of two of slots, at most half of them used.
    struct Head {
        std::uint32_t capacity;
        std::uint32_t slotCount;  // 0: no index
    };
    static_assert(sizeof(Head) % alignof(Entry) == 0);

    Head* head() const { return reinterpret_cast<Head*>(entries_) - 1; }
    std::uint32_t* slots() const { return reinterpret_cast<std::uint32_t*>(entries_ + head()->capacity); }
    // The hash of "form+field", or of "field" when the form is empty.
    static std::size_t hashOf(std::string_view form, std::string_view field);
    static std::size_t hashOf(std::string_view key);
    // Moves the entries into a block of room for `capacity` of them.
    void regrow(std::size_t capacity);
    // Indexes every entry again.
    void reindex();
    // The slot of the key "form+field", or the free slot where it would go.
    std::size_t slotOf(std::string_view form, std::string_view field) const;
    // Adds an entry of a new kept key.
    void append(std::string_view keptKey, FieldData* field);
    // find() past the entry it tries first.
    FieldData* findElsewhere(std::string_view form, std::string_view field) const;
    // The place of the key's entry, or size() when there is none.
    std::size_t placeOf(std::string_view key) const;

    Entry* entries_ = nullptr;  // in a block after its Head; null while the table never held an entry
    std::uint32_t size_ = 0;
    mutable std::uint32_t next_ = 0;  // where find(form, field) looks first
};
static_assert(sizeof(LinkTable::Entry) == 24);

// A total of one field over the copies of a form (see fieldSumValue), in
// millionths, so that adding the difference of a changed copy gives exactly
// the total the copies sum to. Valid while the copies listed are the ones it
// was summed over (the form's copiesVersion).
struct KeptSum {
    long long micros = 0;
    unsigned version = 0;
    bool valid = false;
    // The largest of the same fields, never below 0 (see fieldMaxValue), kept
    // alike: valid while the copies listed are the ones it was found over
    // (mostVersion) and no change lowered it.
    double most = 0;
    unsigned mostVersion = 0;
    bool mostValid = false;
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

static_assert(sizeof(LinkTable) == 16);
static_assert(sizeof(SourceLinks) == 16);
static_assert(sizeof(SrcFields) == 24);

}  // namespace qm
