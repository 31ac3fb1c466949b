// The application delegate: opens a tax file handed to the program and decides
// whether the application may quit.
#pragma once

#include <memory>
#include <string>

#include "file/FileCommands.h"
#include "ui/kit/Application.h"

namespace qm {

// The File commands as the windows run them (New, Open, Save, Save As, Quit,
// a file handed to the program): once the command goes ahead, and before the
// file is saved or given up, the review closes and every sheet ends as its
// own Cancel or Close does (a planner putting back its kept values, so that
// no file holds its trial). A Cancel, to the question about saving or in a
// panel, leaves every window as it was. (Chosen from the menus, these
// commands find the sheets still shown: they end them themselves.)
FileCommands leavingFileCommands();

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
