// Modal alerts and open/save panels. Each call blocks the application thread
// until the person answers (headless: until the queued answer is taken).
//
//   int b = kit::Alert(" ", "Save changes?", {"Yes", "No", "Cancel"}).runModal();  // 0, 1 or 2
//   auto path = kit::SavePanel().setTitle("Save").setFileName("newtaxfile.X09")
//                   .setFileTypes({"X09"}).runModal();      // nullopt: cancelled
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/kit/Application.h"

namespace kit {

class Alert {
public:
    Alert(std::string title, std::string message, std::vector<std::string> buttons = {"OK"})
        : request_{std::move(title), std::move(message), std::move(buttons)} {}
    // Index of the button chosen (0 is the first button).
    int runModal() const { return Application::shared().runAlert(request_); }
    const AlertRequest& request() const { return request_; }

private:
    AlertRequest request_;
};

class Panel {
public:
    Panel& setTitle(std::string t) { r_.title = std::move(t); return *this; }
    Panel& setDirectory(std::string d) { r_.directory = std::move(d); return *this; }
    Panel& setFileName(std::string n) { r_.fileName = std::move(n); return *this; }
    Panel& setFileTypes(std::vector<std::string> t) { r_.fileTypes = std::move(t); return *this; }
    Panel& setCanChooseDirectories(bool b) { r_.canChooseDirectories = b; return *this; }
    // The chosen path, or nothing when cancelled.
    std::optional<std::string> runModal() const { return Application::shared().runPanel(r_); }

protected:
    explicit Panel(PanelRequest::Kind k) { r_.kind = k; }
    PanelRequest r_;
};

class OpenPanel : public Panel {
public:
    OpenPanel() : Panel(PanelRequest::Kind::Open) {}
};

class SavePanel : public Panel {
public:
    SavePanel() : Panel(PanelRequest::Kind::Save) {}
};

}  // namespace kit
