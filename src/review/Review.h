// The review run of the current return: the pre-screening and eligibility
// checks, the items they add to the review list, and the state of the run.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

struct EPSPeriodForm;
class FieldData;
class FormData;

class Review {
public:
    std::array<EPSPeriodForm*, 20> EPSPeriodFormList{};
    int EPSPeriodFormCount = 0;
    // The items added during the filing run in review mode, by form, field and copy.
    std::map<std::string, FieldData*> added_review_fields;
    int errorNum = 0, reviewNum = 0, reviewIndex = 0;
    bool EPSPassed = false;
    // The filing run is running in review mode.
    bool inReview = false;
    // The boxes the run asks to correct because a value saved in them does not
    // fit (by form, field and copy): the filing run names them no second time.
    std::map<std::string, FieldData*> savedValueFields;

    void review_return();
    // The pre-screening checks and the eligibility checks for electronic filing, in their fixed order.
    void EPS();
    void EPS_netfile();
    // Adds one item for a field of a copy (1-based; 0 also the first) of a form of the current return.
    void add_review_list(const std::string& text, int isError, std::string_view field, std::string_view form,
                         int copy = 0);
    // The same once per form, field and copy during the filing run in review mode.
    void add_review_list1(const std::string& text, int isError, std::string_view field, std::string_view form,
                          int copy = 0);
    void add_review_list2(const std::string& text, int isError, std::string_view field, FormData* copy);
    // An Error on a box whose saved value does not fit it, which the filing run then leaves to it.
    void add_saved_value_error(const std::string& text, std::string_view field, std::string_view form, int copy);
};

// The review of the open file, made anew with each work book.
extern std::unique_ptr<Review> thisReview;
// Makes each new work book start a new review. Called once, before the model is
// started, by what starts it (the programs, the test support, through
// installInterpreter); a second call does nothing.
void installReview();

}  // namespace qm
