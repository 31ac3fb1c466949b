#include "model/SrcFields.h"

namespace qm {

namespace {

// Tables up to this size are searched in order; larger ones keep a hash index.
constexpr std::size_t linearLimit = 8;

// FNV-1a, fed the parts of a key one after the other.
constexpr std::uint64_t hashStart = 0xcbf29ce484222325ULL;
std::uint64_t hashOn(std::uint64_t h, std::string_view part) {
    for (unsigned char c : part) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

}  // namespace

std::size_t LinkTable::hashOf(std::string_view form, std::string_view field) {
    std::uint64_t h = hashStart;
    if (!form.empty()) h = hashOn(hashOn(h, form), "+");
    h = hashOn(h, field);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::size_t LinkTable::hashOf(std::string_view key) { return hashOf({}, key); }

std::size_t LinkTable::slotOf(std::string_view form, std::string_view field) const {
    const auto& slots = index_->slots;
    const std::size_t mask = slots.size() - 1;
    std::size_t i = hashOf(form, field) & mask;
    for (; slots[i]; i = (i + 1) & mask)
        if (isKeyOf(entries_[slots[i] - 1].first, form, field)) break;
    return i;
}

void LinkTable::reindex() {
    std::size_t room = 16;
    while (room < entries_.size() * 2 + 2) room *= 2;
    if (!index_) index_ = std::make_unique<Index>();
    index_->slots.assign(room, 0);
    const std::size_t mask = room - 1;
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        std::size_t i = hashOf(entries_[e].first) & mask;
        while (index_->slots[i]) i = (i + 1) & mask;
        index_->slots[i] = static_cast<std::uint32_t>(e + 1);
    }
}

bool LinkTable::set(std::string_view key, FieldData* field) {
    if (!index_) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = field;
                return false;
            }
        entries_.emplace_back(std::string(key), field);
        if (entries_.size() > linearLimit) reindex();
        return true;
    }
    const std::size_t slot = slotOf({}, key);
    if (std::uint32_t e = index_->slots[slot]) {
        entries_[e - 1].second = field;
        return false;
    }
    entries_.emplace_back(std::string(key), field);
    if ((entries_.size() + 1) * 2 > index_->slots.size())
        reindex();
    else
        index_->slots[slot] = static_cast<std::uint32_t>(entries_.size());
    return true;
}

FieldData* LinkTable::find(std::string_view key) const {
    if (!index_) {
        for (const auto& e : entries_)
            if (e.first == key) return e.second;
        return nullptr;
    }
    const std::uint32_t e = index_->slots[slotOf({}, key)];
    return e ? entries_[e - 1].second : nullptr;
}

bool LinkTable::isKeyOf(std::string_view key, std::string_view form, std::string_view field) {
    if (form.empty()) return key == field;
    return key.size() == form.size() + 1 + field.size() && key[form.size()] == '+' &&
           key.compare(0, form.size(), form) == 0 && key.compare(form.size() + 1, field.size(), field) == 0;
}

FieldData* LinkTable::find(std::string_view form, std::string_view field) const {
    const std::size_t count = entries_.size();
    auto found = [&](std::size_t i) {
        next_ = i + 1 < count ? i + 1 : 0;
        return entries_[i].second;
    };
    if (next_ < count && isKeyOf(entries_[next_].first, form, field)) return found(next_);
    if (!index_) {
        for (std::size_t i = 0; i < count; ++i)
            if (isKeyOf(entries_[i].first, form, field)) return found(i);
        return nullptr;
    }
    // The key's parts are hashed as they stand, without putting the key together.
    const std::uint32_t e = index_->slots[slotOf(form, field)];
    return e ? found(e - 1) : nullptr;
}

bool LinkTable::erase(std::string_view key) {
    for (auto e = entries_.begin(); e != entries_.end(); ++e)
        if (e->first == key) {
            entries_.erase(e);
            // The entries after it moved down one place.
            if (index_) reindex();
            return true;
        }
    return false;
}

}  // namespace qm
