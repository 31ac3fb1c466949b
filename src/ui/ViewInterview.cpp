#include "ui/ViewInterview.h"

#include "model/Startup.h"
#include "ui/ViewEdit.h"

namespace qm {

namespace {
const int kSteps[] = {-3, -2, -1, 0, 1, 2, 3};

std::string stepText(int step) { return step > 0 ? "+" + std::to_string(step) : std::to_string(step); }
}  // namespace

ViewInterview::ViewInterview(kit::Window* main) : mainWindow(main) {
    setViewInterview(this);
    for (int s : kSteps) cmbScrZoom.addItem(stepText(s));
    cmbScrZoom.setToolTip("Zoom");
    cmbScrZoom.setAction([this](kit::Control&) { cmbScrZoom_Click(); });
    webView.setDelegate(this);
}

ViewInterview::~ViewInterview() {
    if (viewInterview == this) setViewInterview(nullptr);
}

void ViewInterview::loadPage(const std::string& page) {
    if (page == pageShown) return;
    loadPage1(page);
}

void ViewInterview::loadPage1(const std::string& page) {
    pageShown = page;
    if (viewEdit) webView.loadFile(viewEdit->interviewDir + page + ".htm");
}

void ViewInterview::refresh() {
    if (!pageShown.empty()) loadPage1(pageShown);
}

void ViewInterview::setScrZoom(int step) {
    if (!cmbScrZoom.selectItemWithTitle(stepText(step))) cmbScrZoom.selectItemAtIndex(-1);
}

void ViewInterview::cmbScrZoom_Click() {
    int i = cmbScrZoom.indexOfSelectedItem();
    if (i < 0 || !viewEdit) return;
    viewEdit->setScrRate1(kSteps[i]);
}

}  // namespace qm
