#include "model/Startup.h"

#include "model/FieldData.h"
#include "model/Globals.h"
#include "model/ReferenceTables.h"
#include "model/Services.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"

// The application folder the build assembles: the data folder config/ (with
// the generated pages) and web/.
#ifndef QUILLMARK_APP_DIR
#define QUILLMARK_APP_DIR "."
#endif

namespace qm {

bool closeByUpdate = false;
std::string myAppDirectory;


std::unique_ptr<MDIForm> MDIForm1;

static std::string& dataFolderText() {
    static std::string folder = QUILLMARK_APP_DIR "/config/";
    return folder;
}

static unsigned dataFolderMoves = 1;

void setDataFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (folder != dataFolderText()) ++dataFolderMoves;
    dataFolderText() = std::move(folder);
}

const std::string& dataFolder() { return dataFolderText(); }
unsigned dataFolderChanges() { return dataFolderMoves; }

void init_define() {
    currProvince.clear();
    // The work book starts with one return in use, return 0 current and the file saved.
    startWorkBook();
    inBatch = false;
    currTaxpayer = 0;
    taxpayerNumber = 1;
    closeByUpdate = false;
    if (myAppDirectory.empty()) myAppDirectory = QUILLMARK_APP_DIR;
}

void forms_init() {
    currForm.clear();
    currPrintForm.clear();
    industry_code = std::make_unique<Industry_code>();
    motor_lease_rates = std::make_unique<Motor_lease_rates>();
    motor_lease_rates->init();
    validValue.clear();
    taxpayers.clear();
    srcFieldList.removeAllObjects();
    hiddenSrcFieldList.removeAllObjects();
    reviewFieldList.clear();
}

void buildReturns(FormCatalogue forms) {
    // Links are declared as at start-up: each source names what it pushes.
    calculation_inited = false;
    taxpayers.push_back(std::make_unique<Taxpayer>(forms));
    taxpayers.push_back(std::make_unique<Taxpayer>(forms));

    services().log("init taxpayer 0");
    taxpayers[0]->init_taxpayer();
    services().log("init taxpayer 1");
    taxpayers[1]->init_taxpayer();

    for (int r : {0, 1}) {
        TaxpayerScope owner(r);
        taxpayers[static_cast<std::size_t>(r)]->add_calculation_fields();
    }

    // From here on every stored value recalculates its dependants.
    calculation_inited = true;

    taxpayers[0]->add_help();
    taxpayers[1]->add_help();

    for (int r : {0, 1}) {
        TaxpayerScope owner(r);
        taxpayers[static_cast<std::size_t>(r)]->init_field_values();
    }
    currTaxpayer = 0;
}

MDIForm::MDIForm(FormCatalogue forms) {
    forms_init();
    version = 1;
    subVersion = 1;
    miniVersion = 1;
    packageCode = 3;
    initAllForm = false;

    buildReturns(forms);
}

void resetModel() {
    calculation_inited = false;
    initDone = false;
    inBatch = false;
    clearing = false;
    counter = 0;
    currCalculationField = nullptr;
    currInitForm = nullptr;
    calculationFormIndex = 0;
    MDIForm1.reset();
    taxpayers.clear();
    taxpayerNumber = 1;
    currTaxpayer = 0;
    currProvince.clear();
    currFormIndex = 0;
    currPageIndex = 1;
    clearModelFaults();
}

void startModel(FormCatalogue forms) {
    // A model built before is replaced whole: its switches start over.
    resetModel();

    init_define();
    MDIForm1 = std::make_unique<MDIForm>(forms);
}

}  // namespace qm
