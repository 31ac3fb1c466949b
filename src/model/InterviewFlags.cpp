#include "model/InterviewFlags.h"

namespace qm {

InterviewFlags* InterviewFlags::addChild(std::string_view name) {
    auto node = std::make_unique<InterviewFlags>();
    node->flagName = name;
    children.push_back(std::move(node));
    return children.back().get();
}

InterviewFlags* InterviewFlags::child(std::string_view name) const {
    for (const auto& c : children)
        if (c->flagName == name) return c.get();
    return nullptr;
}

// The flags of the interview's pages are added with the interview; until then
// a return's tree holds only its root.
void InterviewFlags::init_flags() {}

void InterviewFlags::clearAll() {
    for (const auto& a : children) {
        a->flag = a->disabled = false;
        for (const auto& b : a->children) {
            b->flag = b->disabled = false;
            for (const auto& c : b->children) c->flag = c->disabled = false;
        }
    }
}

InterviewPages* InterviewPages::addChild(std::string_view name) {
    auto node = std::make_unique<InterviewPages>();
    node->pageName = name;
    node->currIndex = static_cast<int>(children.size());
    children.push_back(std::move(node));
    return children.back().get();
}

// The page tree is built with the interview; until then it holds only its root.
void InterviewPages::init_pages() {}

void InterviewPages::clearAll() {
    showed = false;
    for (const auto& c : children) c->clearAll();
}

static InterviewPages* findBelow(InterviewPages* node, std::string_view name, int levels) {
    if (levels == 0) return nullptr;
    for (const auto& c : node->children) {
        if (c->pageName == name) return c.get();
        if (InterviewPages* p = findBelow(c.get(), name, levels - 1)) return p;
    }
    return nullptr;
}

InterviewPages* InterviewPages::findPage2(std::string_view name) { return findBelow(this, name, 4); }

bool InterviewPages::setShowed(std::string_view name) {
    InterviewPages* page = findPage2(name);
    if (!page) return false;
    page->showed = true;
    return true;
}

}  // namespace qm
