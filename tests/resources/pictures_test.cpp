// The embedded pictures: present under their paths, of the right sizes, and with the pixels the
// control relies on (transparent outside the glyph circle, dot or no dot in the centre, the arrow
// colours, prev as the mirror of next, an opaque toolbox picture).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>

#include "qtgui/resources/pictures.h"

namespace {

using quorvel::host::Picture;
namespace res = quorvel::resources;

QImage load(Picture p) {
    return res::image(p).convertToFormat(QImage::Format_ARGB32);
}

struct Entry {
    Picture picture;
    const char* file;
    int width, height;
};

constexpr Entry kPictures[] = {
    {Picture::GlyphUnselected, "glyph-unselected.png", 14, 14},
    {Picture::GlyphSelected, "glyph-selected.png", 14, 14},
    {Picture::GlyphDisabled, "glyph-disabled.png", 14, 14},
    {Picture::AboutLogo, "about-logo.png", 65, 47},
    {Picture::ArrowNextRed, "arrow-next-red.png", 36, 12},
    {Picture::ArrowNextBlue, "arrow-next-blue.png", 36, 12},
    {Picture::ArrowPrevRed, "arrow-prev-red.png", 36, 12},
    {Picture::ArrowPrevBlue, "arrow-prev-blue.png", 36, 12},
};

TEST(Pictures, EachLoadsFromItsPathAtItsSize) {
    res::init();
    res::init(); // a second call must be harmless
    for (const Entry& e : kPictures) {
        SCOPED_TRACE(e.file);
        // A failed check ends this row only.
        [&] {
            EXPECT_EQ(res::path(e.picture), QStringLiteral(":/quorvel/") + QLatin1String(e.file));
            const QImage image = res::image(e.picture);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), e.width);
            EXPECT_EQ(image.height(), e.height);
            EXPECT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "background must be transparent";
        }();
    }
}

TEST(Pictures, NoneHasNoPictureAndNoPath) {
    EXPECT_TRUE(res::image(Picture::None).isNull());
    EXPECT_TRUE(res::path(Picture::None).isEmpty());
}

constexpr Picture kGlyphs[] = {Picture::GlyphUnselected, Picture::GlyphSelected,
                               Picture::GlyphDisabled};

TEST(Glyphs, SunkenCircleWithFullyTransparentOutside) {
    for (Picture p : kGlyphs) {
        SCOPED_TRACE(res::path(p).toStdString());
        // A failed check ends this row only.
        [&] {
            const QImage g = load(p);
            ASSERT_EQ(g.size(), QSize(14, 14));
            for (QPoint corner : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 13), QPoint(13, 13)}) {
                EXPECT_EQ(qAlpha(g.pixel(corner)), 0);
            }
            // One transparent colour: no pixel is partly transparent.
            for (int y = 0; y < 14; ++y) {
                for (int x = 0; x < 14; ++x) {
                    const int a = qAlpha(g.pixel(x, y));
                    EXPECT_TRUE(a == 0 || a == 255) << x << "," << y << " alpha " << a;
                }
            }
            // The rim is opaque on all four sides, darker at the upper left than at the lower
            // right.
            const QRgb left = g.pixel(0, 7), right = g.pixel(13, 7);
            const QRgb top = g.pixel(7, 0), bottom = g.pixel(7, 13);
            for (QRgb rim : {left, right, top, bottom})
                EXPECT_EQ(qAlpha(rim), 255);
            EXPECT_LT(qGray(left), qGray(right));
            EXPECT_LT(qGray(top), qGray(bottom));
        }();
    }
}

TEST(Glyphs, CentreIsLightDarkOrClearByState) {
    const QImage unselected = load(Picture::GlyphUnselected);
    const QImage selected = load(Picture::GlyphSelected);
    const QImage disabled = load(Picture::GlyphDisabled);
    for (QPoint c : {QPoint(6, 6), QPoint(7, 7), QPoint(6, 7), QPoint(7, 6)}) {
        EXPECT_EQ(qAlpha(unselected.pixel(c)), 255);
        EXPECT_GT(qGray(unselected.pixel(c)), 224);
        EXPECT_EQ(qAlpha(selected.pixel(c)), 255);
        EXPECT_LT(qGray(selected.pixel(c)), 64);
        EXPECT_EQ(qAlpha(disabled.pixel(c)), 0);
    }
    // The dot is small: about 4 x 4, with the interior light around it.
    EXPECT_GT(qGray(selected.pixel(3, 7)), 224);
    EXPECT_GT(qGray(selected.pixel(10, 7)), 224);
    EXPECT_GT(qGray(selected.pixel(7, 3)), 224);
    // Apart from the centre, the selected glyph is the unselected one.
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 14; ++x) {
            if (x >= 5 && x <= 8 && y >= 5 && y <= 8) continue;
            EXPECT_EQ(selected.pixel(x, y), unselected.pixel(x, y)) << x << "," << y;
        }
    }
}

