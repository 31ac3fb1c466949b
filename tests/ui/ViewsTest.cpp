/*
 * Checks that the registered view pointers are kept unchanged, using made-up addresses that are
 * never dereferenced, and that null clears viewEdit again.
 */
#include <gtest/gtest.h>

#include "ui/Views.h"

namespace qm {
namespace {

TEST(ViewsRegistration, ControllersAreKeptAsRegistered) {
    auto* edit = reinterpret_cast<ViewEdit*>(0x10);
    auto* search = reinterpret_cast<ViewSearch*>(0x20);
    setViewEdit(edit);
    setViewSearch(search);
    EXPECT_EQ(viewEdit, edit);
    EXPECT_EQ(viewSearch, search);
    setViewEdit(nullptr);
    setViewSearch(nullptr);
    EXPECT_EQ(viewEdit, nullptr);
}

}  // namespace
}  // namespace qm
