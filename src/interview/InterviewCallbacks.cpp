#include "interview/InterviewCallbacks.h"

#include <algorithm>
#include <unordered_map>

#include "interview/CallbackTables.h"
#include "model/MutableOrderedDictionary.h"

namespace qm {

namespace {

template <class Fn>
using NameMap = std::unordered_map<std::string, Fn, StringHash, std::equal_to<>>;

template <class Fn>
NameMap<Fn> merge(std::initializer_list<const CallbackEntries<Fn>*> parts) {
    NameMap<Fn> map;
    for (const CallbackEntries<Fn>* part : parts)
        for (const auto& [name, fn] : *part) map.emplace(name, fn);
    return map;
}

struct Tables {
    NameMap<Interview_callbacks::PageFn> page = merge<Interview_callbacks::PageFn>({&federalPageConditions()});
    NameMap<Interview_callbacks::BlockFn> block = merge<Interview_callbacks::BlockFn>({&federalBlockConditions()});
    NameMap<Interview_callbacks::PageFn> pageBlock = merge<Interview_callbacks::PageFn>({&federalPageBlockConditions()});
    NameMap<Interview_callbacks::ValueFn> value = merge<Interview_callbacks::ValueFn>({&federalValues()});
    NameMap<Interview_callbacks::ButtonFn> button = merge<Interview_callbacks::ButtonFn>({&buttonActions()});
};

const Tables& tables() {
    static const Tables t;
    return t;
}

template <class Fn>
Fn find(const NameMap<Fn>& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

template <class Fn>
std::vector<std::string> names(const NameMap<Fn>& map) {
    std::vector<std::string> out;
    out.reserve(map.size());
    for (const auto& [name, fn] : map) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Interview_callbacks* interview_callbacks = new Interview_callbacks;

Interview_callbacks::PageFn Interview_callbacks::findPageCondition(std::string_view name) {
    return find(tables().page, name);
}
Interview_callbacks::BlockFn Interview_callbacks::findBlockCondition(std::string_view name) {
    return find(tables().block, name);
}
Interview_callbacks::PageFn Interview_callbacks::findPageBlockCondition(std::string_view name) {
    return find(tables().pageBlock, name);
}
Interview_callbacks::ValueFn Interview_callbacks::findValue(std::string_view name) {
    return find(tables().value, name);
}
Interview_callbacks::ButtonFn Interview_callbacks::findButton(std::string_view name) {
    return find(tables().button, name);
}

std::vector<std::string> Interview_callbacks::pageConditionNames() { return names(tables().page); }
std::vector<std::string> Interview_callbacks::blockConditionNames() { return names(tables().block); }
std::vector<std::string> Interview_callbacks::pageBlockConditionNames() { return names(tables().pageBlock); }
std::vector<std::string> Interview_callbacks::valueNames() { return names(tables().value); }
std::vector<std::string> Interview_callbacks::buttonNames() { return names(tables().button); }

}  // namespace qm
