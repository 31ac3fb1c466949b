/*
 * Turns the model's requests to the user into changes of the kit's controls and into modal alerts
 * and panels. The status line, progress bar and window are plain pointers that are not deleted
 * here, and a missing one turns its service into a no-op. Alerts and panels are built afresh for
 * each showing, and a cancelled file panel comes back as an empty string.
 */
#include "ui/kit/KitServices.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/Foundation.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"

namespace kit {

KitServices::KitServices(TextField* statusLine, ProgressIndicator* progressBar, Window* mainWindow)
    : status_(statusLine), progress_(progressBar), main_(mainWindow) {}

void KitServices::info(const std::string& text) {
    if (!status_) return;
    status_->setStringValue(text);
    Application::shared().displayNow();
}

void KitServices::progress(bool visible, double minimum, double maximum, double value) {
    if (!progress_) return;
    progress_->setHidden(!visible);
    // The range goes in before the value, so the value is not paired with the limits of an earlier
    // task.
    progress_->setMinValue(minimum);
    progress_->setMaxValue(maximum);
    progress_->setDoubleValue(value);
    Application::shared().displayNow();
}

int KitServices::alert(const std::string& message, const std::vector<std::string>& buttons) {
    return Alert(" ", message, buttons).runModal();
}

std::string KitServices::openPanel(const std::string& directory, const std::vector<std::string>& types) {
    return OpenPanel().setDirectory(directory).setFileTypes(types).runModal().value_or("");
}

// Loops until the user picks a free name, agrees to replace a file or cancels the panel. folder
// and fileName carry the last choice into the next panel.
std::string KitServices::savePanel(const std::string& directory, const std::string& name, const std::string& type) {
    namespace fs = std::filesystem;
    std::string folder = directory, fileName = name;
    while (true) {
        SavePanel panel;
        panel.setDirectory(folder).setFileName(fileName);
        if (!type.empty()) panel.setFileTypes({type});
        std::optional<std::string> path = panel.runModal();
        if (!path) return "";
        // A name without the required type gets it, as a save panel with a required file type gives it.
        const std::string extension = fs::path(*path).extension().string();
        // With type "txt", "notes" becomes "notes.txt" and "notes.doc" becomes "notes.doc.txt",
        // while "notes.TXT" stays. This comes before the existence test, which must look at the
        // name that is returned.
        if (!type.empty() && !qm::equalsIgnoreCase(extension, "." + type)) *path += "." + type;
        std::error_code ec;
        if (!fs::exists(*path, ec)) return *path;
        // Replacing a file is asked first; Cancel goes back to the panel.
        const fs::path chosen(*path);
        fileName = chosen.filename().string();
        folder = chosen.parent_path().string();
        std::string folderName = chosen.parent_path().filename().string();
        // A file directly under "/" has a parent without a last component, so the whole folder
        // path is shown.
        if (folderName.empty()) folderName = folder;
        const int answer = Alert("\u201c" + fileName + "\u201d already exists. Do you want to replace it?",
                                 "A file or folder with the same name already exists in the folder " + folderName +
                                     ". Replacing it will overwrite its current contents.",
                                 {"Cancel", "Replace"})
                               .runModal();
        // The answer is an index into the button list, so 1 is Replace.
        if (answer == 1) return *path;
    }
}

void KitServices::setTitle(const std::string& title) {
    if (main_) main_->setTitle(title);
}

void KitServices::log(const std::string& text) { std::clog << text << std::endl; }

}  // namespace kit
