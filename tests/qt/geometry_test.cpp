// The native look's geometry beside its peer, a group box holding a grid layout of radio
// buttons with the same captions, asked in the same process: the size hints, every indicator
// and every label box, in each style, font size, direction and palette (the scale is the run's:
// the suite runs again at other scale factors). And the size hints protecting the content:
// they follow the font, the style and the captions, a widget shown unsized takes its hint,
// and scroll areas scroll large grids whole.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "support.h"

namespace quorvel::qttest {
namespace {

const QStringList kCaptions{"Item 1", "Item 2", "Item 3", "Item 4"};

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(55, 55, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return p;
}

TEST(NativeGeometry, MatchesTheGroupBoxOfRadioButtonsInEveryStyleFontAndDirection) {
    struct Row {
        const char* style;
        int points;
        Qt::LayoutDirection direction;
        bool dark;
        bool autoAlign;
    };
    std::vector<Row> rows;
    for (const char* style : {"Fusion", "Windows"})
        for (int points : {7, 9, 14, 20})
            for (auto direction : {Qt::LeftToRight, Qt::RightToLeft})
                for (bool autoAlign : {false, true})
                    rows.push_back({style, points, direction, points == 9, autoAlign});
    for (const Row& r : rows) {
        const std::string name = std::string(r.style) + " " + std::to_string(r.points) + "pt " +
                                 (r.direction == Qt::RightToLeft ? "rtl" : "ltr") +
                                 (r.dark ? " dark" : "") + (r.autoAlign ? " autoAlign" : "");
        SCOPED_TRACE(name);
        [&] {
            const std::unique_ptr<QStyle> style(QStyleFactory::create(r.style));
            ASSERT_NE(style, nullptr);
            QWidget window;
            window.setStyle(style.get());
            QFont font = window.font();
            font.setPointSize(r.points);
            window.setFont(font);
            window.setLayoutDirection(r.direction);
            if (r.dark) window.setPalette(darkPalette());
            QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
            g->setStyle(style.get());
            // AutoAlign sizes the frame to the grid: the peer's size hint.
            g->setAutoAlign(r.autoAlign);
            GroupPeer peer("Title", kCaptions, &window);
            peer.box.setStyle(style.get());
            for (QRadioButton* b : peer.buttons)
                b->setStyle(style.get());
            if (!r.autoAlign) g->resize(g->sizeHint());
            peer.box.resize(peer.box.sizeHint());
            peer.box.move(0, g->height() + 10);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const qreal dpr = g->devicePixelRatioF();

            const double worst = comparedWithPeer(g, peer);
            const QSize hint = g->sizeHint(), peerHint = peer.box.sizeHint();
            std::printf("[ geometry ] %-24s dpr %.2f: hint %dx%d, peer %dx%d, worst %.2f px\n",
                        name.c_str(), dpr, hint.width(), hint.height(), peerHint.width(),
                        peerHint.height(), worst);
        }();
    }
}

// A title changed on a shown group measures as the new title does: the frame's band when a
// title comes or goes, its width when it is wider than the grid, as a group made with it does.
TEST(NativeGeometry, ATitleChangedWhileShownMeasuresAsTheNewTitle) {
    const QString wide = QStringLiteral("A title much wider than the grid of items below it");
    for (const char* styleName : {"Fusion", "Windows"})
        for (bool autoAlign : {false, true}) {
            SCOPED_TRACE(std::string(styleName) + (autoAlign ? " autoAlign" : ""));
            const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
            ASSERT_NE(style, nullptr);
            QWidget window;
            window.setStyle(style.get());
            QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
            g->setStyle(style.get());
            g->setAutoAlign(autoAlign);
            GroupPeer peer("Title", kCaptions, &window);
            peer.box.setStyle(style.get());
            for (QRadioButton* b : peer.buttons)
                b->setStyle(style.get());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            for (const QString& title : {QString(), wide, QStringLiteral("Title"), QString(),
                                         QStringLiteral("&Title"), wide}) {
                SCOPED_TRACE(title.toStdString());
                g->setCaption(title);
                if (!autoAlign) g->resize(g->sizeHint());
                // Beside the peer where the title fits over the grid (a wider one widens
                // only the widget's hint, not a group box's).
                if (title != wide) {
                    peer.box.setTitle(title);
                    peer.box.resize(peer.box.sizeHint());
                    peer.box.move(0, g->height() + 10);
                    QCoreApplication::processEvents();
                    comparedWithPeer(g, peer);
                }
                // And as a group made with that title measures.
                QuorvelWidget* fresh = peerLikeGroup(kCaptions, &window);
                fresh->setStyle(style.get());
                fresh->setAutoAlign(autoAlign);
                fresh->setCaption(title);
                if (!autoAlign) fresh->resize(fresh->sizeHint());
                fresh->show();
                QCoreApplication::processEvents();
                EXPECT_EQ(g->sizeHint(), fresh->sizeHint());
                EXPECT_EQ(g->size(), fresh->size());
                for (int i = 0; i < 4; ++i) {
                    EXPECT_EQ(g->glyphRect(i), fresh->glyphRect(i)) << "indicator " << i;
                    EXPECT_EQ(g->captionRect(i), fresh->captionRect(i)) << "label " << i;
                }
                delete fresh;
            }
        }
}

// X_Distance and Y_Distance add to the style's spacing in whole pixels, as a grid layout's
// spacing is: the peer's layout spaces its buttons by the style's spacing and the distance
// rounded to pixels. Distances that are no whole number of pixels, with AutoAlign holding the
// frame to the grid and without it (the group at its size hint).
TEST(NativeGeometry, TheDistancesAddWholePixelsToTheStylesSpacing) {
    struct Row {
        int xDistance, yDistance; // twips
        bool autoAlign;
    };
    const Row rows[] = {{105, 45, false},  {105, 45, true},  {7, 8, false},    {7, 8, true},
                        {100, 160, false}, {100, 160, true}, {-20, 23, false}, {-20, 23, true}};
    for (const char* styleName : {"Fusion", "Windows"})
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft})
            for (const Row& r : rows) {
                const std::string name =
                    std::string(styleName) + (direction == Qt::RightToLeft ? " rtl " : " ltr ") +
                    std::to_string(r.xDistance) + "x" + std::to_string(r.yDistance) +
                    (r.autoAlign ? " autoAlign" : "");
                SCOPED_TRACE(name);
                const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
                QWidget window;
                window.setStyle(style.get());
                window.setLayoutDirection(direction);
                QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
                g->setStyle(style.get());
                g->setControlProperty("X_Distance", r.xDistance);
                g->setControlProperty("Y_Distance", r.yDistance);
                g->setAutoAlign(r.autoAlign);
                GroupPeer peer("Title", kCaptions, &window);
                peer.box.setStyle(style.get());
                for (QRadioButton* b : peer.buttons)
                    b->setStyle(style.get());
                auto* grid = static_cast<QGridLayout*>(peer.box.layout());
                const double twipsPerX = 1440.0 / g->logicalDpiX();
                const double twipsPerY = 1440.0 / g->logicalDpiY();
                grid->setHorizontalSpacing(grid->horizontalSpacing() +
                                           qRound(r.xDistance / twipsPerX));
                grid->setVerticalSpacing(grid->verticalSpacing() + qRound(r.yDistance / twipsPerY));
                if (!r.autoAlign) g->resize(g->sizeHint());
                peer.box.resize(peer.box.sizeHint());
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                peer.box.move(0, g->height() + 10);
                QApplication::processEvents();
                EXPECT_EQ(g->size(), g->sizeHint());
                const double worst = comparedWithPeer(g, peer);
                std::printf("[ distance ] %-32s dpr %.2f: worst %.2f px\n", name.c_str(),
                            g->devicePixelRatioF(), worst);
            }
}

