// The whole model started headless, for the tests of the interview's flags,
// page trees, walk and quick-jump list.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "forms/FormFactory.h"
#include "model/Access.h"
#include "model/Globals.h"
#include "model/InterviewFlags.h"
#include "model/Services.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "support/Entry.h"
#include "support/ModelTest.h"

namespace qmtest {

using namespace qm;

class InterviewTestModel : public ModelTest {
protected:
    HeadlessServices& ui = headless;

    InterviewTestModel() : ModelTest(false) {}

    static Taxpayer* tp(int ret) { return taxpayers[static_cast<std::size_t>(ret)].get(); }
    static InterviewPages& pages(int ret) { return *tp(ret)->interviewPages; }
    static InterviewFlags* flag(const char* name, int ret = 0) { return tp(ret)->interviewFlags(name); }

    // An identification complete enough for the walk: single, born, resident.
    static void identify(const char* province = "ON", int ret = 0) {
        enter("ID", "single", "X", 0, ret);
        enter("ID", "DOB_year", "1960", 0, ret);
        enter("ID", "DOB_month", "5", 0, ret);
        enter("ID", "DOB_day", "1", 0, ret);
        enter("ID", "dec31_province", province, 0, ret);
    }

    // One step of the walk from the current page of the current return, the
    // page arrived at marked shown as the interview marks it.
    static std::string next() {
        InterviewPages& root = pages(currTaxpayer);
        std::string page = root.nextPage(root.currPage);
        if (!page.empty()) pages(currTaxpayer).setShowed(page);
        return page;
    }
    static std::string back() {
        InterviewPages& root = pages(currTaxpayer);
        return root.priorPage(root.currPage);
    }
    // The page and the return of its turn, as "I2mn3/0".
    static std::string at(const std::string& page) { return page + "/" + std::to_string(currTaxpayer); }
    static std::string nextAt() { return at(next()); }
    static std::string backAt() { return at(back()); }
};

}  // namespace qmtest
