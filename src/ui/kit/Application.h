// The kit's application object: the one application thread's run loop, its
// timers, the back end that shows the windows, and the modal calls (alerts,
// open and save panels) that block the application thread until answered.
//
// Threads: every kit object (controls, windows, web views, documents) is used
// on the application thread only. The only thread-safe entry is
// Application::post(), by which the browser back end's server threads hand
// user events to the application thread.
//
// Typical use by a controller:
//
//   kit::Application& app = kit::Application::shared();
//   app.setStatusHandler(...);                     // optional
//   int b = kit::Alert{" ", "Save changes?", {"Yes", "No", "Cancel"}}.runModal();
//   app.scheduleTimer(0.1, [this] { setInputElementFocus(savedFieldName); });
//
// Tests use the headless back end (HeadlessBackend.h): they fill the answers
// of alerts and panels, then drive the run loop with processPending() and the
// manual clock with advanceClock().
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kit {

class Backend;
class Control;
class WebView;
class Window;

// An alert panel: title, message and buttons (left to right as given; the
// first is the default). runModal() returns the index of the button chosen.
struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // never empty when shown: "OK" is used for an empty list
};

// An open or save panel. The answer is a full path, or nothing when cancelled.
struct PanelRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::string title;
    std::string directory;                  // folder shown first (may be empty)
    std::string fileName;                   // save panel: name proposed
    std::vector<std::string> fileTypes;     // extensions without dot ("X09"); empty: any file
    bool canChooseDirectories = false;      // open panel: choose a folder instead of a file
};

// Application delegate: asked before the application quits, told when it does.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool applicationShouldTerminate() { return true; }
    virtual void applicationWillTerminate() {}
};

using TimerId = std::uint64_t;

// The application: one per process (shared()). Its back end decides how
// windows, alerts and panels reach the person; a fresh application has the
// headless back end.
class Application {
public:
    using Clock = std::chrono::steady_clock;

    static Application& shared();

    // Back end. The application owns it. Setting one replaces the previous.
    void setBackend(std::unique_ptr<Backend> backend);
    Backend& backend();

    // ----- run loop -----
    // Queue a task for the application thread (thread-safe).
    void post(std::function<void()> task);
    // Queue a task whose changes go to the browser in one batch with those of
    // the task running now, when it is the next one run (a page's load ending
    // after the event that asked for it).
    void postJoined(std::function<void()> task);
    // Run queued tasks (and timers that are due) until none is left; returns
    // the number of tasks run. Use from tests and from the application thread.
    int processPending();
    // Run until terminate() succeeds (browser back end: the program's main loop).
    void run();
    // Ask the delegate, then stop the run loop. Returns false when refused.
    bool terminate();
    bool isRunning() const { return running_; }
    bool hasTerminated() const { return terminated_; }

    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    ApplicationDelegate* delegate() const { return delegate_; }

    // ----- timers (one-shot) -----
    // Fire callback once, `seconds` from now, on the application thread.
    TimerId scheduleTimer(double seconds, std::function<void()> callback);
    void invalidateTimer(TimerId id);
    bool hasPendingTimers() const { return !timers_.empty(); }
    // Manual clock (headless tests): time stands still until advanced.
    void useManualClock(bool manual);
    void advanceClock(double seconds);  // then fires due timers
    int fireDueTimers();                // returns the number fired
    Clock::time_point now() const;

    // ----- modal calls (block this thread until the person answers) -----
    int runAlert(const AlertRequest& request);
    std::optional<std::string> runPanel(const PanelRequest& request);
    bool inModal() const { return modalDepth_ > 0; }

    // Open an address in the user's web browser (http, https and file only).
    // Returns false when the address is refused or no browser could start.
    bool openURL(const std::string& url);

    // The general pasteboard, as plain text: replacing it also replaces the
    // browser's clipboard.
    void setPasteboardString(const std::string& text);
    const std::string& pasteboardString() const { return pasteboard_; }

    // ----- registry of windows, controls and web views (used by back ends) -----
    void registerControl(Control* c);
    void unregisterControl(Control* c);
    void controlChanged(Control* c);
    Control* controlById(std::uint64_t id) const;
    const std::map<std::uint64_t, Control*>& controls() const { return controls_; }
    std::set<std::uint64_t> takeChangedControls();
    std::vector<std::uint64_t> takeRemovedControls();
    std::uint64_t nextId() { return ++lastId_; }

    void registerWebView(WebView* v);
    void unregisterWebView(WebView* v);
    WebView* webViewById(std::uint64_t id) const;
    const std::map<std::uint64_t, WebView*>& webViews() const { return webViews_; }

    // Called after each handled event: sends the state changes as one batch.
    void flush();
    // Shows the changes made so far at once, before the event that makes them
    // has ended (the status line and the progress bar of a long command),
    // unless a DisplayHold lives: they then go with the event's own batch.
    void displayNow();

    // Clears timers, queued tasks and the terminated flag; the back end
    // returns to headless. For tests.
    void reset();

private:
    Application();
    struct Timer {
        TimerId id;
        Clock::time_point due;
        std::function<void()> callback;
    };

    std::unique_ptr<Backend> backend_;
    ApplicationDelegate* delegate_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    struct Task {
        std::function<void()> run;
        bool joined = false;  // no batch goes out between the task before and this one
    };
    std::deque<Task> tasks_;

    std::vector<Timer> timers_;
    TimerId lastTimer_ = 0;
    bool manualClock_ = false;
    Clock::time_point manualNow_{};

    bool running_ = false;
    bool terminated_ = false;
    int modalDepth_ = 0;
    int displayHolds_ = 0;
    std::string pasteboard_;

    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, Control*> controls_;
    std::set<std::uint64_t> changed_;
    std::vector<std::uint64_t> removed_;
    std::map<std::uint64_t, WebView*> webViews_;

    friend class ModalScope;
    friend class DisplayHold;
};

// Marks the application as inside a modal call while it lives.
class ModalScope {
public:
    ModalScope() { ++Application::shared().modalDepth_; }
    ~ModalScope() { --Application::shared().modalDepth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// While one lives, displayNow() sends nothing: a command whose many steps each
// move the status line or the progress bar (a planner recalculating the return
// for every point it samples) sends its end state once, with its event's batch.
// An alert or a panel still shows what the command changed before it.
class DisplayHold {
public:
    DisplayHold() { ++Application::shared().displayHolds_; }
    ~DisplayHold() { --Application::shared().displayHolds_; }
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
};

// Where a back end shows things. The application calls these on its thread.
class Backend {
public:
    virtual ~Backend() = default;
    virtual int runAlert(const AlertRequest& request) = 0;
    virtual std::optional<std::string> runPanel(const PanelRequest& request) = 0;
    virtual bool openURL(const std::string& url) = 0;
    // The general pasteboard now holds this text.
    virtual void pasteboardChanged(const std::string& text) {}
    // Page function called by the program (WebView::callScript).
    virtual void scriptCalled(WebView& view, const std::string& function,
                              const std::vector<std::string>& args) = 0;
    // Send the state changes made since the last flush.
    virtual void flush() = 0;
    // The run loop stopped after a successful terminate().
    virtual void terminated() {}
};

}  // namespace kit