struct Arrow {
    Picture next, prev;
    QRgb colour;
};

constexpr Arrow kArrows[] = {
    {Picture::ArrowNextRed, Picture::ArrowPrevRed, qRgb(251, 5, 5)},
    {Picture::ArrowNextBlue, Picture::ArrowPrevBlue, qRgb(155, 155, 255)},
};

TEST(Arrows, OneColourShaftAndHeadPointingRight) {
    for (const Arrow& a : kArrows) {
        SCOPED_TRACE(res::path(a.next).toStdString());
        // A failed check ends this row only.
        [&] {
            const QImage next = load(a.next);
            ASSERT_EQ(next.size(), QSize(36, 12));
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 36; ++x) {
                    const QRgb px = next.pixel(x, y);
                    EXPECT_TRUE(qAlpha(px) == 0 || px == a.colour) << x << "," << y;
                }
            }
            // The shaft: rows 4 to 7 from the left edge, nothing just above or below it.
            for (int y = 4; y <= 7; ++y) {
                EXPECT_EQ(next.pixel(0, y), a.colour) << y;
                EXPECT_EQ(next.pixel(10, y), a.colour) << y;
            }
            EXPECT_EQ(qAlpha(next.pixel(10, 3)), 0);
            EXPECT_EQ(qAlpha(next.pixel(10, 8)), 0);
            // The head: the tip on the middle rows at the right edge, the barbs in the top and
            // bottom rows, all in the right half.
            EXPECT_EQ(next.pixel(35, 5), a.colour);
            EXPECT_EQ(next.pixel(35, 6), a.colour);
            EXPECT_EQ(qAlpha(next.pixel(35, 0)), 0);
            for (int y : {0, 11}) {
                int opaque = 0;
                for (int x = 0; x < 36; ++x) {
                    if (qAlpha(next.pixel(x, y)) == 0) continue;
                    ++opaque;
                    EXPECT_GE(x, 18) << "barb pixel at " << x << "," << y;
                }
                EXPECT_GT(opaque, 0) << "head does not reach row " << y;
            }
        }();
    }
}

TEST(Arrows, PrevIsTheMirrorOfNext) {
    for (const Arrow& a : kArrows) {
        SCOPED_TRACE(res::path(a.prev).toStdString());
        // A failed check ends this row only.
        [&] {
            const QImage next = load(a.next);
            const QImage prev = load(a.prev);
            ASSERT_EQ(prev.size(), next.size());
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 36; ++x) {
                    const QRgb p = prev.pixel(x, y), n = next.pixel(35 - x, y);
                    // Transparent pixels may differ in their (invisible) colour.
                    if (qAlpha(p) == 0 && qAlpha(n) == 0) continue;
                    EXPECT_EQ(p, n) << x << "," << y;
                }
            }
        }();
    }
}

TEST(AboutLogo, FramedGroupWithSelectedSecondMark) {
    const QImage logo = load(Picture::AboutLogo);
    ASSERT_EQ(logo.size(), QSize(65, 47));
    // Frame: the left edge and the bottom edge are opaque lines; the top edge has a gap.
    EXPECT_EQ(qAlpha(logo.pixel(0, 25)), 255);
    EXPECT_EQ(qAlpha(logo.pixel(32, 45)), 255);
    EXPECT_EQ(qAlpha(logo.pixel(40, 4)), 255);
    // Mark centres: white interiors, the top middle one with a dark dot, no sixth mark.
    const QPoint centres[] = {{14, 17}, {32, 17}, {50, 17}, {14, 34}, {32, 34}};
    for (int i = 0; i < 5; ++i) {
        const QRgb c = logo.pixel(centres[i]);
        EXPECT_EQ(qAlpha(c), 255) << i;
        if (i == 1) {
            EXPECT_LT(qGray(c), 64);
        } else {
            EXPECT_GT(qGray(c), 224) << i;
        }
    }
    EXPECT_EQ(qAlpha(logo.pixel(50, 34)), 0);
}

TEST(Toolbox, OpaqueRgbPicture) {
    const QImage toolbox = res::toolboxImage();
    ASSERT_FALSE(toolbox.isNull());
    EXPECT_EQ(toolbox.size(), QSize(16, 15));
    EXPECT_FALSE(toolbox.hasAlphaChannel());
    // 24-bit colour as stored: IHDR bit depth 8, colour type 2 (RGB, no alpha).
    QFile file(QStringLiteral(":/quorvel/toolbox.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(26);
    ASSERT_EQ(head.size(), 26);
    EXPECT_EQ(head.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(head.at(24), 8);
    EXPECT_EQ(head.at(25), 2);
}

} // namespace
