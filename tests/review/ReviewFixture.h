// A whole model for the review tests: fields typed into either return through
// the model, a check run alone, and the items it added read back with the
// form, copy and field each points to.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/Access.h"
#include "model/FormBase.h"
#include "model/FormData.h"
#include "model/Globals.h"
#include "model/Startup.h"
#include "model/Taxpayer.h"
#include "model/WorkBook.h"
#include "review/Checks.h"
#include "review/Review.h"
#include "review/ReviewList.h"
#include "support/ModelTest.h"

namespace qmtest {

// One field typed before a check runs.
struct Entry {
    const char* form;
    const char* field;
    std::string value;
    int copy = 0;
    int taxpayer = -1;  // the current return
};

// One item as the list shows it: kind, the check's own text, and the field it opens.
struct Item {
    std::string kind;
    std::string form;
    std::string field;
    int copy = 0;
    std::string text;
    bool operator==(const Item&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Item& i) {
    return os << i.kind << " " << i.form << "." << i.field << "[" << i.copy << "] \"" << i.text << "\"";
}

class ReviewTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        qm::clearModelFaults();
        qm::currProvince.clear();
    }
    void TearDown() override {
        qm::currProvince.clear();
        ModelTest::TearDown();
    }

    // Types a value through the model: the form is put in use and given copies as needed.
    static void put(const Entry& e) {
        using namespace qm;
        const int r = e.taxpayer < 0 ? currTaxpayer : e.taxpayer;
        Taxpayer* t = taxpayers[static_cast<std::size_t>(r)].get();
        const int row = t->formList.indexOf(e.form);
        ASSERT_GE(row, 0) << e.form;
        if (!t->formList.getFormUsed(row)) t->formList.setFormUsed(row, true);
        FormBase* type = t->form(e.form);
        ASSERT_NE(type, nullptr) << e.form;
        while (static_cast<int>(type->copyCount()) <= e.copy) t->addForm(e.form);
        // A field the form does not have fails the case: a renamed field must not quietly empty a table row.
        ASSERT_NE(type->copy(static_cast<std::size_t>(e.copy))->field(e.field), nullptr)
            << "form " << e.form << " has no field " << e.field;
        setFieldValue(e.value, e.field, e.form, e.copy, r);
    }
    static void put(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) put(e);
    }
    static void put(const std::vector<Entry>& entries) {
        for (const Entry& e : entries) put(e);
    }

    // The items of the list, in item order (the order the checks added them).
    static std::vector<Item> items() {
        using namespace qm;
        std::vector<const ReviewList::Row*> byNumber(reviewFieldList.size(), nullptr);
        for (const ReviewList::Row& row : reviewList().rows)
            if (row.number >= 1 && row.number <= static_cast<int>(byNumber.size()))
                byNumber[static_cast<std::size_t>(row.number - 1)] = &row;
        std::vector<Item> out;
        const std::string request = reviewRequest;
        for (std::size_t i = 0; i < byNumber.size(); ++i) {
            const ReviewList::Row* row = byNumber[i];
            if (!row) continue;
            FieldData* f = reviewFieldList[i];
            std::string text = row->text;
            if (row->kind == "Review" && text.size() >= request.size()) text.erase(text.size() - request.size());
            out.push_back({row->kind, f->parent->formName(), std::string(f->fieldName), f->parent->copyIndex(), text});
        }
        return out;
    }

    // Runs one check alone over the current return and answers its items.
    static std::vector<Item> check(qm::Prescreen::Check which) {
        using namespace qm;
        reviewList().clearReviewList();
        reviewFieldList.clear();
        thisReview->errorNum = thisReview->reviewNum = thisReview->reviewIndex = 0;
        Prescreen checks(*thisReview);
        EXPECT_TRUE((checks.*which)());
        return items();
    }

    // The spouse's return in use and current.
    static void spouseCurrent() {
        qm::taxpayerNumber = 2;
        qm::currTaxpayer = 1;
    }
};

// One case of a table: what is typed, the province, and the items expected.
struct Case {
    const char* name;
    qm::Prescreen::Check check;
    std::vector<Entry> entries;
    std::vector<Item> expected;
    const char* province = "";
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

inline Item error(const char* form, const char* field, std::string text, int copy = 0) {
    return {"Error", form, field, copy, std::move(text)};
}
inline Item review(const char* form, const char* field, std::string text, int copy = 0) {
    return {"Review", form, field, copy, std::move(text)};
}

// A table of cases, each run in the taxpayer's return with one return in use
// and again in the spouse's return with two returns in use.
class CheckTable : public ReviewTest, public ::testing::WithParamInterface<std::tuple<Case, int>> {
protected:
    void runCase() {
        const auto& [c, returns] = GetParam();
        if (returns == 2) spouseCurrent();
        qm::currProvince = c.province;
        if (*c.province) put({"ID", "dec31_province", c.province});
        put(c.entries);
        if (HasFatalFailure()) return;
        EXPECT_EQ(check(c.check), c.expected);
        EXPECT_TRUE(qm::modelFaults().empty()) << qm::modelFaults().front();
    }
};

inline std::string caseName(const ::testing::TestParamInfo<std::tuple<Case, int>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "returns";
}

}  // namespace qmtest