// Given more room than its size hint, the grid spreads as the peer's grid layout does: the
// columns share the width, the rows keep their height with equal gaps above, between and
// below them. AutoAlign holds the frame to the grid instead.
TEST(NativeGeometry, GivenMoreRoomTheCellsSpreadAsTheGridLayoutsDo) {
    struct Row {
        QSize extra;
        bool autoAlign;
    };
    const Row rows[] = {{{0, 0}, false},  {{40, 30}, false}, {{100, 7}, false},
                        {{2, 61}, false}, {{0, 200}, false}, {{40, 30}, true}};
    for (const char* styleName : {"Fusion", "Windows"})
        for (auto direction : {Qt::LeftToRight, Qt::RightToLeft})
            for (const Row& r : rows) {
                const std::string name =
                    std::string(styleName) + (direction == Qt::RightToLeft ? " rtl +" : " ltr +") +
                    std::to_string(r.extra.width()) + "x" + std::to_string(r.extra.height()) +
                    (r.autoAlign ? " autoAlign" : "");
                SCOPED_TRACE(name);
                const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
                QWidget window;
                window.setStyle(style.get());
                window.setLayoutDirection(direction);
                QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
                g->setStyle(style.get());
                g->setAutoAlign(r.autoAlign);
                GroupPeer peer("Title", kCaptions, &window);
                peer.box.setStyle(style.get());
                for (QRadioButton* b : peer.buttons)
                    b->setStyle(style.get());
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                std::vector<QRectF> held;
                for (int i = 0; i < 4; ++i)
                    held.push_back(g->glyphRect(i) | g->captionRect(i));
                g->resize(g->sizeHint() + r.extra);
                QApplication::processEvents();
                if (r.autoAlign) {
                    // The frame stays at the grid's size, and so does every cell.
                    EXPECT_EQ(g->size(), g->sizeHint());
                    for (int i = 0; i < 4; ++i)
                        EXPECT_EQ(g->glyphRect(i) | g->captionRect(i), held[size_t(i)]) << i;
                    continue;
                }
                peer.box.resize(peer.box.sizeHint() + r.extra);
                peer.box.move(0, g->height() + 10);
                QApplication::processEvents();
                const double worst = comparedWithPeer(g, peer);
                std::printf("[ spread ] %-32s dpr %.2f: worst %.2f px\n", name.c_str(),
                            g->devicePixelRatioF(), worst);
            }
}

