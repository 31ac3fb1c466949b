#include "ui/kit/KitServices.h"

#include <iostream>

#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"

namespace kit {

KitServices::KitServices(TextField* statusLine, ProgressIndicator* progressBar, Window* mainWindow)
    : status_(statusLine), progress_(progressBar), main_(mainWindow) {}

void KitServices::info(const std::string& text) {
    if (!status_) return;
    status_->setStringValue(text);
    Application::shared().flush();
}

void KitServices::progress(bool visible, double minimum, double maximum, double value) {
    if (!progress_) return;
    progress_->setHidden(!visible);
    progress_->setMinValue(minimum);
    progress_->setMaxValue(maximum);
    progress_->setDoubleValue(value);
    Application::shared().flush();
}

int KitServices::alert(const std::string& message, const std::vector<std::string>& buttons) {
    return Alert(" ", message, buttons).runModal();
}

std::string KitServices::openPanel(const std::string& directory, const std::vector<std::string>& types) {
    return OpenPanel().setDirectory(directory).setFileTypes(types).runModal().value_or("");
}

std::string KitServices::savePanel(const std::string& directory, const std::string& name, const std::string& type) {
    SavePanel panel;
    panel.setDirectory(directory).setFileName(name);
    if (!type.empty()) panel.setFileTypes({type});
    return panel.runModal().value_or("");
}

void KitServices::setTitle(const std::string& title) {
    if (main_) main_->setTitle(title);
}

void KitServices::log(const std::string& text) { std::clog << text << std::endl; }

}  // namespace kit
