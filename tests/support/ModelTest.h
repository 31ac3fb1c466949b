// The base of the tests over the whole model: a clean model started for each
// test (both returns with every form type, the headless services installed,
// the windows counted as set up), dropped again after it, and every model fault
// the test raised failing it. The copies it deletes are kept poisoned, and a
// link left on one of them fails it too; every copy added declares its links by
// its form's code, and links other than its replay would give fail it too.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "forms/FormFactory.h"
#include "model/Globals.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "support/KeptGlobal.h"
#include "support/ReleasedCopies.h"
#include "support/WorkBookJobs.h"

namespace qmtest {

class ModelTest : public ::testing::Test {
protected:
    qm::HeadlessServices headless;

    // The model's windows count as set up (the status line and the review
    // flags follow changes); a fixture of the model alone passes false.
    explicit ModelTest(bool windowsUp = true) : windowsUp_(windowsUp) {}

    // The services the model reports to: `headless`, or a fixture's own.
    virtual qm::HeadlessServices& services() { return headless; }

    void SetUp() override {
        qm::setServices(&services());
        installWorkBookJobs();
        qm::startModel(qm::returnForms());
        qm::initDone = windowsUp_;
    }
    void TearDown() override {
        for (const std::string& fault : qm::modelFaults()) ADD_FAILURE() << "model fault: " << fault;
        for (const std::string& link : linksToReleasedCopies()) ADD_FAILURE() << link;
        qm::resetModel();
        qm::setServices(nullptr);
    }

private:
    bool windowsUp_;
    KeepReleasedCopies keepReleased_;
    // Every copy added later declares its links by its form's code as well, and
    // one that the copy before it would have given other links fails the test.
    KeptGlobal<bool> everyCopyByCode_{qm::FormBase::declareEveryCopyByCode, true};
};

}  // namespace qmtest
