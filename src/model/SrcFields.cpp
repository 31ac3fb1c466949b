#include "model/SrcFields.h"

namespace qm {

namespace {

// Tables up to this size are searched in order; larger ones keep a hash index.
constexpr std::size_t linearLimit = 8;

}  // namespace

bool LinkTable::set(std::string_view key, FieldData* field) {
    if (index_.empty()) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = field;
                return false;
            }
        entries_.emplace_back(std::string(key), field);
        if (entries_.size() > linearLimit)
            for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        return true;
    }
    auto [it, fresh] = index_.try_emplace(std::string(key), entries_.size());
    if (!fresh) {
        entries_[it->second].second = field;
        return false;
    }
    entries_.emplace_back(std::string(key), field);
    return true;
}

FieldData* LinkTable::find(std::string_view key) const {
    if (index_.empty()) {
        for (const auto& e : entries_)
            if (e.first == key) return e.second;
        return nullptr;
    }
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

bool LinkTable::erase(std::string_view key) {
    if (index_.empty()) {
        for (auto e = entries_.begin(); e != entries_.end(); ++e)
            if (e->first == key) {
                entries_.erase(e);
                return true;
            }
        return false;
    }
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& e : index_)
        if (e.second > pos) --e.second;
    return true;
}

}  // namespace qm