// Nothing of an item overlaps: indicator, icon and caption text lie apart, and the rows and
// columns too, in every style and at every font size.
TEST(NativeGeometry, NoPartOfAnItemOverlapsAnother) {
    for (const char* styleName : {"Fusion", "Windows"})
        for (int points : {7, 20}) {
            SCOPED_TRACE(std::string(styleName) + " " + std::to_string(points));
            const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
            QWidget window;
            auto* g = new QuorvelWidget(&window);
            g->setStyle(style.get());
            QFont f = g->font();
            f.setPointSize(points);
            g->setFont(f);
            g->setCaption("Title");
            makeGrid(g, 2, 2, "Alpha;Beta;Gamma;Delta;");
            g->setItemIcon(1, QIcon(QPixmap(16, 16)));
            g->resize(g->sizeHint());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            expectItemsApart(g, 4);
            // The caption's box holds the icon and the whole text beside it.
            const QFontMetrics fm(g->font());
            const int icon = g->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, g);
            EXPECT_GE(g->captionRect(1).width(), icon + 4 + fm.horizontalAdvance("Gamma"));
            EXPECT_GE(g->captionRect(1).height(), std::max(icon, fm.height()));
        }
}

TEST(NativeGeometry, SizeHintsFollowTheFontTheStyleAndTheCaptions) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* g = new QuorvelWidget;
    layout->addWidget(g);
    layout->addStretch();
    makeGrid(g, 2, 2, "a;b;c;d;");
    g->setControlProperty("ColWidth", 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto settled = [&] {
        QCoreApplication::processEvents();
        return g->size();
    };
    const QSize small = settled();
    EXPECT_EQ(small.height(), g->sizeHint().height());

    // A larger font: taller rows, wider cells, a taller title band.
    QFont f = g->font();
    f.setPointSize(f.pointSize() * 2);
    g->setFont(f);
    const QSize large = settled();
    EXPECT_GT(large.height(), small.height());
    EXPECT_EQ(large.height(), g->sizeHint().height());

    // A longer caption: a wider hint, and the layout gives it.
    g->setFont(QFont());
    settled();
    const int before = g->sizeHint().width();
    g->setCaptions({"a", "a caption much longer than the others", "c", "d"});
    settled();
    EXPECT_GT(g->sizeHint().width(), before + 100);
    // The least size still shows every item, its caption elided; the layout keeps to it.
    EXPECT_LT(g->minimumSizeHint().width(), g->sizeHint().width());
    EXPECT_GE(g->width(), g->minimumSizeHint().width());
    EXPECT_EQ(g->minimumSizeHint().height(), g->sizeHint().height());

    // Another style: its measures.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    g->setStyle(fusion.get());
    const QSize inFusion = g->sizeHint();
    g->setStyle(windows.get());
    EXPECT_NE(g->sizeHint(), inFusion);
}

