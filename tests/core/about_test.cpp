/*
 * Checks the About dialog without a real window system: its design, its lifetime around a modal
 * display, and the ways to call it. The tests put a recording container under a control, and a
 * callback plays the person who answers the dialog. ShowAboutBox hands the form to that container,
 * which runs the callback and logs the display, the unloading and the return. The order of these
 * entries shows whether the form was unloaded during the display or after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "about/frm_about.h"
#include "support.h"

namespace {
using namespace quorvel;
namespace ui = host::ui;
using Log = std::vector<std::string>;

// A container whose modal display runs `answer` on the form while it is shown, and logs the
// display and the form's unloading in order.
class ModalSite : public quorvel::testing::RecordingSite {
public:
    host::Status ShowModal(host::ModalForm& form) override {
        log.push_back("modal \"" + form.Caption() + "\"");
        // Registered before the answer runs, so an unload inside it is logged ahead of "returned".
        // The handler holds references to the site and the form, and may still run after this
        // method has returned.
        form.onUnload([this, &form] { log.push_back("unloaded \"" + form.Caption() + "\""); });
        host::Status st = answer ? answer(form) : host::Status{};
        log.push_back("returned");
        return st;
    }
    // When empty, the display succeeds at once and leaves the form loaded.
    std::function<host::Status(host::ModalForm&)> answer;
};

TEST(AboutBox, DesignOfTheDialog) {
    std::unique_ptr<frmAbout> f = makeAboutForm();
    EXPECT_EQ(f->Caption(), "About Quorvel");
    EXPECT_EQ(f->ClientWidth(), 4695);
    EXPECT_EQ(f->ClientHeight(), 1485);
    EXPECT_TRUE(f->Loaded());
    EXPECT_EQ(f->Picture1().bounds(), (ui::Bounds{0, 0, 4695, 1455}));
    EXPECT_EQ(f->Picture1().Parent(), nullptr);
    EXPECT_EQ(f->Image1().bounds(), (ui::Bounds{160, 200, 975, 705}));
    EXPECT_EQ(f->Image1().Parent(), &f->Picture1());
    EXPECT_EQ(f->Image1().PictureId(), host::Picture::AboutLogo);
    EXPECT_EQ(f->Command1().bounds(), (ui::Bounds{3600, 240, 855, 375}));
    EXPECT_EQ(f->Command1().Parent(), &f->Picture1());
    EXPECT_EQ(f->Command1().Caption(), "Ok");
    EXPECT_EQ(f->defaultButton(), &f->Command1());
    // Parents come before their children, as a backend builds them.
    EXPECT_EQ(f->surface().controls(),
              (std::vector<ui::Control*>{&f->Picture1(), &f->Image1(), &f->Command1()}));
}

TEST(AboutBox, OkClosesTheDialogAndEachCallShowsAFreshOne) {
    ModalSite site;
    Quorvel q(site);
    std::vector<std::string> captionsSeen;
    site.answer = [&](host::ModalForm& form) {
        // The cast is unchecked: it relies on ShowAboutBox passing a frmAbout.
        auto& about = static_cast<frmAbout&>(form);
        captionsSeen.push_back(about.Command1().Caption());
        // Leave a mark that a reused instance would still carry.
        about.Command1().SetCaption(host::Text::literal("pressed"));
        return about.Command1().Click();
    };
    for (int call = 0; call < 2; ++call) {
        EXPECT_TRUE(q.ShowAboutBox().ok()) << call;
        // The same three entries are expected both times, so one left over from the first call
        // would fail the second.
        EXPECT_EQ(site.take(),
                  (Log{"modal \"About Quorvel\"", "unloaded \"About Quorvel\"", "returned"}))
            << call;
    }
    // A reused form would give "pressed" as the second caption.
    EXPECT_EQ(captionsSeen, (std::vector<std::string>{"Ok", "Ok"}));
}

TEST(AboutBox, UnloadedAfterTheDisplayWhenStillLoaded) {
    struct Case {
        const char* name;
        std::function<host::Status(host::ModalForm&)> answer;
        // "unloaded" before "returned" means the answer closed the form; after it, the form was
        // still up when the display ended.
        Log log;
        int code;
    } cases[] = {
        {"closed through the frame",
         [](host::ModalForm& f) {
             f.Unload();
             return host::Status{};
         },
         {"modal \"About Quorvel\"", "unloaded \"About Quorvel\"", "returned"},
         0},
        {"display returned with the form up",
         [](host::ModalForm&) { return host::Status{}; },
         {"modal \"About Quorvel\"", "returned", "unloaded \"About Quorvel\""},
         0},
        {"display failed",
         [](host::ModalForm&) { return host::Status(host::Err::InvalidCall); },
         {"modal \"About Quorvel\"", "returned", "unloaded \"About Quorvel\""},
         5},
        {"a script presses the default button",
         [](host::ModalForm& f) { return f.PressDefaultButton(); },
         {"modal \"About Quorvel\"", "unloaded \"About Quorvel\"", "returned"},
         0},
    };
    for (const auto& c : cases) {
        ModalSite site;
        Quorvel q(site);
        site.answer = c.answer;
        // A failed display must still unload the form, and its error, 5, must reach the caller.
        EXPECT_EQ(q.ShowAboutBox().code(), c.code) << c.name;
        EXPECT_EQ(site.take(), c.log) << c.name;
    }
}

TEST(AboutBox, ReachedByNameAsTheAboutMethod) {
    ModalSite site;
    Quorvel q(site);
    site.answer = [](host::ModalForm& f) { return f.PressDefaultButton(); };
    const host::MemberInfo* m = host::findMember(q.Members(), "ShowAboutBox");
    // Stops the test here on null, since the next check dereferences m.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->dispid, -552);
    // The lower-case spelling shows that a call by name ignores case.
    EXPECT_TRUE(host::callByName(q, "showaboutbox").ok());
    EXPECT_EQ(site.take(),
              (Log{"modal \"About Quorvel\"", "unloaded \"About Quorvel\"", "returned"}));
}

} // namespace
