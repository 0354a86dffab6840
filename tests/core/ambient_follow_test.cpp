// The container's font and colours reach the control until a program sets its own, member by
// member, for every backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ambient_follow.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

struct Container {
    host::Font font;
    host::OleColor fore = 0x000000, back = 0xFFFFFF;
    std::vector<std::string> sets;

    void tell(AmbientFollow& a, Quorvel& q) {
        a.follow(q, {[this] { return font; }, [this] { return fore; }, [this] { return back; }},
                 [this](int code, const char* member) {
                     sets.push_back(std::string(member) + " " + std::to_string(code));
                 });
    }
};

host::Font named(const char* name, double size) {
    host::Font f;
    f.name = name;
    f.size = size;
    return f;
}

TEST(AmbientFollow, FollowsEachMemberUntilAProgramSetsItsOwn) {
    Shown s;
    Container c;
    c.font = named("Arial", 10);
    ASSERT_TRUE(s.q.SetFont(c.font).ok());
    ASSERT_TRUE(s.q.SetForeColor(c.fore).ok());
    ASSERT_TRUE(s.q.SetBackColor(c.back).ok());
    AmbientFollow a;
    a.start(s.q, c.font);

    // Nothing changed in the container: nothing is set.
    c.tell(a, s.q);
    EXPECT_TRUE(c.sets.empty());

    // The container changes all three: the control takes them; its own changes keep it following.
    c.font = named("Courier New", 12);
    c.fore = 0x0000FF;
    c.back = 0x00FF00;
    c.tell(a, s.q);
    EXPECT_EQ(c.sets, (std::vector<std::string>{"Font 0", "ForeColor 0", "BackColor 0"}));
    EXPECT_EQ(s.q.FontValue().value().name, "Courier New");
    EXPECT_EQ(s.q.ForeColor().value(), 0x0000FFu);
    EXPECT_TRUE(a.fontFollows());

    // A program sets its own fore colour; setting the back colour to the container's own keeps
    // that one following.
    ASSERT_TRUE(s.q.SetForeColor(0x123456).ok());
    a.foreChanged(s.q);
    ASSERT_TRUE(s.q.SetBackColor(0x00FF00).ok());
    a.backChanged(s.q);
    c.sets.clear();
    c.fore = 0xFF0000;
    c.back = 0x808080;
    c.tell(a, s.q);
    EXPECT_EQ(c.sets, (std::vector<std::string>{"BackColor 0"}));
    EXPECT_EQ(s.q.ForeColor().value(), 0x123456u);
    EXPECT_EQ(s.q.BackColor().value(), 0x808080u);

    // A program's font ends following it; resumeFont takes the container's again.
    ASSERT_TRUE(s.q.SetFont(named("Times New Roman", 9)).ok());
    a.fontChanged(s.q);
    EXPECT_FALSE(a.fontFollows());
    c.sets.clear();
    c.font = named("Verdana", 11);
    c.tell(a, s.q);
    EXPECT_TRUE(c.sets.empty());
    EXPECT_EQ(s.q.FontValue().value().name, "Times New Roman");
    a.resumeFont();
    c.tell(a, s.q);
    EXPECT_EQ(c.sets, (std::vector<std::string>{"Font 0"}));
    EXPECT_EQ(s.q.FontValue().value().name, "Verdana");
}

} // namespace
