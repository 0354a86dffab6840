/*
 * Checks how messages with markers become English text, and which texts on the property page and
 * the about box can be translated. A Text is either a message with arguments, which may be
 * messages themselves, or a literal shown as it stands. The first test reads finished texts
 * through english(), the second calls fillIn on plain strings, and the last walks the controls of
 * both surfaces and gathers the literals it finds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "about/frm_about.h"
#include "host/dispatch.h"
#include "host/text.h"
#include "proppage/quorvel_prprts.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::Msg;
using host::Text;
namespace ui = host::ui;

TEST(Texts, EnglishFormIsTheTextShownWithoutCatalogue) {
    struct Case {
        const char* what;
        Text text;
        std::string english;
    };
    // An error of a member wraps the plain error text: "Rows" goes before "error 6 (overflow)". A
    // code without words, such as 1000, gives the number alone. columnTitle counts from zero, so
    // 11 gives "Column 12", while itemPosition takes a position already counted from one.
    const std::vector<Case> cases{
        {"error with words", host::errorText(host::Err::Overflow), "error 6 (overflow)"},
        {"error of a member", host::errorText(host::Err::Overflow, "Rows"),
         "Rows: error 6 (overflow)"},
        {"error 424 of a member", host::errorText(host::Err::ObjectRequired, "CaptionNames"),
         "CaptionNames: error 424 (object required)"},
        {"error 438", host::errorText(host::Err::NotSupported),
         "error 438 (no such property or method)"},
        {"unknown number", host::errorText(host::Status::fromCode(1000)), "error 1000"},
        {"unknown number of a member", host::errorText(host::Status::fromCode(7), "Cols"),
         "Cols: error 7"},
        {"position", host::itemPosition(3, 6), "3 of 6"},
        {"position of one", host::itemPosition(1, 1), "1 of 1"},
        {"tip and position",
         Text(Msg::ItemTipAndPlace, {Text::literal("Fast"), host::itemPosition(2, 10)}),
         "Fast (2 of 10)"},
        {"first column", columnTitle(0), "Column 1"},
        {"twelfth column", columnTitle(11), "Column 12"},
        {"label with a member", Text(Msg::AutoAlignLabel, {Text::literal("AutoAlign")}),
         "AutoAlign control"},
        {"picture", host::pictureText(host::Picture::ArrowPrevBlue), "Previous"},
        {"picture without words", host::pictureText(host::Picture::GlyphSelected), ""},
        // What an argument holds is not filled in again, and a literal is never looked at.
        {"argument with a marker",
         Text(Msg::ErrorOfMember, {Text::literal("%2"), host::errorText(host::Err::InvalidCall)}),
         "%2: error 5 (invalid procedure call or argument)"},
        {"literal with a marker", Text::literal("%1 of %n"), "%1 of %n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text.english(), c.english);
    }
}

TEST(Texts, FillInReplacesOnlyTheMarkersItHasValuesFor) {
    const std::vector<std::string> two{"a", "b"};
    const int five = 5;
    // Markers may come in any order; %3 stays because there are only two values.
    EXPECT_EQ(host::fillIn("%2%1%3", two), "ba%3");
    // The percent sign before a space is no marker, and %n takes the number passed by pointer.
    // Without that pointer, as in the next check, %n stays.
    EXPECT_EQ(host::fillIn("100% of %n", two, &five), "100% of 5");
    EXPECT_EQ(host::fillIn("%n left", two), "%n left");
    EXPECT_EQ(host::fillIn("ends in %", two), "ends in %");
    // A doubled percent sign is no escape: the first is copied, then %1 is read from the second
    // and gives "a".
    EXPECT_EQ(host::fillIn("%%1", two), "%a");
}

// Every text the page and the about box show is a message a catalogue can translate, except
// the labels that show the control's member names, which stay as they are.
TEST(Texts, PageAndAboutShowMessagesAndMemberNamesAsWritten) {
    const std::set<std::string> memberLabels{"Cols",  "Rows",       "ColWidth",  "RowHeight",
                                             "Value", "X_Distance", "Y_Distance"};
    QuorvelPrprts prp;
    std::unique_ptr<frmAbout> about = makeAboutForm();
    EXPECT_FALSE(prp.page().CaptionMessage().isLiteral());
    EXPECT_FALSE(about->CaptionMessage().isLiteral());

    std::set<std::string> literals;
    auto check = [&](const ui::Surface& surface) {
        for (const ui::Control* c : surface.controls()) {
            // Stays null for a control that neither cast matches, and such a control is skipped.
            const Text* caption = nullptr;
            if (auto* l = dynamic_cast<const ui::CaptionedControl*>(c))
                caption = &l->CaptionMessage();
            if (auto* b = dynamic_cast<const ui::CommandButton*>(c)) caption = &b->CaptionMessage();
            if (caption == nullptr || caption->empty()) continue;
            SCOPED_TRACE(c->Name());
            // Literals are only gathered here; the comparison after both walks fails on an
            // unexpected one as well as on a missing member label.
            if (caption->isLiteral())
                literals.insert(caption->literalText());
            else
                EXPECT_FALSE(caption->english().empty());
        }
    };
    check(prp.page().surface());
    check(about->surface());
    EXPECT_EQ(literals, memberLabels);
}

} // namespace
