// The headless back end: the kit with no browser, for unit and scenario tests
// and for the script driver. Alerts answer from a queue the test fills and
// record what they showed; panels return the paths the test gives; addresses
// to open and page-function calls are recorded.
//
//   auto& hb = kit::HeadlessBackend::install();   // fresh, on a reset application
//   hb.answerAlerts({"No"});                       // by button title
//   ... code that shows alerts ...
//   EXPECT_EQ(hb.alerts().at(0).message, "...");
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/Application.h"

namespace kit {

class HeadlessBackend : public Backend {
public:
    struct ScriptCall {
        std::uint64_t view;
        std::string function;
        std::vector<std::string> args;
    };

    // Resets the shared application (manual clock, no tasks, no timers) and
    // installs a new headless back end; returns it.
    static HeadlessBackend& install();
    // The shared application's back end when it is a headless one, else nullptr.
    static HeadlessBackend* current();

    // Alerts: answers are taken in order; an answer is a button title, or an
    // index ("#1"). With no answer queued the first button is chosen.
    void answerAlerts(const std::vector<std::string>& answers);
    const std::vector<AlertRequest>& alerts() const { return alerts_; }
    std::size_t pendingAlertAnswers() const { return alertAnswers_.size(); }

    // Panels: each queued answer is a path, or nothing for Cancel. With none
    // queued a panel is cancelled.
    void answerPanels(const std::vector<std::optional<std::string>>& answers);
    const std::vector<PanelRequest>& panels() const { return panels_; }

    const std::vector<std::string>& openedURLs() const { return opened_; }
    const std::vector<ScriptCall>& scriptCalls() const { return calls_; }
    // What a browser would have been sent: the batches (each flush that had
    // a change, a removed control or a page operation) and the control
    // states in them.
    std::size_t batchesSent() const { return batches_; }
    std::size_t controlStatesSent() const { return controlStates_; }
    void clearRecords();

    int runAlert(const AlertRequest& request) override;
    std::optional<std::string> runPanel(const PanelRequest& request) override;
    bool openURL(const std::string& url) override;
    void scriptCalled(WebView& view, const std::string& function, const std::vector<std::string>& args) override;
    void flush() override;

private:
    std::deque<std::string> alertAnswers_;
    std::vector<AlertRequest> alerts_;
    std::deque<std::optional<std::string>> panelAnswers_;
    std::vector<PanelRequest> panels_;
    std::vector<std::string> opened_;
    std::vector<ScriptCall> calls_;
    std::size_t batches_ = 0;
    std::size_t controlStates_ = 0;
};

}  // namespace kit