// The cells are as wide as the widest caption needs, whichever item holds it and whatever its
// script: in one column, as wide as the peer's column of radio buttons with the same captions.
TEST(NativeGeometry, TheCellsFitTheWidestCaption) {
    auto many = [](int n, int at, const QString& widest) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << (i == at ? widest : QStringLiteral("x%1").arg(i));
        return list;
    };
    // Captions as wide as each other (digits share one width) but one a full stop wider: more
    // near the widest than are ever measured exactly.
    QStringList close;
    for (int i = 0; i < 100; ++i)
        close << QStringLiteral("Wide caption %1").arg(i, 2, 10, QLatin1Char('0'));
    close[83] += QLatin1Char('.');
    struct Case {
        const char* name;
        QStringList captions;
    } cases[] = {
        {"plain text", {"a", "bb", "MMMMMMMMMMMM", "c"}},
        {"accented letters",
         {"a", QString::fromUtf8("\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9"),
          "MM", "c"}},
        {"mixed scripts in 100 items",
         many(100, 57,
              QString::fromUtf8(
                  "\u00dcn\u00efc\u00f6d\u00e9 \u05e9\u05dc\u05d5\u05dd wide caption"))},
        {"the widest last", many(100, 99, QStringLiteral("the widest caption of all"))},
        {"many close ones", close},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuorvelWidget g;
        g.setCaption("Title");
        g.setCols(1);
        g.setRows(static_cast<int>(c.captions.size()));
        g.setControlProperty("ColWidth", 300);
        g.setControlProperty("RowHeight", 200);
        g.setCaptions(c.captions);
        QGroupBox peer("Title");
        auto* column = new QGridLayout(&peer);
        for (int i = 0; i < c.captions.size(); ++i)
            column->addWidget(new QRadioButton(c.captions[i]), i, 0);
        EXPECT_NEAR(g.sizeHint().width(), peer.sizeHint().width(), 1);
    }
}

TEST(NativeGeometry, AWidgetShownUnsizedTakesItsSizeHint) {
    // Small enough for any screen the suite runs on (a window shown unsized takes no more
    // than two thirds of its screen).
    QuorvelWidget top;
    top.setCaptions({"One", "Two", "Three", "Four"});
    top.setRows(2);
    top.setCols(2);
    top.setControlProperty("ColWidth", 300);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    EXPECT_EQ(top.size(), top.sizeHint());
    // The classic look keeps the control's own design size.
    QuorvelWidget classic;
    classic.setLook(QuorvelWidget::Look::Classic);
    classic.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&classic));
    EXPECT_EQ(classic.control().userControl().Width(), kDesignWidth);
}

// In a scroll area, resizable or not, a large grid keeps all its rows: the scroll range is its
// whole height past the viewport, and the last row can be scrolled to.
TEST(NativeGeometry, ScrollAreasScrollTheWholeGrid) {
    for (int items : {4, 1000, 10000})
        for (bool resizable : {false, true}) {
            SCOPED_TRACE(std::to_string(items) + (resizable ? " resizable" : " fixed"));
            QScrollArea area;
            area.resize(320, 200);
            area.setWidgetResizable(resizable);
            auto* g = new QuorvelWidget;
            const int cols = items < 8 ? 2 : 8;
            g->setCols(cols);
            g->setRows(items / cols);
            area.setWidget(g);
            area.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
            QCoreApplication::processEvents();
            // A resizable area gives a small grid the viewport's height, no less.
            if (resizable)
                EXPECT_EQ(g->height(), std::max(g->sizeHint().height(), area.viewport()->height()));
            else
                EXPECT_EQ(g->height(), g->sizeHint().height());
            const int range = area.verticalScrollBar()->maximum();
            EXPECT_EQ(range, std::max(0, g->height() - area.viewport()->height()));
            const QRectF last = g->glyphRect(items - 1);
            EXPECT_LT(last.bottom(), g->height());
            if (items > 4) {
                EXPECT_GT(range, 0);
                area.verticalScrollBar()->setValue(range);
                QCoreApplication::processEvents();
                const QPoint seen = g->mapTo(area.viewport(), last.center().toPoint());
                EXPECT_GE(seen.y(), 0);
                EXPECT_LT(seen.y(), area.viewport()->height());
            }
        }
}

} // namespace
} // namespace quorvel::qttest
