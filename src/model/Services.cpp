/*
 * Routes the model's calls to the installed Services, or to one headless object made on first use,
 * and builds the message helpers on alert(). The helpers turn the button index into their own
 * answers. A living KeptMessage diverts setMsgBox alone; the other helpers still reach alert().
 */
#include "model/Services.h"

#include <algorithm>

#include "platform/Foundation.h"

namespace qm {

static HeadlessServices& defaultServices() {
    static HeadlessServices s;
    return s;
}

static Services* installed = nullptr;

Services& services() { return installed ? *installed : defaultServices(); }
// The pointer is only borrowed, so the object must outlive its installation or be replaced first.
void setServices(Services* s) { installed = s; }

int HeadlessServices::alert(const std::string& message, const std::vector<std::string>& buttons) {
    int answer = 0;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // An index with no button becomes the first: a queued 2 for "Yes" and "No" is used up and
    // recorded as 0.
    if (answer < 0 || answer >= static_cast<int>(buttons.size())) answer = 0;
    alerts.push_back({message, buttons, answer});
    return answer;
}

std::string HeadlessServices::openPanel(const std::string&, const std::vector<std::string>&) {
    if (openPaths.empty()) return "";
    std::string p = openPaths.front();
    openPaths.pop_front();
    return p;
}

std::string HeadlessServices::savePanel(const std::string&, const std::string&, const std::string&) {
    if (savePaths.empty()) return "";
    std::string p = savePaths.front();
    savePaths.pop_front();
    return p;
}

void HeadlessServices::showForm(const std::string& form, int copy, int page) {
    events.push_back("showForm:" + form + " " + std::to_string(copy) + " " + std::to_string(page));
}

void HeadlessServices::setTaxpayerItem(int item, const std::string& t) {
    events.push_back("setTaxpayerItem:" + std::to_string(item) + " " + t);
}

bool HeadlessServices::hasEvent(const std::string& e) const {
    // A prefix is enough, so "switchTaxpayer:1" also matches a recorded "switchTaxpayer:12".
    return std::any_of(events.begin(), events.end(), [&](const std::string& x) { return x == e || x.rfind(e, 0) == 0; });
}

namespace {
KeptMessage* keptMessage = nullptr;
}  // namespace

// Living objects form a chain through previous_, and the innermost gets the message. They must end
// in reverse order of creation, as locals do, or the chain points at a dead object.
KeptMessage::KeptMessage() : previous_(keptMessage) { keptMessage = this; }
KeptMessage::~KeptMessage() { keptMessage = previous_; }

void setMsgBox(const std::string& message) {
    if (keptMessage) {
        // A later message replaces the earlier one, so text() holds the last.
        keptMessage->text_ = messageText(message);
        return;
    }
    services().setFocus();
    services().alert(messageText(message), {"OK"});
}

int MsgBox(const std::string& message) {
    return 1000 + services().alert(messageText(message), {"OK"});
}

int getMsgBox(const std::string& message) {
    return services().alert(messageText(message), {"Yes", "No"}) == 0 ? 1 : 0;
}

int getMsgBox1(const std::string& message) {
    switch (services().alert(messageText(message), {"Yes", "No", "Cancel"})) {
        case 0: return 1;
        case 1: return 0;
        default: return -1;
    }
}

}  // namespace qm
