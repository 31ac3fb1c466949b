// The interview's callbacks, found by name at run time: page conditions (a
// page is shown or skipped), block conditions (a part of a page is shown or
// dropped), value callbacks (an amount printed on a page) and button actions.
// One instance, `interview_callbacks`; the callbacks keep no state of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class FormData;
class InterviewPages;

class Interview_callbacks {
public:
    using PageFn = bool (Interview_callbacks::*)(InterviewPages* page);
    using BlockFn = bool (Interview_callbacks::*)(FormData* copy);  // copy may be null
    using ValueFn = std::string (Interview_callbacks::*)(FormData* copy);
    using ButtonFn = void (Interview_callbacks::*)();

    // Names are given without the trailing ":". A lookup answers null when
    // the class has no method of that name.
    static PageFn findPageCondition(std::string_view name);
    static BlockFn findBlockCondition(std::string_view name);
    static PageFn findPageBlockCondition(std::string_view name);  // "showpagefunction" blocks
    static ValueFn findValue(std::string_view name);
    static ButtonFn findButton(std::string_view name);
    // Every name of each family, for the checks over the page tables.
    static std::vector<std::string> pageConditionNames();
    static std::vector<std::string> blockConditionNames();
    static std::vector<std::string> pageBlockConditionNames();
    static std::vector<std::string> valueNames();
    static std::vector<std::string> buttonNames();
};

// The single instance, made at start-up and kept until the application quits.
extern Interview_callbacks* interview_callbacks;

}  // namespace qm
