// The application delegate: opens a tax file handed to the program and decides
// whether the application may quit.
#pragma once

#include <memory>
#include <string>

#include "file/FileCommands.h"
#include "ui/kit/Application.h"

namespace qm {

// What the windows do once a command that asks first (about saving, for a
// file in a panel, or whether to go on) goes ahead, before it writes a file,
// gives up the return or changes its forms: the review closes and every
// sheet ends as its own Cancel or Close does (a planner putting back its kept
// values, so that no file and no change holds its trial). A Cancel, or a
// refusal, leaves every window as it was. (Chosen from the menus, these
// commands find the sheets still shown: they end them themselves.)
void commandGoesAhead();

// The File commands as the windows run them (New, Open, Save, Save As, Quit,
// a file handed to the program), going ahead as above.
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
