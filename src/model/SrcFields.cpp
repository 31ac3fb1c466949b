#include "model/SrcFields.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "model/KeptNames.h"
#include "model/LinkChanges.h"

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

// The slots of the index of a table of room for `capacity` entries: none up to
// the size searched in order, else a power of two of at least twice the room.
std::size_t slotCountFor(std::size_t capacity) {
    if (capacity <= linearLimit) return 0;
    std::size_t room = 16;
    while (room < capacity * 2) room *= 2;
    return room;
}

}  // namespace

LinkTable::LinkTable(const LinkTable& other) {
    if (other.size_ == 0) return;
    reserve(other.size_);
    std::memcpy(static_cast<void*>(entries_), other.entries_, other.size_ * sizeof(Entry));
    size_ = other.size_;
    next_ = other.next_;
    if (head()->slotCount) reindex();
}

LinkTable::LinkTable(LinkTable&& other) noexcept
    : entries_(std::exchange(other.entries_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      next_(std::exchange(other.next_, 0)) {}

unsigned long long linkChanges = 0;

LinkTable& LinkTable::operator=(LinkTable other) noexcept {
    ++linkChanges;
    std::swap(entries_, other.entries_);
    std::swap(size_, other.size_);
    std::swap(next_, other.next_);
    return *this;
}

LinkTable::~LinkTable() {
    if (entries_) std::free(head());
}

void LinkTable::clear() {
    ++linkChanges;
    if (entries_) std::free(head());
    entries_ = nullptr;
    size_ = 0;
    next_ = 0;
}

std::size_t LinkTable::hashOf(std::string_view form, std::string_view field) {
    std::uint64_t h = hashStart;
    if (!form.empty()) h = hashOn(hashOn(h, form), "+");
    h = hashOn(h, field);
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::size_t LinkTable::hashOf(std::string_view key) { return hashOf({}, key); }

std::size_t LinkTable::slotOf(std::string_view form, std::string_view field) const {
    const std::uint32_t* s = slots();
    const std::size_t mask = head()->slotCount - 1;
    std::size_t i = hashOf(form, field) & mask;
    for (; s[i]; i = (i + 1) & mask)
        if (isKeyOf(entries_[s[i] - 1].first, form, field)) break;
    return i;
}

void LinkTable::regrow(std::size_t capacity) {
    const std::size_t slotCount = slotCountFor(capacity);
    const std::size_t bytes = sizeof(Head) + capacity * sizeof(Entry) + slotCount * sizeof(std::uint32_t);
    // The entries are a view and a pointer each: the block moves as it stands.
    void* block = std::realloc(entries_ ? head() : nullptr, bytes);
    if (!block) throw std::bad_alloc();
    Head* h = static_cast<Head*>(block);
    h->capacity = static_cast<std::uint32_t>(capacity);
    h->slotCount = static_cast<std::uint32_t>(slotCount);
    entries_ = reinterpret_cast<Entry*>(h + 1);
    if (slotCount) reindex();
}

void LinkTable::reserve(std::size_t count) {
    if (count > (entries_ ? head()->capacity : 0)) regrow(count);
}

void LinkTable::reindex() {
    std::uint32_t* s = slots();
    const std::size_t mask = head()->slotCount - 1;
    std::memset(s, 0, head()->slotCount * sizeof(std::uint32_t));
    for (std::size_t e = 0; e < size_; ++e) {
        std::size_t i = hashOf(entries_[e].first) & mask;
        while (s[i]) i = (i + 1) & mask;
        s[i] = static_cast<std::uint32_t>(e + 1);
    }
}

std::size_t LinkTable::placeOf(std::string_view key) const {
    if (size_ <= linearLimit) {
        for (std::size_t i = 0; i < size_; ++i)
            if (sameText(entries_[i].first, key)) return i;
        return size_;
    }
    const std::uint32_t e = slots()[slotOf({}, key)];
    return e ? e - 1 : size_;
}

void LinkTable::append(std::string_view keptKey, FieldData* field) {
    const std::size_t capacity = entries_ ? head()->capacity : 0;
    if (size_ == capacity) regrow(capacity ? capacity * 2 : 1);
    entries_[size_] = {keptKey, field};
    ++size_;
    if (head()->slotCount) {
        // The new key is in no slot: the probe from its hash ends at a free one.
        std::uint32_t* s = slots();
        const std::size_t mask = head()->slotCount - 1;
        std::size_t i = hashOf(keptKey) & mask;
        while (s[i]) i = (i + 1) & mask;
        s[i] = size_;
    }
}

bool LinkTable::set(std::string_view key, FieldData* field) {
    ++linkChanges;
    const std::size_t i = placeOf(key);
    if (i < size_) {
        entries_[i].second = field;
        return false;
    }
    append(keepName(key), field);
    return true;
}

bool LinkTable::setKept(std::string_view keptKey, FieldData* field) {
    ++linkChanges;
    const std::size_t i = placeOf(keptKey);
    if (i < size_) {
        entries_[i].second = field;
        return false;
    }
    append(keptKey, field);
    return true;
}

FieldData* LinkTable::find(std::string_view key) const {
    const std::size_t i = placeOf(key);
    return i < size_ ? entries_[i].second : nullptr;
}

FieldData* LinkTable::findElsewhere(std::string_view form, std::string_view field) const {
    const std::uint32_t count = size_;
    auto found = [&](std::uint32_t i) {
        next_ = i + 1 < count ? i + 1 : 0;
        return entries_[i].second;
    };
    if (count <= linearLimit) {
        for (std::uint32_t i = 0; i < count; ++i)
            if (isKeyOf(entries_[i].first, form, field)) return found(i);
        return nullptr;
    }
    // The key's parts are hashed as they stand, without putting the key together.
    const std::uint32_t e = slots()[slotOf(form, field)];
    return e ? found(e - 1) : nullptr;
}

bool LinkTable::erase(std::string_view key) {
    ++linkChanges;
    const std::size_t i = placeOf(key);
    if (i == size_) return false;
    std::memmove(static_cast<void*>(entries_ + i), entries_ + i + 1, (size_ - i - 1) * sizeof(Entry));
    --size_;
    // The entries after it moved down one place.
    if (head()->slotCount) reindex();
    return true;
}

}  // namespace qm
