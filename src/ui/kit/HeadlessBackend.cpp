/*
 * Stands in for a browser: requests from the application are recorded and answered from queues
 * filled beforehand. Alerts and panels each use up one answer per request, in order, and fall back
 * to a default when their queue is empty. Flushing empties the application's pending output and
 * keeps only counts of it.
 */
#include "ui/kit/HeadlessBackend.h"

#include <cstdlib>

#include "ui/kit/WebView.h"

namespace kit {

HeadlessBackend& HeadlessBackend::install() {
    Application& app = Application::shared();
    app.reset();
    auto backend = std::make_unique<HeadlessBackend>();
    // Taken before the move, since the application then owns the object; the reference is good
    // only while this back end stays installed.
    HeadlessBackend& ref = *backend;
    app.setBackend(std::move(backend));
    return ref;
}

HeadlessBackend* HeadlessBackend::current() { return dynamic_cast<HeadlessBackend*>(&Application::shared().backend()); }

void HeadlessBackend::answerAlerts(const std::vector<std::string>& answers) {
    alertAnswers_.insert(alertAnswers_.end(), answers.begin(), answers.end());
}

void HeadlessBackend::answerPanels(const std::vector<std::optional<std::string>>& answers) {
    panelAnswers_.insert(panelAnswers_.end(), answers.begin(), answers.end());
}

// Queued answers are kept; only what was recorded is dropped.
void HeadlessBackend::clearRecords() {
    alerts_.clear();
    panels_.clear();
    opened_.clear();
    calls_.clear();
    batches_ = 0;
    controlStates_ = 0;
}

int HeadlessBackend::runAlert(const AlertRequest& request) {
    alerts_.push_back(request);
    if (alertAnswers_.empty()) return 0;
    std::string answer = alertAnswers_.front();
    alertAnswers_.pop_front();
    // The number is returned unchecked against the buttons, so "#7" gives 7 even for two buttons.
    // A lone "#" is compared as a title.
    if (answer.size() > 1 && answer[0] == '#') return std::atoi(answer.c_str() + 1);
    for (size_t i = 0; i < request.buttons.size(); ++i)
        if (request.buttons[i] == answer) return static_cast<int>(i);
    // A title that matches no button chooses the first, just as an empty queue does.
    return 0;
}

std::optional<std::string> HeadlessBackend::runPanel(const PanelRequest& request) {
    panels_.push_back(request);
    if (panelAnswers_.empty()) return std::nullopt;
    auto answer = panelAnswers_.front();
    panelAnswers_.pop_front();
    return answer;
}

bool HeadlessBackend::openURL(const std::string& url) {
    opened_.push_back(url);
    return true;
}

void HeadlessBackend::scriptCalled(WebView& view, const std::string& function, const std::vector<std::string>& args) {
    // The view's id is stored rather than a reference, so the record can outlive the view.
    calls_.push_back(ScriptCall{view.id(), function, args});
}

void HeadlessBackend::flush() {
    // Nothing is shown: drop what would go to a browser, counting it.
    Application& app = Application::shared();
    const std::size_t changed = app.takeChangedControls().size();
    bool sent = changed > 0 || !app.takeRemovedControls().empty();
    // The loop does not stop at the first hit, because every view's operations must be taken.
    // Three changed controls in one flush add 3 states but a single batch.
    for (auto& [id, view] : app.webViews())
        if (!view->takeOperations().empty()) sent = true;
    controlStates_ += changed;
    if (sent) ++batches_;
}

}  // namespace kit
