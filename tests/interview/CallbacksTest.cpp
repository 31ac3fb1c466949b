#include <gtest/gtest.h>

#include "interview/InterviewCallbacks.h"

namespace qm {
namespace {

TEST(InterviewCallbacks, UnknownNamesFindNothing) {
    EXPECT_NE(interview_callbacks, nullptr);
    EXPECT_EQ(Interview_callbacks::findPageCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findBlockCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findPageBlockCondition("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findValue("noSuchCallback"), nullptr);
    EXPECT_EQ(Interview_callbacks::findButton("noSuchCallback"), nullptr);
}

}  // namespace
}  // namespace qm
