// The key rules every backend follows: which keys come to the control before the window's
// shortcuts, which stay the container's, the arrows right to left, and the handlers a press and
// a release run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/keys.h"
#include "input/key_rules.h"
#include "support.h"

namespace {
using namespace quorvel;
using namespace quorvel::host::vk;
using quorvel::keys::KeyEvent;
using quorvel::testing::Shown;

constexpr int16_t kShift = host::kShiftMask, kCtrl = host::kCtrlMask, kAlt = host::kAltMask;

KeyEvent key(int16_t code, int16_t shift = 0, int ascii = -1) {
    KeyEvent k;
    k.code = code;
    k.shift = shift;
    k.ascii = ascii;
    return k;
}

// Runs each handler and logs its name, with a mark where KeyDown's part ends.
struct Log final : keys::Handlers {
    std::vector<std::string> lines;
    void run(const char* handler, const std::function<host::Status()>& call) override {
        const host::Status s = call();
        lines.push_back(std::string(handler) + (s.ok() ? "" : " failed"));
    }
    void keyDownDone() override { lines.push_back("down done"); }
};

// A 2 x 2 grid, the mark on item 0, nothing chosen.
struct Grid : Shown {
    Grid() {
        EXPECT_TRUE(q.SetRows(2).ok());
        EXPECT_TRUE(q.SetCols(2).ok());
        site.take();
    }
};

TEST(KeyRules, KeysTakenBeforeTheWindowsShortcuts) {
    struct Case {
        const char* name;
        KeyEvent k;
        bool taken;
    };
    KeyEvent meta = key(kDown);
    meta.meta = true;
    const Case cases[] = {
        {"Enter", key(kEnter), true},
        {"Home", key(kHome), true},
        {"End", key(kEnd), true},
        {"Left", key(kLeft), true},
        {"Up", key(kUp), true},
        {"Right", key(kRight), true},
        {"Down", key(kDown), true},
        {"Shift+Right", key(kRight, kShift), true},
        {"ClearValueKey", key(kDelete), true},
        {"Ctrl+Left", key(kLeft, kCtrl), false},
        {"Alt+Enter", key(kEnter, kAlt), false},
        {"Ctrl+ClearValueKey", key(kDelete, kCtrl), false},
        {"Meta+Down", meta, false},
        {"Space", key(kSpace), false},
        {"A", key('A'), false},
        {"Tab", key(kTab), false},
        {"no code", key(0), false},
    };
    Grid g;
    ASSERT_TRUE(g.q.SetClearValueKey(kDelete).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keys::takenBeforeShortcuts(g.q, c.k), c.taken);
    }
    // A key without a code is never the ClearValueKey, even one set to 0.
    ASSERT_TRUE(g.q.SetClearValueKey(0).ok());
    EXPECT_FALSE(keys::takenBeforeShortcuts(g.q, key(0)));
    EXPECT_FALSE(keys::takenBeforeShortcuts(g.q, key(kDelete)));
}

TEST(KeyRules, TabAndShiftTabAreTheContainers) {
    EXPECT_TRUE(keys::isTabNavigation(key(kTab)));
    EXPECT_TRUE(keys::isTabNavigation(key(kTab, kShift)));
    EXPECT_FALSE(keys::isTabNavigation(key(kTab, kCtrl)));
    EXPECT_FALSE(keys::isTabNavigation(key(kTab, kAlt | kShift)));
    EXPECT_FALSE(keys::isTabNavigation(key(kEnter)));

    // Neither a press nor a release reaches the control.
    Grid g;
    Log log;
    keys::press(g.q, key(kTab, 0, 9), {}, log);
    keys::release(g.q, key(kTab), false, log);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(g.site.take().empty());
    // Ctrl+Tab is the control's like any other key.
    keys::press(g.q, key(kTab, kCtrl), {}, log);
    EXPECT_EQ(g.site.take(), std::vector<std::string>{"event KeyDown 9 2"});
}

