// The pointer router's hit test on a control's scene: top-down, captions and glyphs, then the
// frame, then the surface; and an index that follows the layout without an observer.
#include <gtest/gtest.h>

#include "host/pointer.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::Hit;

struct Point {
    const char* what;
    double x, y;
    Hit::Kind kind;
    int index;
};

void expectHits(const host::PointerRouter& r, std::initializer_list<Point> points) {
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        const Hit hit = r.hitTest({p.x, p.y});
        EXPECT_EQ(hit.kind, p.kind);
        if (p.kind == Hit::Item || p.kind == Hit::Absorbed) {
            EXPECT_EQ(hit.index, p.index);
        }
    }
}

TEST(PointerRouter, FindsWhatLiesUnderThePointTopDown) {
    // The design size: the frame is 2100 x 595, the surface the strip below it; item 0 has its
    // glyph at 60..270 x 240..450 and its caption at 290..2000 x 240..490.
    quorvel::testing::Shown s;
    host::PointerRouter r(s.q.userControl(), s.q.pointerScene());
    expectHits(r, {{"glyph", 150, 300, Hit::Item, 0},
                   {"caption", 400, 300, Hit::Item, 0},
                   {"caption's last twip", 1999.9, 489.9, Hit::Item, 0},
                   {"caption's right edge", 2000, 300, Hit::Frame, -1},
                   {"frame", 1000, 100, Hit::Frame, -1},
                   {"surface", 300, 620, Hit::Surface, -1},
                   {"right of the control", 2100, 100, Hit::Outside, -1},
                   {"above it", 100, -1, Hit::Outside, -1}});

    // Disabled: the disabled glyph covers the others and takes nothing; the caption stays.
    ASSERT_TRUE(s.q.Setenabled(host::kFalse).ok());
    expectHits(
        r, {{"disabled glyph", 150, 300, Hit::Absorbed, 0}, {"caption", 400, 300, Hit::Item, 0}});
}

TEST(PointerRouter, TheIndexFollowsTheLayout) {
    quorvel::testing::Shown s;
    host::PointerRouter r(s.q.userControl(), s.q.pointerScene());
    expectHits(r, {{"row 2 before", 400, 550, Hit::Frame, -1}});
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.userControl().SetHeight(1000).ok());
    expectHits(
        r, {{"row 2 caption", 400, 550, Hit::Item, 1}, {"row 1 caption", 400, 300, Hit::Item, 0}});
}

} // namespace
