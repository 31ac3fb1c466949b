// Every form type of both returns at once: set up, with a second copy of each
// form that has several, every calculated field recalculated. A link that a
// form reads and never declared, or a method that no table holds, shows here as
// a fault; a calculation that does not settle shows as a listing that changes
// when it runs again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "file/FileTestModel.h"
#include "forms/FormFactory.h"
#include "model/FormBase.h"
#include "model/Globals.h"
#include "model/LinkChanges.h"
#include "support/KeptGlobal.h"
#include "model/Taxpayer.h"

namespace {

using namespace qm;

class EveryForm : public qmtest::FileTestModel {
protected:
    // Puts every form of both returns in use and adds a copy of each form that
    // has several.
    static void setUpEveryForm() {
        taxpayerNumber = 2;
        for (int r = 0; r < 2; ++r) {
            Taxpayer* t = taxpayerAt(r);
            for (const std::string& name : allFormNames()) {
                const FormItem* row = t->formList.find(name);
                if (!row || row->type == "C") continue;
                // A fixed form is in use from the start: adding it adds a copy.
                if (row->type != "D") use(name.c_str(), r);
                // A form whose copies follow another's gets its copy with that form's.
                const FormBase* type = t->form(name);
                if (row->multi != "N" && !(type && type->leaderForm)) use(name.c_str(), r);
            }
        }
    }
    // Recalculates every calculated field of every copy of both returns.
    static void recalculateEverything() {
        for (int r = 0; r < 2; ++r) {
            currTaxpayer = r;
            for (FormBase* type : taxpayerAt(r)->allForms.array())
                for (FormData* copy : type->formDatas)
                    for (std::size_t i = 0; i < copy->fields().size(); ++i) {
                        FieldData* f = copy->fields()[i].get();
                        if (f->isCalculated()) f->calculate();
                    }
        }
        currTaxpayer = 0;
    }
};

TEST_F(EveryForm, EveryCalculationReadsDeclaredSourcesAndSettles) {
    setUpEveryForm();
    for (const char* form : {"T4", "T5", "S3", "MEDICAL", "T2125"})
        EXPECT_GE(taxpayerAt(1)->form(form)->copyCount(), 2u) << form;
    EXPECT_FALSE(taxpayerAt(0)->form("T1-M")->internalField) << "deferred forms are set up";

    recalculateEverything();
    EXPECT_EQ(modelFaults(), std::vector<std::string>{});
    const std::string first = listing();
    EXPECT_NE(first.find("\n1 S1 0 line300 = "), std::string::npos) << "the spouse's return is listed";

    recalculateEverything();
    EXPECT_EQ(modelFaults(), std::vector<std::string>{});
    EXPECT_EQ(listing(), first);
}

// The sources of each field of a copy, in the order they were declared: a
// field of the copy itself by its place, any other by its address.
std::vector<std::string> sourcesOf(const FormData& copy) {
    std::vector<std::string> out;
    for (const auto& f : copy.fields())
        for (const auto& [key, source] : f->calculationLocal.srcField.entries()) {
            std::ostringstream line;
            line << f->fieldName << " <- " << key << " ";
            if (source->parent == &copy)
                line << "own " << source->place;
            else
                line << source;
            out.push_back(line.str());
        }
    return out;
}

// A copy added while the copy before it stands as it was declares its links
// from that copy's record; one declared by the form's code must be the same.
TEST_F(EveryForm, ACopyTakingTheLinksOfTheCopyBeforeItHasThoseTheFormsCodeDeclares) {
    setUpEveryForm();
    qmtest::KeptGlobal<bool> replaying(FormBase::declareEveryCopyByCode, false);
    int taken = 0;
    for (int r = 0; r < 2; ++r) {
        currTaxpayer = r;
        for (FormBase* type : taxpayerAt(r)->allForms.array()) {
            if (type->isChild() || type->copyCount() < 2) continue;
            const std::string name = type->formName;
            // A form whose copies follow another's gets one with a copy of that form.
            const std::string adding = type->leaderForm ? type->leaderForm : name;
            use(adding.c_str(), r);
            ASSERT_NE(type->copyLinks(), nullptr) << name;
            ASSERT_EQ(type->copyLinks()->madeAt, firstCopyChanges) << name;
            use(adding.c_str(), r);
            const FormData* taking = type->formDatas.back();
            type->forgetCopyLinks();
            use(adding.c_str(), r);
            const FormData* declaring = type->formDatas.back();
            EXPECT_EQ(sourcesOf(*taking), sourcesOf(*declaring)) << r << " " << name;
            ++taken;
        }
    }
    currTaxpayer = 0;
    EXPECT_GT(taken, 40);
    EXPECT_EQ(modelFaults(), std::vector<std::string>{});
}

}  // namespace