TEST(KeyRules, LeftAndRightExchangedRightToLeft) {
    EXPECT_EQ(keys::readingOrder(kLeft, true), kRight);
    EXPECT_EQ(keys::readingOrder(kRight, true), kLeft);
    for (int16_t code : {kUp, kDown, kHome, kEnd, kEnter, int16_t{'A'}, int16_t{0}})
        EXPECT_EQ(keys::readingOrder(code, true), code);
    for (int16_t code : {kLeft, kRight, kUp})
        EXPECT_EQ(keys::readingOrder(code, false), code);

    // Right on a right-to-left screen walks back in reading order, and the container hears
    // Left; its release likewise.
    Grid g;
    Log log;
    keys::press(g.q, key(kRight), {.rightToLeft = true}, log);
    EXPECT_EQ(g.q.FocusItem(), 3); // from item 0 back round to the last
    keys::release(g.q, key(kRight), true, log);
    EXPECT_EQ(g.site.take(), (std::vector<std::string>{"event KeyDown 37 0", "event KeyUp 37 0"}));
}

TEST(KeyRules, APressRunsKeyDownThenKeyPress) {
    Grid g;
    Log log;
    keys::press(g.q, key('A', kShift, 'A'), {}, log);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown", "down done", "KeyPress"}));
    EXPECT_EQ(g.site.take(), (std::vector<std::string>{"event KeyDown 65 1", "event KeyPress 65"}));

    // A key that types nothing runs KeyDown only; a character without a code KeyPress only.
    log.lines.clear();
    keys::press(g.q, key(kDown), {}, log);
    keys::press(g.q, key(0, 0, 233), {}, log);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown", "down done", "KeyPress"}));
    EXPECT_EQ(g.site.take(),
              (std::vector<std::string>{"event KeyDown 40 0", "event KeyPress 233"}));
}

TEST(KeyRules, AKeyDownCodeSetTo0TypesNothing) {
    Grid g;
    g.site.onEvent = [](host::EventId id, std::span<const host::EventArg> args) {
        if (id == host::EventId::KeyDown) *std::get<int16_t*>(args[0]) = 0;
    };
    Log log;
    keys::press(g.q, key('A', 0, 'a'), {}, log);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"KeyDown", "down done"}));
    EXPECT_EQ(g.site.take(), std::vector<std::string>{"event KeyDown 65 0"});
    // Nor does an arrow the container took choose its item; the mark moved all the same.
    keys::press(g.q, key(kRight), {.arrowsChoose = true}, log);
    EXPECT_EQ(g.q.FocusItem(), 1);
    EXPECT_EQ(*g.q.Value(), 0);
}

TEST(KeyRules, ArrowsChooseTheItemTheyMoveTo) {
    struct Case {
        const char* name;
        int16_t code;
        bool arrowsChoose;
        int16_t focus, value; // after the key
        std::vector<std::string> handlers;
    };
    const std::vector<std::string> down{"KeyDown", "down done"};
    const std::vector<std::string> chose{"KeyDown", "ItemClick", "down done"};
    const Case cases[] = {
        {"Right chooses", kRight, true, 1, 2, chose},
        {"Down chooses", kDown, true, 2, 3, chose},
        {"Right without the option", kRight, false, 1, 0, down},
        // Home where the mark is moves nothing: nothing is chosen.
        {"Home in place", kHome, true, 0, 0, down},
        // End moves the mark but is no arrow.
        {"End", kEnd, true, 3, 0, down},
        {"Enter", kEnter, true, 0, 1, down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g;
        Log log;
        keys::press(g.q, key(c.code), {.arrowsChoose = c.arrowsChoose}, log);
        EXPECT_EQ(g.q.FocusItem(), c.focus);
        EXPECT_EQ(*g.q.Value(), c.value);
        EXPECT_EQ(log.lines, c.handlers);
    }

    // An arrow onto the item already chosen clicks nothing again.
    Grid g;
    ASSERT_TRUE(g.q.SetValue(2).ok());
    ASSERT_TRUE(g.q.FocusOn(0).ok());
    Log log;
    keys::press(g.q, key(kRight), {.arrowsChoose = true}, log);
    EXPECT_EQ(g.q.FocusItem(), 1);
    EXPECT_EQ(log.lines, down);
}

TEST(KeyRules, AReleaseRunsKeyUpOnceForAHeldKey) {
    Grid g;
    Log log;
    KeyEvent held = key('A');
    held.autoRepeat = true;
    keys::release(g.q, held, false, log);
    keys::release(g.q, key(0), false, log);
    EXPECT_TRUE(log.lines.empty());
    keys::release(g.q, key('A', kCtrl), false, log);
    EXPECT_EQ(log.lines, std::vector<std::string>{"KeyUp"});
    EXPECT_EQ(g.site.take(), std::vector<std::string>{"event KeyUp 65 2"});
}

} // namespace
