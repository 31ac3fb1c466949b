#include "model/KeptNames.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm {

namespace {

// The texts live in chunks that never move; a table of their places finds a
// text already kept. Nothing is ever given back: the texts are the names the
// forms declare, a bounded set.
class NamePool {
public:
    std::string_view keep(std::string_view text) {
        std::lock_guard<std::mutex> lock(mutex_);
        if ((texts_.size() + 1) * 2 > slots_.size()) grow();
        const std::uint64_t hash = hashOf(text);
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        for (; slots_[i]; i = (i + 1) & mask)
            if (texts_[slots_[i] - 1] == text) return texts_[slots_[i] - 1];
        const std::string_view kept = copy(text);
        texts_.push_back(kept);
        slots_[i] = static_cast<std::uint32_t>(texts_.size());
        return kept;
    }

private:
    static constexpr std::size_t chunkSize = 32 * 1024;

    static std::uint64_t hashOf(std::string_view text) {
        std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a
        for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
        return h ^ (h >> 29);
    }

    std::string_view copy(std::string_view text) {
        const std::size_t need = text.size() + 1;
        if (need > chunkSize) {
            // A text longer than a chunk has one of its own.
            big_.push_back(std::make_unique<char[]>(need));
            char* at = big_.back().get();
            std::memcpy(at, text.data(), text.size());
            at[text.size()] = '\0';
            return {at, text.size()};
        }
        if (chunks_.empty() || used_ + need > chunkSize) {
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunkSize));
            used_ = 0;
        }
        char* at = chunks_.back().get() + used_;
        std::memcpy(at, text.data(), text.size());
        at[text.size()] = '\0';
        used_ += need;
        return {at, text.size()};
    }

    void grow() {
        std::vector<std::uint32_t> grown(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        const std::size_t mask = grown.size() - 1;
        for (std::size_t t = 0; t < texts_.size(); ++t) {
            std::size_t i = hashOf(texts_[t]) & mask;
            while (grown[i]) i = (i + 1) & mask;
            grown[i] = static_cast<std::uint32_t>(t + 1);
        }
        slots_ = std::move(grown);
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<char[]>> chunks_;
    std::vector<std::unique_ptr<char[]>> big_;
    std::size_t used_ = 0;
    std::vector<std::string_view> texts_;
    std::vector<std::uint32_t> slots_;  // 1 + the place of a text in texts_; 0 while free
};

NamePool& pool() {
    static NamePool* const kept = new NamePool;  // never destroyed: views of it outlive static objects
    return *kept;
}

}  // namespace

std::string_view keepName(std::string_view text) { return pool().keep(text); }

std::string_view keptName(const char* stem, int number) {
    struct Key {
        const char* stem;
        int number;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.stem) * 31 + static_cast<std::size_t>(k.number);
        }
    };
    // Each thread its own table, so that finding a name again takes no lock.
    thread_local std::unordered_map<Key, std::string_view, Hash> found;
    const Key key{stem, number};
    if (auto it = found.find(key); it != found.end()) return it->second;
    std::string text(stem);
    text += std::to_string(number);
    return found[key] = keepName(text);
}

}  // namespace qm
