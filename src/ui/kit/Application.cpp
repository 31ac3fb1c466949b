/*
 * Runs the program's event loop and passes its output to a replaceable backend. Posted tasks wait
 * in a queue guarded by mutex_; processPending runs them one at a time between due timers and
 * flushes the backend after them. Timers, controls and web views are kept without a lock, so they
 * belong to the thread that runs the loop. Controls report changes and removals by id, and these
 * are collected until they are taken. Modal calls flush first and then block in the backend.
 */
#include "ui/kit/Application.h"

#include <algorithm>

#include "ui/kit/Browser.h"
#include "ui/kit/Controls.h"
#include "ui/kit/HeadlessBackend.h"
#include "ui/kit/WebView.h"

namespace kit {

Application& Application::shared() {
    static Application app;
    return app;
}

Application::Application() : backend_(std::make_unique<HeadlessBackend>()) {}

void Application::setBackend(std::unique_ptr<Backend> backend) {
    // A null backend is replaced by a headless one, so backend_ is never null and can be used
    // without a test.
    backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

Backend& Application::backend() { return *backend_; }

// ----- run loop -----

void Application::post(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back({std::move(task), false});
    }
    cv_.notify_all();
}

void Application::postJoined(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The joined mark holds back the flush between the task before and this one. With A,
        // joined B and C queued, the tasks cause two flushes: after B and after C.
        tasks_.push_back({std::move(task), true});
    }
    cv_.notify_all();
}

int Application::processPending() {
    int count = 0;
    for (;;) {
        // A timer's changes go to the browser like an event's.
        if (int fired = fireDueTimers()) {
            flush();
            count += fired;
            if (terminated_) break;
        }
        std::function<void()> task;
        bool nextJoined = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (tasks_.empty()) break;
            // The task is taken out under the lock but run without it, so it can post further
            // tasks without blocking on mutex_.
            task = std::move(tasks_.front().run);
            tasks_.pop_front();
        }
        task();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The queue is looked at after the task has run, so a joined task that it posted
            // itself also counts.
            nextJoined = !tasks_.empty() && tasks_.front().joined;
        }
        if (!nextJoined) flush();
        ++count;
        // Tasks still queued at termination are left there and not run.
        if (terminated_) break;
    }
    return count;
}

void Application::run() {
    running_ = true;
    flush();
    while (!terminated_) {
        processPending();
        if (terminated_) break;
        std::unique_lock<std::mutex> lock(mutex_);
        // A task may have been posted after processPending found the queue empty; checking again
        // under the lock avoids sleeping on it.
        if (!tasks_.empty()) continue;
        // With the manual clock, real time brings no timer due, so only a task or termination ends
        // this wait.
        if (timers_.empty() || manualClock_) {
            cv_.wait(lock, [this] { return !tasks_.empty() || terminated_; });
        } else {
            auto due = std::min_element(timers_.begin(), timers_.end(),
                                        [](const Timer& a, const Timer& b) { return a.due < b.due; })
                           ->due;
            // Sleeps until the earliest timer is due, or less if a task arrives first; the next
            // round fires the timer.
            cv_.wait_until(lock, due, [this] { return !tasks_.empty() || terminated_; });
        }
    }
    running_ = false;
}

bool Application::terminate() {
    // Quitting is a command of the application's menu that asks first: the
    // sheets end once the delegate lets it go ahead (it may end them itself
    // before it saves), and a Cancel leaves them as they were.
    if (delegate_ && !delegate_->applicationShouldTerminate()) return false;
    Window::endSheets();
    if (delegate_) delegate_->applicationWillTerminate();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so that run cannot test the flag, miss the notification and then
        // sleep on.
        terminated_ = true;
    }
    cv_.notify_all();
    backend_->terminated();
    return true;
}

// ----- timers -----

TimerId Application::scheduleTimer(double seconds, std::function<void()> callback) {
    auto due = now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    timers_.push_back(Timer{++lastTimer_, due, std::move(callback)});
    return lastTimer_;
}

