// The group's children as an assistive technology reads them: hidden items are left out and the
// others keep their order.
#include <gtest/gtest.h>

#include "model/readable_items.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

TEST(ReadableItems, HiddenItemsAreLeftOutAndTheRestKeepTheirOrder) {
    // Six items, 1 and 4 hidden: the children are items 0, 2, 3 and 5.
    Shown s;
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetItemVisible(1, host::kFalse).ok());
    ASSERT_TRUE(s.q.SetItemVisible(4, host::kFalse).ok());
    EXPECT_EQ(readable::hiddenItems(s.q), (std::vector<int>{1, 4}));
    EXPECT_EQ(readable::itemCount(s.q), 4);
    const int childOf[] = {0, -1, 1, 2, -1, 3};
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(readable::childOfItem(s.q, item), childOf[item]);
    }
    const int itemOf[] = {0, 2, 3, 5};
    for (int child = 0; child < 4; ++child) {
        SCOPED_TRACE(child);
        EXPECT_EQ(readable::itemOfChild(s.q, child), itemOf[child]);
    }
}

} // namespace
