#include "model/SrcFields.h"

namespace qm {

void LinkTable::set(std::string_view key, FieldData* field) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = field;
        return;
    }
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), field);
}

FieldData* LinkTable::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
}

bool LinkTable::erase(std::string_view key) {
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
