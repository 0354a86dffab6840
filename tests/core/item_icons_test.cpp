// The items' icons: the control's item state holds an id per item, the backend's table the
// image for each id, shared by the items that show it and dropped with the last one.
#include <gtest/gtest.h>

#include <string>

#include "model/item_icons.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

using Icons = ItemIcons<std::string>;

const std::string* shown(const Icons& icons, const Quorvel& q, int item) {
    return icons.image(q, item);
}

TEST(ItemIcons, OneImageSharedByTheItemsThatShowIt) {
    Shown s;
    Icons icons;
    EXPECT_TRUE(icons.set(s.q, 2, "star", "star"));
    EXPECT_FALSE(icons.set(s.q, 2, "star", "star")); // shown already
    EXPECT_TRUE(icons.set(s.q, 5, "star", "star"));
    EXPECT_NE(s.q.itemStates().icon(2), 0);
    EXPECT_EQ(s.q.itemStates().icon(5), s.q.itemStates().icon(2));
    EXPECT_EQ(icons.size(), 1u);

    // Item 2 changes to another image: the first stays for item 5.
    EXPECT_TRUE(icons.set(s.q, 2, "moon", "moon"));
    EXPECT_EQ(icons.size(), 2u);
    ASSERT_NE(shown(icons, s.q, 2), nullptr);
    EXPECT_EQ(*shown(icons, s.q, 2), "moon");
    ASSERT_NE(shown(icons, s.q, 5), nullptr);
    EXPECT_EQ(*shown(icons, s.q, 5), "star");

    // The last item showing an image lets it go; its id no longer finds it.
    const int star = s.q.itemStates().icon(5);
    EXPECT_TRUE(icons.clear(s.q, 5));
    EXPECT_FALSE(icons.clear(s.q, 5));
    EXPECT_EQ(s.q.itemStates().icon(5), 0);
    EXPECT_EQ(icons.byId(star), nullptr);
    EXPECT_EQ(shown(icons, s.q, 5), nullptr);
    EXPECT_EQ(icons.size(), 1u);
    EXPECT_TRUE(icons.clear(s.q, 2));
    EXPECT_TRUE(icons.empty());
    EXPECT_FALSE(s.q.itemStates().anyIcon());

    // Out of range: nothing is kept.
    EXPECT_FALSE(icons.set(s.q, -1, "star", "star"));
    EXPECT_FALSE(icons.set(s.q, kMaxItems, "star", "star"));
    EXPECT_TRUE(icons.empty());
}

TEST(ItemIcons, AnImageSetAgainKeepsItsIdAndANewOneTakesAFreshId) {
    Shown s;
    Icons icons;
    ASSERT_TRUE(icons.set(s.q, 0, "a", "a"));
    const int a = s.q.itemStates().icon(0);
    ASSERT_TRUE(icons.set(s.q, 1, "a", "a"));
    ASSERT_TRUE(icons.set(s.q, 0, "b", "b"));
    EXPECT_EQ(s.q.itemStates().icon(1), a);
    // "a" went and came back: whatever its id, no other image answers to it.
    ASSERT_TRUE(icons.clear(s.q, 1));
    ASSERT_TRUE(icons.set(s.q, 1, "a", "a"));
    EXPECT_NE(s.q.itemStates().icon(1), s.q.itemStates().icon(0));
    EXPECT_EQ(*shown(icons, s.q, 1), "a");
    EXPECT_EQ(*shown(icons, s.q, 0), "b");
}

TEST(ItemIcons, IconsAreTheBackendsNotTheControlsSavedState) {
    Shown s;
    Icons icons;
    ASSERT_TRUE(icons.set(s.q, 3, "star", "star"));
    const ItemStates& states = s.q.itemStates();
    const int id = states.icon(3);
    // No item counts as changed: every item still at its defaults, nothing to save.
    EXPECT_TRUE(states.allAvailable());
    EXPECT_TRUE(states.nonDefaultItems().empty());
    const SavedItemStates saved = states.save();
    EXPECT_EQ(saved.disabled + saved.hidden + saved.toolTips + saved.helpTexts, "");
    // Loading saved states (a form read, a model set) leaves the icons as they are.
    ASSERT_TRUE(s.q.SetItemEnabled(1, host::kFalse).ok());
    ItemStates copy = states;
    ASSERT_TRUE(copy.load(SavedItemStates{"2;", "", "", ""}).ok());
    EXPECT_EQ(copy.icon(3), id);
    EXPECT_FALSE(copy.enabled(2));
    EXPECT_TRUE(copy.enabled(1));
    // The look of the item shows it.
    EXPECT_EQ(s.q.itemLook(3, -1, -1).icon, id);
    EXPECT_EQ(s.q.itemLook(2, -1, -1).icon, 0);
}

} // namespace
