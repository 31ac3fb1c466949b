// The only road from the model to the windows: the status line, the message
// helpers, the file choosers and a fixed set of notifications. The program
// installs the windowed implementation; tests and the script driver use the
// headless one, which records what was shown and answers from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace qm {

class Services {
public:
    virtual ~Services() = default;

    // Status line ("" clears it) and the progress bar of file reading.
    virtual void info(const std::string& text) = 0;
    virtual void progress(bool visible, double minimum, double maximum, double value) {}

    // A modal alert with the title " ": answers the index of the button chosen.
    virtual int alert(const std::string& message, const std::vector<std::string>& buttons) = 0;
    // Gives the keyboard focus back to the form page.
    virtual void setFocus() {}

    // File choosers: the chosen path, or "" when cancelled.
    virtual std::string openPanel(const std::string& directory, const std::vector<std::string>& types) = 0;
    virtual std::string savePanel(const std::string& directory, const std::string& name,
                                  const std::string& type) = 0;

    // Notifications.
    virtual void setTitle(const std::string& title) {}
    virtual void restoreValue() {}                           // rewrite the values of the page shown
    virtual void setNamedSpan(const std::string& name) {}    // mark one field on it
    virtual void showForm(const std::string& form, int copy, int page) {}
    virtual void generateFormList() {}                       // rebuild the navigation list
    virtual void setTaxpayerItem(int item, const std::string& title) {}  // rename a return selector item
    virtual void switchTaxpayer(int index) {}                // show the other return
    virtual void enableSpouseCommand(bool enabled) {}        // the split-to-spouse command
    virtual void loadInterviewPage(const std::string& page) {}
    virtual void markInterviewPageVisited(const std::string& page) {}
    virtual void hideQuickJump() {}
    virtual void refreshChart() {}
    // Commits the value being typed; NO when it was refused.
    virtual bool validateField() { return true; }
    // The return shown gives way to another (a file opened or started, the
    // other return shown, last year's values carried in): what the window
    // still holds of it from before, such as the text of the box being typed
    // in, is dropped, never entered into the return that comes.
    virtual void leaveReturnShown() {}
    virtual void closeReview() {}
    virtual void fillReview() {}
    // The result sheet of a filing run that wrote its file: the person and the file's path.
    virtual void showNetfileMsg(const std::string& name, const std::string& path) {}
    // Runs a command of the main window's menus by its handler's name
    // ("mnuFileCarryForward_Click"), as choosing the menu item does.
    virtual void menuCommand(const std::string& command) {}
    // Writes a line to the system log.
    virtual void log(const std::string& text) {}
};

Services& services();
// Installs the implementation (not owned); null restores the headless default.
void setServices(Services* s);

// Records everything and answers alerts from a queue of button indexes.
class HeadlessServices : public Services {
public:
    struct Alert {
        std::string message;
        std::vector<std::string> buttons;
        int answer;
    };
    std::vector<Alert> alerts;          // every alert shown
    std::deque<int> answers;            // next answers; empty answers with the first button
    std::deque<std::string> openPaths;  // next open panel results
    std::deque<std::string> savePaths;  // next save panel results
    std::vector<std::string> events;    // notifications, as "name:argument"
    std::string status;                 // the status line
    std::string title;                  // the window title

    void info(const std::string& text) override { status = text; }
    int alert(const std::string& message, const std::vector<std::string>& buttons) override;
    std::string openPanel(const std::string& directory, const std::vector<std::string>& types) override;
    std::string savePanel(const std::string& directory, const std::string& name, const std::string& type) override;
    void setTitle(const std::string& t) override { title = t; events.push_back("setTitle:" + t); }
    void restoreValue() override { events.push_back("restoreValue:"); }
    void setNamedSpan(const std::string& name) override { events.push_back("setNamedSpan:" + name); }
    void showForm(const std::string& form, int copy, int page) override;
    void generateFormList() override { events.push_back("generateFormList:"); }
    void setTaxpayerItem(int item, const std::string& t) override;
    void switchTaxpayer(int index) override { events.push_back("switchTaxpayer:" + std::to_string(index)); }
    void enableSpouseCommand(bool enabled) override { events.push_back(std::string("enableSpouseCommand:") + (enabled ? "1" : "0")); }
    void loadInterviewPage(const std::string& page) override { events.push_back("loadInterviewPage:" + page); }
    void markInterviewPageVisited(const std::string& page) override { events.push_back("markInterviewPageVisited:" + page); }
    void hideQuickJump() override { events.push_back("hideQuickJump:"); }
    void refreshChart() override { events.push_back("refreshChart:"); }
    void leaveReturnShown() override { events.push_back("leaveReturnShown:"); }
    void closeReview() override { events.push_back("closeReview:"); }
    void fillReview() override { events.push_back("fillReview:"); }
    void showNetfileMsg(const std::string& name, const std::string& path) override {
        events.push_back("showNetfileMsg:" + name + "|" + path);
    }
    void menuCommand(const std::string& command) override { events.push_back("menuCommand:" + command); }
    void log(const std::string& text) override { events.push_back("log:" + text); }
    // Whether a notification "name:argument" (or just "name:") was recorded.
    bool hasEvent(const std::string& e) const;
};

// While one lives, setMsgBox keeps its message here instead of showing it:
// a check run on a value that no person typed reports through its caller.
class KeptMessage {
public:
    KeptMessage();
    ~KeptMessage();
    KeptMessage(const KeptMessage&) = delete;
    KeptMessage& operator=(const KeptMessage&) = delete;
    const std::string& text() const { return text_; }

private:
    friend void setMsgBox(const std::string& message);
    std::string text_;
    KeptMessage* previous_;
};

// The message helpers. The text is shown as it stands ("%%" shows as "%").
void setMsgBox(const std::string& message);  // "OK"; first gives the editor the focus
int MsgBox(const std::string& message);      // "OK"; answers 1000 as the panel does
int getMsgBox(const std::string& message);   // "Yes", "No": 1 or 0
int getMsgBox1(const std::string& message);  // "Yes", "No", "Cancel": 1, 0 or -1

}  // namespace qm