void Application::invalidateTimer(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

void Application::useManualClock(bool manual) {
    // Manual time starts at the present moment, so pending timers keep their remaining delay. If
    // the clock is already manual, the time reached is kept.
    if (manual && !manualClock_) manualNow_ = Clock::now();
    manualClock_ = manual;
}

// Moves manual time only; with the real clock, now ignores it. With timers due in 1 and 3 seconds,
// advancing by 2 fires the first and leaves the second 1 second away.
void Application::advanceClock(double seconds) {
    manualNow_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    fireDueTimers();
    flush();
}

Application::Clock::time_point Application::now() const { return manualClock_ ? manualNow_ : Clock::now(); }

int Application::fireDueTimers() {
    // Timers belong to the default run-loop mode: none fires inside a modal call.
    if (modalDepth_ > 0) return 0;
    int fired = 0;
    for (;;) {
        // Time and the earliest timer are read anew each round, so a callback may add or cancel
        // timers, and one already due fires in this same call.
        auto t = now();
        auto it = std::min_element(timers_.begin(), timers_.end(),
                                   [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (it == timers_.end() || it->due > t) break;
        // The timer is removed before its callback runs, because the callback may change timers_
        // and make the iterator invalid. It also makes a timer fire once; to repeat, the callback
        // must schedule a new one.
        auto cb = std::move(it->callback);
        timers_.erase(it);
        cb();
        ++fired;
    }
    return fired;
}

// ----- modal calls -----

int Application::runAlert(const AlertRequest& request) {
    AlertRequest r = request;
    // With at least one button present, index 0 is a valid answer.
    if (r.buttons.empty()) r.buttons.push_back("OK");
    flush();  // what the event showed so far goes out before the alert
    ModalScope modal;
    int answer = backend_->runAlert(r);
    // An answer outside the buttons counts as the first one: with two buttons, both -1 and 2
    // become 0.
    if (answer < 0 || answer >= static_cast<int>(r.buttons.size())) answer = 0;
    return answer;
}

std::optional<std::string> Application::runPanel(const PanelRequest& request) {
    flush();
    ModalScope modal;
    return backend_->runPanel(request);
}

bool Application::openURL(const std::string& url) {
    if (!isOpenableURL(url)) return false;
    return backend_->openURL(url);
}

void Application::setPasteboardString(const std::string& text) {
    pasteboard_ = text;
    backend_->pasteboardChanged(text);
}

// ----- registry -----

void Application::registerControl(Control* c) { controls_[c->id()] = c; }

void Application::unregisterControl(Control* c) {
    controls_.erase(c->id());
    // A pending change is dropped with the control, so its id is not reported as changed after the
    // control is gone; the removal is reported instead.
    changed_.erase(c->id());
    removed_.push_back(c->id());
}

// A set of ids, so several changes of one control before the next take are reported once.
void Application::controlChanged(Control* c) { changed_.insert(c->id()); }

Control* Application::controlById(std::uint64_t id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

std::set<std::uint64_t> Application::takeChangedControls() {
    std::set<std::uint64_t> out;
    // The swap empties the collection, so a change is handed out once and later ones start a new
    // set.
    out.swap(changed_);
    return out;
}

std::vector<std::uint64_t> Application::takeRemovedControls() {
    std::vector<std::uint64_t> out;
    out.swap(removed_);
    return out;
}

void Application::registerWebView(WebView* v) { webViews_[v->id()] = v; }
void Application::unregisterWebView(WebView* v) { webViews_.erase(v->id()); }

WebView* Application::webViewById(std::uint64_t id) const {
    auto it = webViews_.find(id);
    return it == webViews_.end() ? nullptr : it->second;
}

void Application::flush() { backend_->flush(); }

void Application::displayNow() {
    // While a hold is in force the call does nothing; the output waits for a later flush.
    if (displayHolds_ == 0) flush();
}

// Returns the shared object to a headless state with a manual clock. Registered controls and web
// views stay, since those objects may still exist, and lastTimer_ runs on, so old timer ids are
// not given out again.
void Application::reset() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.clear();
        terminated_ = false;
    }
    timers_.clear();
    modalDepth_ = 0;
    pasteboard_.clear();
    delegate_ = nullptr;
    backend_ = std::make_unique<HeadlessBackend>();
    useManualClock(true);
    changed_.clear();
    removed_.clear();
}

}  // namespace kit
