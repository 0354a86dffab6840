// The native look's indicators copied from one drawing of each look give the pixels the style
// draws itself, in every state an item shows and in the styles that draw them differently.
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qt/seams.h"
#include "qt/widget_private.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// The widget grabbed with every indicator drawn by the style, and with copies.
struct Grabs {
    QImage direct, copied;
    long copies = 0, fills = 0;
};
Grabs grabBothWays(QuorvelWidget* g) {
    Grabs out;
    quorvel::qt::setPaintCopies(false);
    out.direct = g->grab().toImage();
    quorvel::qt::setPaintCopies(true);
    const long before = quorvel::qt::paintCopiesMade();
    const long fillsBefore = quorvel::qt::paintFillsMade();
    out.copied = g->grab().toImage();
    out.copies = quorvel::qt::paintCopiesMade() - before;
    out.fills = quorvel::qt::paintFillsMade() - fillsBefore;
    return out;
}

TEST(NativeIndicators, CopiesGiveTheStylesOwnPixels) {
    for (const char* name : {"Fusion", "Windows"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        Window w;
        QuorvelWidget* g = w.group;
        g->setStyle(style.get());
        makeGrid(g, 3, 4, "a;b;c;d;e;f;g;h;i;j;k;l;");
        // As tall as the grid: taller, the rows would spread.
        g->resize(300, g->sizeHint().height());
        // Checked and enabled (item 0 before the change), checked and disabled (1), unchecked
        // and disabled (5), with the keyboard focus (1), under the pointer (3), pressed (8).
        g->setValue(2);
        g->setItemEnabled(1, false);
        g->setItemEnabled(5, false);
        w.top.setAttribute(Qt::WA_KeyboardFocusChange);
        w.focusGroup();
        hover(g, g->captionRect(3).center().toPoint());
        QTest::mousePress(g, Qt::LeftButton, {}, g->captionRect(8).center().toPoint());
        QCoreApplication::processEvents();

        // Copies land on whole device pixels only: at a fractional scale the style draws.
        const qreal dpr = g->devicePixelRatioF();
        const long all = dpr == std::floor(dpr) ? 12 : 0;

        const Grabs active = grabBothWays(g);
        EXPECT_EQ(active.copied, active.direct);
        EXPECT_EQ(active.copies, all) << "every indicator copied";
        // The whole frame painted: its inside filled, the style's frame along its edges only.
        EXPECT_EQ(active.fills, all != 0 ? 1 : 0);

        // The looks of an inactive window.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        const Grabs inactive = grabBothWays(g);
        EXPECT_EQ(inactive.copied, inactive.direct);
        EXPECT_EQ(inactive.copies, all);

        // A frame edge through the last row: what lies under those indicators is not one
        // colour, and the style draws them. (Narrower, the native look's columns would share
        // the width instead.)
        other.hide();
        w.top.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.top));
        g->resize(g->width(), int(g->glyphRect(8).center().y()));
        QCoreApplication::processEvents();
        const Grabs cut = grabBothWays(g);
        EXPECT_EQ(cut.copied, cut.direct);
        EXPECT_EQ(cut.copies, all * 2 / 3);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->captionRect(8).center().toPoint());
    }
}

