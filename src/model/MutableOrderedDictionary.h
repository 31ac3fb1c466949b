// A dictionary with a list of its objects in insertion order. Access by index,
// the count and sorting follow the list. The walk with objectEnumerator follows
// the dictionary; here it visits keys in the order they were first added, so
// that every run is the same, but nothing may depend on that order.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class T>
class MutableOrderedDictionary {
public:
    void setObject(T* object, const std::string& key) {
        if (dictionary_.find(key) == dictionary_.end()) keys_.push_back(key);
        dictionary_[key] = object;
        array_.push_back(object);
    }
    void setObject(T* object, const std::string& key, std::size_t index) {
        if (dictionary_.find(key) == dictionary_.end()) keys_.push_back(key);
        dictionary_[key] = object;
        array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(std::min(index, array_.size())), object);
    }
    T* objectForKey(std::string_view key) const {
        auto it = dictionary_.find(key);
        return it == dictionary_.end() ? nullptr : it->second;
    }
    T* objectAtIndex(std::size_t i) const { return i < array_.size() ? array_[i] : nullptr; }
    std::size_t count() const { return array_.size(); }
    // The dictionary's objects, one per key.
    std::vector<T*> objectEnumerator() const {
        std::vector<T*> out;
        out.reserve(keys_.size());
        for (const auto& k : keys_) out.push_back(dictionary_.find(k)->second);
        return out;
    }
    void removeObjectAtIndex(std::size_t i) {
        if (i >= array_.size()) return;
        T* object = array_[i];
        array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(i));
        for (auto it = keys_.begin(); it != keys_.end();) {
            auto d = dictionary_.find(*it);
            if (d->second == object) {
                dictionary_.erase(d);
                it = keys_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void removeAllObjects() {
        dictionary_.clear();
        array_.clear();
        keys_.clear();
    }
    // Sorts the array only, by a comparison answering < 0, 0 or > 0.
    void sortUsingSelector(const std::function<int(const T&, const T&)>& compare) {
        std::stable_sort(array_.begin(), array_.end(), [&](T* a, T* b) { return compare(*a, *b) < 0; });
    }
    const std::vector<T*>& array() const { return array_; }
    // The objects by position.
    typename std::vector<T*>::const_iterator begin() const { return array_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return array_.end(); }

private:
    std::unordered_map<std::string, T*, StringHash, std::equal_to<>> dictionary_;
    std::vector<T*> array_;
    std::vector<std::string> keys_;
};

}  // namespace qm
