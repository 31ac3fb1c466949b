// Names kept once: equal texts share one view, which stays valid and
// NUL-ended however many texts come after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/KeptNames.h"

using namespace qm;

TEST(KeptNames, EqualTextsShareOneViewThatOutlivesItsSource) {
    std::string name = "line_150";
    const std::string_view kept = keepName(name);
    name = "overwritten";
    EXPECT_EQ(kept, "line_150");
    EXPECT_EQ(kept.data()[kept.size()], '\0');
    EXPECT_EQ(keepName("line_150").data(), kept.data());
    EXPECT_NE(keepName("line_15").data(), kept.data());
    EXPECT_EQ(keepName("").size(), 0u);
}

TEST(KeptNames, ViewsStayPutAsTheTableAndChunksGrow) {
    std::vector<std::string_view> first;
    for (int i = 0; i < 50000; ++i) first.push_back(keepName("KeptNamesTest+field_" + std::to_string(i)));
    const std::string huge(100000, 'x');  // longer than a chunk
    const std::string_view big = keepName(huge);
    for (int i = 0; i < 50000; ++i) {
        const std::string text = "KeptNamesTest+field_" + std::to_string(i);
        ASSERT_EQ(first[static_cast<std::size_t>(i)], text);
        ASSERT_EQ(keepName(text).data(), first[static_cast<std::size_t>(i)].data());
    }
    EXPECT_EQ(big, huge);
    EXPECT_EQ(keepName(huge).data(), big.data());
}
