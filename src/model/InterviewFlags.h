// The answer flags of one return: a tree of named flags, each set or not and
// disabled or not.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class InterviewFlags {
public:
    bool flag = false;
    std::string flagName;
    bool disabled = false;
    std::vector<std::unique_ptr<InterviewFlags>> children;  // in the order they were added

    InterviewFlags* addChild(std::string_view name);
    InterviewFlags* child(std::string_view name) const;
    // Builds the complete flag tree below this root.
    void init_flags();
    // Clears the set and disabled states of the three levels under the root.
    void clearAll();
};

class InterviewPages {
public:
    std::string pageName;
    std::string formName;       // the form the page works on
    bool fixFormIndex = false;  // the page works on a chosen copy of its form, not copy 0
    bool showed = false;
    std::vector<std::unique_ptr<InterviewPages>> children;
    int currIndex = 0;
    std::string currPage;

    InterviewPages* addChild(std::string_view name);
    // Builds the complete page tree below this root.
    void init_pages();
    void clearAll();
    InterviewPages* findPage2(std::string_view name);
    bool setShowed(std::string_view name);
};

}  // namespace qm
