#include "model/SrcFields.h"

namespace qm {

namespace {

// Tables up to this size are searched in order; larger ones keep a hash index.
constexpr std::size_t linearLimit = 8;

}  // namespace

bool LinkTable::set(std::string_view key, FieldData* field) {
    if (!index_) {
        for (auto& e : entries_)
            if (e.first == key) {
                e.second = field;
                return false;
            }
        entries_.emplace_back(std::string(key), field);
        if (entries_.size() > linearLimit) {
            index_ = std::make_unique<Index>();
            for (std::size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
        }
        return true;
    }
    auto [it, fresh] = index_->try_emplace(std::string(key), entries_.size());
    if (!fresh) {
        entries_[it->second].second = field;
        return false;
    }
    entries_.emplace_back(std::string(key), field);
    return true;
}

FieldData* LinkTable::find(std::string_view key) const {
    if (!index_) {
        for (const auto& e : entries_)
            if (e.first == key) return e.second;
        return nullptr;
    }
    auto it = index_->find(key);
    return it == index_->end() ? nullptr : entries_[it->second].second;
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
    // The key is put together on the stack for the hash index.
    char buffer[128];
    std::string longKey;
    std::string_view key = field;
    if (!form.empty()) {
        const std::size_t size = form.size() + 1 + field.size();
        char* out = buffer;
        if (size > sizeof buffer) {
            longKey.resize(size);
            out = longKey.data();
        }
        form.copy(out, form.size());
        out[form.size()] = '+';
        field.copy(out + form.size() + 1, field.size());
        key = std::string_view(out, size);
    }
    auto it = index_->find(key);
    return it == index_->end() ? nullptr : found(it->second);
}

bool LinkTable::erase(std::string_view key) {
    if (!index_) {
        for (auto e = entries_.begin(); e != entries_.end(); ++e)
            if (e->first == key) {
                entries_.erase(e);
                return true;
            }
        return false;
    }
    auto it = index_->find(key);
    if (it == index_->end()) return false;
    std::size_t pos = it->second;
    index_->erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& e : *index_)
        if (e.second > pos) --e.second;
    return true;
}

}  // namespace qm
