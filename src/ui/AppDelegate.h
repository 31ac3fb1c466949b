// The application delegate: opens a tax file handed to the program and decides
// whether the application may quit.
#pragma once

#include <memory>
#include <string>

#include "ui/kit/Application.h"

namespace qm {

class AppDelegate : public kit::ApplicationDelegate {
public:
    // Opens the tax file at the path after the save question; NO when nothing was opened.
    bool application_openFile(const std::string& path);
    // Quits only when the field being typed in is valid and the save question allows it.
    bool applicationShouldTerminate() override;
    // After an accepted update, opens the install page in the browser.
    void applicationWillTerminate() override;
};

extern std::unique_ptr<AppDelegate> appDelegate;

}  // namespace qm