// A repaint of items inside the group: where the style's frame is one colour inside, that part
// is filled with it, and the pixels are the style's own. Rendered into an image, as a window's
// backing store is painted.
TEST(NativeIndicators, AFrameInsideFilledGivesTheStylesOwnPixels) {
    for (const char* name : {"Fusion", "Windows"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        Window w;
        QuorvelWidget* g = w.group;
        g->setStyle(style.get());
        makeGrid(g, 3, 4, "a;b;c;d;e;f;g;h;i;j;k;l;");
        g->resize(300, 110);
        g->setValue(6);
        QCoreApplication::processEvents();
        // Item 5 (in the middle) alone, then with item 0 (by the title and the frame's edge),
        // then the upper half of item 5's glyph: a repaint that cuts through its indicator,
        // the rest of which keeps what lay there (red), is copied all the same.
        const QRegion middle = g->captionRect(5).toAlignedRect() | g->glyphRect(5).toAlignedRect();
        const QRect glyph = g->glyphRect(5).toAlignedRect();
        const QRect upperHalf(glyph.topLeft(), QSize(glyph.width(), glyph.height() / 2));
        for (const QRegion& region :
             {middle, middle | g->glyphRect(0).toAlignedRect(), QRegion(upperHalf)}) {
            const qreal dpr = g->devicePixelRatioF();
            auto render = [&](bool copies) {
                QImage img(g->size() * dpr, QImage::Format_ARGB32_Premultiplied);
                img.setDevicePixelRatio(dpr);
                img.fill(Qt::red); // what the repaint does not reach
                quorvel::qt::setPaintCopies(copies);
                const long copiesBefore = quorvel::qt::paintCopiesMade();
                const long fillsBefore = quorvel::qt::paintFillsMade();
                g->render(&img, QPoint(), region, QWidget::DrawChildren);
                quorvel::qt::setPaintCopies(true);
                return std::tuple(img, quorvel::qt::paintCopiesMade() - copiesBefore,
                                  quorvel::qt::paintFillsMade() - fillsBefore);
            };
            const auto [direct, noCopies, noFills] = render(false);
            const auto [copied, copies, fills] = render(true);
            EXPECT_EQ(copied, direct);
            EXPECT_EQ(noCopies + noFills, 0);
            // Copies and fills are taken at whole device pixels only: there, item 5's indicator
            // is copied and some of the frame's inside filled.
            if (dpr == std::floor(dpr)) {
                EXPECT_GE(copies, 1);
                EXPECT_GE(fills, 1);
            }
        }
    }
}

// The title drawn off screen and copied gives the style's own pixels: in the styles it is taken
// for, left to right and mirrored, in a plain and a bold italic font, in a whole grab and in a
// repaint that meets the title; a changed title is drawn again.
TEST(NativeIndicators, ATitleCopiedGivesTheStylesOwnPixels) {
    QFont italic("DejaVu Serif", 13);
    italic.setBold(true);
    italic.setItalic(true);
    for (const char* name : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        for (const Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
            for (const QFont& font : {QFont(), italic}) {
                SCOPED_TRACE(testing::Message()
                             << name << (dir == Qt::RightToLeft ? " rtl " : " ltr ")
                             << font.toString().toStdString());
                Window w;
                QuorvelWidget* g = w.group;
                g->setStyle(style.get());
                g->setLayoutDirection(dir);
                g->setFont(font);
                makeGrid(g, 3, 4, "a;b;c;d;e;f;g;h;i;j;k;l;");
                g->setCaption("Title AVf");
                g->resize(300, 130);
                QCoreApplication::processEvents();
                const qreal dpr = g->devicePixelRatioF();
                const bool whole = dpr == std::floor(dpr);

                quorvel::qt::setPaintCopies(false);
                const QImage direct = g->grab().toImage();
                quorvel::qt::setPaintCopies(true);
                auto counted = [&] {
                    const long before = quorvel::qt::paintCopiesMade();
                    QImage img = g->grab().toImage();
                    return std::pair(img, quorvel::qt::paintCopiesMade() - before);
                };
                // The style draws a look first seen; painted again, it is drawn for the copy
                // and copied, and from then on copied.
                const auto [seen, seenCopies] = counted();
                const auto [first, firstCopies] = counted();
                const auto [again, againCopies] = counted();
                EXPECT_EQ(seen, direct);
                EXPECT_EQ(first, direct);
                EXPECT_EQ(again, direct);
                EXPECT_EQ(firstCopies, seenCopies + (whole ? 1 : 0));
                EXPECT_EQ(againCopies, firstCopies);

                // A repaint of the first item, whose row meets the title's band, with the
                // pointer over the group (a state the title's copy is kept for).
                QTest::mouseMove(g, g->captionRect(0).center().toPoint());
                QCoreApplication::processEvents();
                const QRegion region = g->captionRect(0).toAlignedRect() |
                                       g->glyphRect(0).toAlignedRect() | QRect(0, 0, g->width(), 4);
                auto render = [&](bool copies) {
                    QImage img(g->size() * dpr, QImage::Format_ARGB32_Premultiplied);
                    img.setDevicePixelRatio(dpr);
                    img.fill(Qt::red);
                    quorvel::qt::setPaintCopies(copies);
                    g->render(&img, QPoint(), region, QWidget::DrawChildren);
                    quorvel::qt::setPaintCopies(true);
                    return img;
                };
                const QImage plain = render(false);
                EXPECT_EQ(render(true), plain); // the new look, drawn by the style
                EXPECT_EQ(render(true), plain); // and copied

                // Another title: drawn again, not from the copy of the old one.
                g->setCaption("Other");
                QCoreApplication::processEvents();
                quorvel::qt::setPaintCopies(false);
                const QImage otherDirect = g->grab().toImage();
                quorvel::qt::setPaintCopies(true);
                EXPECT_EQ(g->grab().toImage(), otherDirect);
                EXPECT_EQ(g->grab().toImage(), otherDirect);
                EXPECT_NE(otherDirect, direct);

                // Without a title the same grab copies the same indicators, and no title (in
                // the plain font, whose title line keeps clear of the first row's indicators).
                g->setCaption("");
                QCoreApplication::processEvents();
                counted();
                const long untitled = counted().second;
                if (font == QFont()) {
                    EXPECT_EQ(firstCopies, untitled + (whole ? 1 : 0));
                }
            }
        }
    }
}

// The frame's edge copied from a drawing of it off screen gives the style's own pixels: in a
// whole repaint and in repaints by each edge, corner and edge item (what a click there asks
// for), left to right and mirrored, with the pointer over the group, the focus on it and off,
// disabled and under another title, one look after another in the same widget, in each style.
TEST(NativeIndicators, FrameEdgesCopiedGiveTheStylesOwnPixels) {
    for (const char* name : {"Fusion", "Windows"}) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_NE(style, nullptr);
        for (const Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << name << (dir == Qt::RightToLeft ? " rtl" : " ltr"));
            Window w;
            QuorvelWidget* g = w.group;
            g->setStyle(style.get());
            g->setLayoutDirection(dir);
            makeGrid(g, 3, 4, "a;b;c;d;e;f;g;h;i;j;k;l;");
            g->setCaption("Title");
            g->resize(300, 110);
            QCoreApplication::processEvents();
            const qreal dpr = g->devicePixelRatioF();
            const bool copied = dpr == std::floor(dpr);
            const int width = g->width(), height = g->height();

            std::vector<std::pair<std::string, QRegion>> regions;
            for (int i : {0, 1, 3, 4, 7, 8, 9, 11}) {
                const QRect item = (g->captionRect(i) | g->glyphRect(i)).toAlignedRect();
                regions.emplace_back("item " + std::to_string(i), item.adjusted(-2, -2, 2, 2));
            }
            // The sides wide enough to cut through the indicators of the column along them
            // (mirrored, the right one).
            const std::vector<std::pair<std::string, QRegion>> strips = {
                {"top", QRect(0, 0, width, 12)},
                {"bottom", QRect(0, height - 12, width, 12)},
                {"left", QRect(0, 0, 12, height)},
                {"right", QRect(width - 12, 0, 12, height)},
                {"whole", QRect(0, 0, width, height)}};
            regions.insert(regions.end(), strips.begin(), strips.end());

            auto render = [&](const QRegion& region, bool copies) {
                QImage img(g->size() * dpr, QImage::Format_ARGB32_Premultiplied);
                img.setDevicePixelRatio(dpr);
                img.fill(Qt::red); // what the repaint does not reach
                quorvel::qt::setPaintCopies(copies);
                const long before = quorvel::qt::paintEdgeCopiesMade();
                g->render(&img, QPoint(), region, QWidget::DrawChildren);
                quorvel::qt::setPaintCopies(true);
                return std::pair(img, quorvel::qt::paintEdgeCopiesMade() - before);
            };
            const std::vector<std::pair<const char*, std::function<void()>>> looks = {
                {"plain", [] {}},
                {"pointer over the group", [&] { hover(g, g->captionRect(5).center().toPoint()); }},
                {"focus", [&] { w.focusGroup(); }},
                {"focus off", [&] { w.focusOther(); }},
                {"disabled", [&] { g->setEnabled(false); }},
                {"another title",
                 [&] {
                     g->setEnabled(true);
                     g->setCaption("A longer title");
                 }},
            };
            for (const auto& [look, apply] : looks) {
                apply();
                QCoreApplication::processEvents();
                for (const auto& [where, region] : regions) {
                    SCOPED_TRACE(testing::Message() << look << ", " << where);
                    const QImage direct = render(region, false).first;
                    // Seen first, then drawn for the copy and copied, then copied.
                    render(region, true);
                    const auto [first, firstCopies] = render(region, true);
                    const auto [again, againCopies] = render(region, true);
                    EXPECT_EQ(first, direct);
                    EXPECT_EQ(again, direct);
                    EXPECT_EQ(againCopies, firstCopies);
                    if (!copied) {
                        EXPECT_EQ(againCopies, 0);
                    } else if (where.rfind("item", 0) != 0) {
                        EXPECT_EQ(againCopies, 1) << "the edge is copied";
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace quorvel::qttest
