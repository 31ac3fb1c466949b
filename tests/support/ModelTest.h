// A test over the whole model: both returns started with every form type, the
// headless services installed, the windows counted as set up.
#pragma once

#include <gtest/gtest.h>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"

namespace qmtest {

class ModelTest : public ::testing::Test {
protected:
    qm::HeadlessServices headless;

    void SetUp() override {
        qm::setServices(&headless);
        qm::startModel(qm::returnForms());
        qm::initDone = true;
        qm::currTaxpayer = 0;
        qm::taxpayerNumber = 1;
    }
    void TearDown() override {
        qm::initDone = false;
        qm::inBatch = false;
        qm::taxpayerNumber = 1;
        qm::currTaxpayer = 0;
        qm::setServices(nullptr);
    }
};

}  // namespace qmtest
