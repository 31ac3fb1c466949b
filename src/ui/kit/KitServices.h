// The model's window services (model/Services.h) on the kit: the status
// line, the progress bar, the alerts (title " "), the open and save panels,
// the main window's title and the system log. The notifications that belong
// to the controllers (restoreValue, showForm, generateFormList, ...) keep the
// base class's empty defaults here: the application shell derives from this
// class and overrides them, then installs it with qm::setServices().
#pragma once

#include "model/Services.h"

namespace kit {

class ProgressIndicator;
class TextField;
class Window;

class KitServices : public qm::Services {
public:
    // Any of the controls may be null (that service then does nothing).
    KitServices(TextField* statusLine, ProgressIndicator* progressBar, Window* mainWindow);

    // Shows the text (and the bar) at once, also in the middle of a long
    // event, unless a kit::DisplayHold lives.
    void info(const std::string& text) override;
    void progress(bool visible, double minimum, double maximum, double value) override;
    int alert(const std::string& message, const std::vector<std::string>& buttons) override;
    std::string openPanel(const std::string& directory, const std::vector<std::string>& types) override;
    std::string savePanel(const std::string& directory, const std::string& name, const std::string& type) override;
    void setTitle(const std::string& title) override;
    void log(const std::string& text) override;

private:
    TextField* status_;
    ProgressIndicator* progress_;
    Window* main_;
};

}  // namespace kit
