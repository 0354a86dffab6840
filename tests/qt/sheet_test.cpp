// Style sheets: the widget's own rule is its frame's, as a group box's; `::title` its title's;
// `::item` and `::indicator` the items' (with the item's own states). Checked beside the peer,
// a group box of radio buttons under the same sheet (each rule written for both), in the same
// process; the suite runs again at other scale factors.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "qt/widget_sheet.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// The group's captions and the peer's button texts alike, so both measure the same strings. Items
// are indexed from 0 in calls such as captionRect(), while setValue() counts from 1: setValue(1)
// chooses item 0.
const QStringList kCaptions{"Item 1", "Item 2", "Item 3", "Item 4"};

// Works on text alone, with no widget. The `::item` part is rewritten as a child widget selector,
// `> QWidget#qt_quorvel_item`, so that the item's states and its `::indicator` become those of the
// child. The comparison is exact: one space before the brace, the body unchanged, a newline after
// each rule.
TEST(SheetItemRules, TakeTheItemPartsOfTheRulesThatMaySelectTheWidget) {
    struct Case {
        const char* name;
        const char* sheet;
        const char* rules;
    };
    // Where a selector names no type, `*` stands in for it. Braces, commas and colons inside
    // strings do not split a rule, comments are skipped, and a sheet that ends inside a rule gets
    // its closing brace: `{ a: b` gives `{ a: b}`.
    const Case cases[] = {
        {"item", "QuorvelWidget::item { padding: 2px }",
         "QuorvelWidget > QWidget#qt_quorvel_item { padding: 2px }\n"},
        {"states kept", "QuorvelWidget::item:checked:!hover{a:b}",
         "QuorvelWidget > QWidget#qt_quorvel_item:checked:!hover {a:b}\n"},
        {"indicator by name", "#g::indicator { width: 9px }",
         "#g > QWidget#qt_quorvel_item::indicator { width: 9px }\n"},
        {"no type", "::item { a: b }", "* > QWidget#qt_quorvel_item { a: b }\n"},
        {"other widgets' parts and rules", "QRadioButton::indicator { a: b } QGroupBox { c: d }",
         ""},
        {"the widget's own rule and title", "QuorvelWidget { a: b } QuorvelWidget::title { c: d }",
         ""},
        {"one selector of a list", "QRadioButton, QuorvelWidget::item:hover { a: b }",
         "QuorvelWidget > QWidget#qt_quorvel_item:hover { a: b }\n"},
        {"a base class", "QWidget::item { a: b }", "QWidget > QWidget#qt_quorvel_item { a: b }\n"},
        {"ancestors and attributes", "QDialog QuorvelWidget[look=\"Native\"]::item { a: b }",
         "QDialog QuorvelWidget[look=\"Native\"] > QWidget#qt_quorvel_item { a: b }\n"},
        {"commas and colons in a string", "QuorvelWidget[x=\"a, b::item\"]::item { c: d }",
         "QuorvelWidget[x=\"a, b::item\"] > QWidget#qt_quorvel_item { c: d }\n"},
        {"a brace in a string", "QuorvelWidget::item { qproperty-x: \"}\" } QGroupBox { }",
         "QuorvelWidget > QWidget#qt_quorvel_item { qproperty-x: \"}\" }\n"},
        {"comments", "/* QuorvelWidget::item { a: b } */ QuorvelWidget::item /* c */ { d: e }",
         "QuorvelWidget > QWidget#qt_quorvel_item { d: e }\n"},
        {"a longer name", "QuorvelWidget::items { a: b }", ""},
        {"unclosed", "QuorvelWidget::item { a: b",
         "QuorvelWidget > QWidget#qt_quorvel_item { a: b}\n"},
        {"unclosed string", "QuorvelWidget::item { a: \"b /*",
         "QuorvelWidget > QWidget#qt_quorvel_item { a: \"b /*}\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qt::itemSheetRules(QString::fromUtf8(c.sheet)).toStdString(), c.rules);
    }
}

// The function sees only the sheet's text and the own flag, not the widget's name or its
// ancestors. So it answers "may": `#group` and `QDialog QWidget` both count as reaching the group,
// while a rule for its items or for another type does not.
TEST(SheetItemRules, TellWhetherARuleMayReachTheGroupItself) {
    struct Case {
        const char* sheet;
        bool own; // the widget's own sheet
        bool reaches;
    };
    // The pair with `background: red` shows what the flag is for: declarations without a selector
    // apply when they stand in the widget's own sheet, and reach nothing when they come from
    // elsewhere. A blank own sheet declares nothing.
    const Case cases[] = {
        {"QLineEdit { color: red }", false, false},
        {"QGroupBox, QRadioButton { spacing: 3px }", false, false},
        {"QuorvelWidget::item { padding: 2px } QuorvelWidget::indicator { width: 9px }", false,
         false},
        {"QuorvelWidget { border: 1px solid }", false, true},
        {"QuorvelWidget::title { color: red }", false, true},
        {"QLabel, QuorvelWidget:disabled { color: gray }", false, true},
        {"QDialog QWidget { color: gray }", false, true},
        {"* { font-size: 12pt }", false, true},
        {"#group { color: red }", false, true},
        {"QuorvelWidget::items { a: b }", false, false},
        {"/* QuorvelWidget { a: b } */ QLabel { c: d }", false, false},
        {"QLabel[text=\"QuorvelWidget {\"] { a: b }", false, false},
        {"background: red", true, true},
        {"background: red", false, false},
        {"  ", true, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.own ? " (own)" : ""));
        EXPECT_EQ(qt::sheetMayStyleTheGroup(QString::fromUtf8(c.sheet), c.own), c.reaches);
    }
}

// Two separate answers. `border` is set by a declaration that gives a border its style or image,
// so width, colour and radius alone leave it false. `box` is set by padding or margin. Rules for
// the title or the items count for neither.
TEST(SheetItemRules, TellWhatTheGroupsOwnRulesDeclareForItsFrame) {
    const struct {
        const char* sheet;
        // `BORDER: none` pins two things: property names are matched without regard to case, and a
        // border declared as none is still declared, so the frame is no longer left to the style.
        // The qproperty string shows that text inside quotes is not read as a declaration.
        bool own, border, box;
    } cases[] = {
        {"QuorvelWidget { color: red; background: yellow }", false, false, false},
        {"QuorvelWidget { padding: 4px }", false, false, true},
        {"QuorvelWidget:hover { margin-top: 1em }", false, false, true},
        {"QuorvelWidget { border: 1px solid red }", false, true, false},
        {"QuorvelWidget { border-left-style: dotted; padding-left: 2px }", false, true, true},
        {"QuorvelWidget { border-image: url(x.png) 4 }", false, true, false},
        {"QuorvelWidget { border-width: 2px; border-color: red; border-radius: 3px }", false, false,
         false},
        {"QuorvelWidget::title { border: 1px solid; padding: 2px }", false, false, false},
        {"QuorvelWidget::item { border: 1px solid; padding: 2px }", false, false, false},
        {"QLineEdit { border: 1px solid; padding: 2px }", false, false, false},
        {"QLabel, QWidget { BORDER: none }", false, true, false},
        {"/* QuorvelWidget { padding: 1px } */", false, false, false},
        {"QuorvelWidget { qproperty-x: \"padding: 1px;\" }", false, false, false},
        {"padding: 3px; border-style: solid", true, true, true},
        {"padding: 3px", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const qt::GroupBoxRules r = qt::sheetGroupBoxRules(QString::fromUtf8(c.sheet), c.own);
        EXPECT_EQ(r.border, c.border);
        EXPECT_EQ(r.box, c.box);
    }
}

// Sheets that shape every part, each rule written for the peer's part too.
struct Sheet {
    const char* name;
    const char* text;
};
// A rule added here needs its twin for the peer's part, or the comparison measures two different
// sheets. The entry "all" is also looked up by name in NoPartOfAnItemOverlapsAnother, which
// repeats its 15pt.
const Sheet kSheets[] = {
    {"frame", "QGroupBox, QuorvelWidget { border: 3px solid rgb(40,90,170); border-radius: 5px;"
              " padding: 7px; margin-top: 22px; background: rgb(235,240,250) }"
              "QGroupBox::title, QuorvelWidget::title { subcontrol-origin: margin; left: 10px;"
              " padding: 0 3px }"},
    {"items",
     "QRadioButton, QuorvelWidget::item { padding: 4px 9px; border: 2px solid rgb(120,120,200);"
     " spacing: 11px }"},
    {"indicator", "QRadioButton::indicator, QuorvelWidget::indicator { width: 20px; height: 12px;"
                  " border: 2px solid black; margin: 3px }"},
    {"all",
     "QGroupBox, QuorvelWidget { border: 1px solid gray; padding: 12px 5px; margin-top: 1.5em }"
     "QGroupBox::title, QuorvelWidget::title { subcontrol-origin: margin; left: 6px }"
     "QRadioButton, QuorvelWidget::item { padding: 3px; spacing: 2px; font-size: 15pt }"
     "QRadioButton::indicator, QuorvelWidget::indicator { width: 16px; height: 16px }"},
    {"padding", "QGroupBox, QuorvelWidget { padding: 4px }"},
};

// Two styles, five sheets and two directions give 20 windows, each built afresh so that no size or
// polish is carried from one to the next.
TEST(SheetGeometry, MatchesTheGroupBoxUnderTheSameSheet) {
    for (const char* styleName : {"Fusion", "Windows"})
        for (const Sheet& sheet : kSheets)
            for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                const std::string name = std::string(styleName) + " " + sheet.name +
                                         (direction == Qt::RightToLeft ? " rtl" : " ltr");
                SCOPED_TRACE(name);
                // QWidget::setStyle() does not take ownership. Declared before the window, the
                // style is destroyed after it and so outlives the widgets that draw with it.
                const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
                QWidget window;
                window.setStyle(style.get());
                window.setLayoutDirection(direction);
                window.setStyleSheet(QString::fromUtf8(sheet.text));
                QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
                GroupPeer peer("Title", kCaptions, &window);
                // Both are given their own size hints, without a layout, so each is compared at
                // the size it asks for. A difference in the hints would otherwise be hidden by a
                // common size.
                g->resize(g->sizeHint());
                peer.box.resize(peer.box.sizeHint());
                // Ten pixels below the group, so that neither covers the other.
                peer.box.move(0, g->height() + 10);
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                const double worst = comparedWithPeer(g, peer);
                const qreal dpr = g->devicePixelRatioF();
                const QSize hint = g->sizeHint(), peerHint = peer.box.sizeHint();
                // For reading only: the printed hints and the worst distance fail nothing by
                // themselves. They show how near the two are at the current scale factor.
                std::printf("[ sheet ] %-28s dpr %.2f: hint %dx%d, peer %dx%d, worst %.2f px\n",
                            name.c_str(), dpr, hint.width(), hint.height(), peerHint.width(),
                            peerHint.height(), worst);
            }
}

// A title wider than the items widens the group to a group box's least width under the same
// sheet: the style's, a border of the sheet's own, or padding over the style's border.
TEST(SheetGeometry, ALongTitleWidensTheGroupAsAGroupBox) {
    // It has to be wider than the peer's row of buttons under each sheet and style below. If it is
    // shortened too far, the ASSERT_GT stops the test instead of letting it pass without testing
    // the title.
    const QString title = QStringLiteral("A title for the group, a good deal wider than its items");
    for (const char* styleName : {"Fusion", "Windows"})
        for (const char* sheet :
             {"QLineEdit { color: red }", "QGroupBox, QuorvelWidget { color: red }",
              "QGroupBox, QuorvelWidget { border: 1px solid; margin-top: 20px }",
              "QGroupBox, QuorvelWidget { padding: 4px }"}) {
            SCOPED_TRACE(std::string(styleName) + " " + sheet);
            const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
            QWidget window;
            window.setStyle(style.get());
            window.setStyleSheet(QString::fromUtf8(sheet));
            QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
            g->setCaption(title);
            GroupPeer peer(title, kCaptions, &window);
            // The peer's own hint is its layout's; its least width holds the title.
            ASSERT_GT(peer.box.minimumSizeHint().width(), peer.box.sizeHint().width());
            // A QGroupBox keeps its title's width in minimumSizeHint() and leaves it out of
            // sizeHint(). The group has to put both into its one hint, hence the two different
            // calls here.
            EXPECT_EQ(g->sizeHint().width(), peer.box.minimumSizeHint().width());
        }
}

// Under every sheet, in both looks: the indicator, the icon and the caption of an item lie
// apart, inside the frame, and apart from every other item's.
TEST(SheetGeometry, NoPartOfAnItemOverlapsAnother) {
    // There is no peer here, since the Classic look has no group box to match. The checks are of
    // the widget's own rectangles against each other.
    for (const Sheet& sheet : kSheets)
        for (auto look : {QuorvelWidget::Look::Native, QuorvelWidget::Look::Classic}) {
            SCOPED_TRACE(std::string(sheet.name) +
                         (look == QuorvelWidget::Look::Native ? " native" : " classic"));
            QWidget window;
            window.setStyleSheet(QString::fromUtf8(sheet.text));
            auto* g = new QuorvelWidget(&window);
            g->setLook(look);
            g->setCaption("Title");
            makeGrid(g, 2, 2, "Alpha;Beta;Gamma;Delta;");
            // The icon makes item 1 the fullest one, with indicator, icon and text side by side.
            g->setItemIcon(1, QIcon(QPixmap(16, 16)));
            g->resize(g->sizeHint());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            expectItemsApart(g, 4);
            // The measure of the caption's box below holds for the Native look only. Classic is
            // done once its parts are known to lie apart.
            if (look != QuorvelWidget::Look::Native) continue;
            // The caption's box holds the icon, its gap and the whole text in the items' font.
            QFont font = g->font();
            // The sheet sets this size on `::item`, so it is the items' font and not the one
            // g->font() returns. It has to be put in by hand and must stay equal to the size in
            // kSheets.
            if (std::string(sheet.name) == "all") font.setPointSize(15);
            const QFontMetrics fm(font);
            const int icon = g->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, g);
            EXPECT_GE(g->captionRect(1).width(), icon + 4 + fm.horizontalAdvance("Gamma"));
            EXPECT_GE(g->captionRect(1).height(), std::max(icon, fm.height()));
        }
}

// How many runs of `colour` a line of pixels crosses.
int runs(const QImage& img, QPoint from, QPoint step, QRgb colour) {
    int n = 0;
    bool in = false;
    for (QPoint p = from; img.rect().contains(p); p += step) {
        const bool now = img.pixel(p) == colour;
        if (now && !in) ++n;
        in = now;
    }
    return n;
}

TEST(SheetPaint, OneFrameWithTheSheetsBorderAndBackground) {
    // Both colours are strong and unlike anything else drawn in the widgets, since they are
    // searched for by exact value.
    const QRgb border = qRgb(200, 0, 0), back = qRgb(0, 0, 200);
    QWidget window;
    window.setStyleSheet("QGroupBox, QuorvelWidget { border: 3px solid rgb(200,0,0);"
                         " background: rgb(0,0,200); margin-top: 20px; padding: 4px }");
    QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
    // Without titles, the column down the middle meets no title text at the top of the frame.
    g->setCaption("");
    GroupPeer peer("Title", kCaptions, &window);
    peer.box.setTitle("");
    g->resize(g->sizeHint());
    peer.box.resize(peer.box.sizeHint());
    peer.box.move(0, g->height() + 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The peer goes through the same checks, which shows that the expected counts are those of a
    // real group box under this sheet and not just the group's own.
    for (QWidget* w : {static_cast<QWidget*>(g), static_cast<QWidget*>(&peer.box)}) {
        SCOPED_TRACE(w == g ? "group" : "peer");
        // The grab is in device pixels. Format_RGB32 gives each pixel full alpha, as qRgb() does,
        // so that the two can be compared with ==.
        const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Five logical pixels up from the bottom falls in the padding: the border takes the lowest
        // 3 and the padding the next 4. In an image 100 rows high at ratio 1, rows 97 to 99 are
        // border, 93 to 96 padding, and y is 95.
        const int x = img.width() / 2, y = img.height() - qRound(5 * w->devicePixelRatioF());
        // Across the bottom band and down the middle: one border on each side, the
        // background between them.
        EXPECT_EQ(runs(img, QPoint(0, y), QPoint(1, 0), border), 2);
        // A second frame in the same colour, inside the first, would raise the count above 2.
        EXPECT_EQ(runs(img, QPoint(x, 0), QPoint(0, 1), border), 2);
        EXPECT_EQ(img.pixel(x, y), back);
    }
    // The frame's top edge lies where the peer's does.
    const QImage mine = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage theirs = peer.box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Gives -1 when the column holds no border pixel. Two images without a border would then
    // agree, but the counts above have already failed in that case.
    auto firstBorderRow = [&](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(img.width() / 2, y) == border) return y;
        return -1;
    };
    EXPECT_EQ(firstBorderRow(mine), firstBorderRow(theirs));
}

// A sheet with no rule for the group leaves its frame to the style, as it leaves a group
// box's: titled or not, the frame's edges lie where the peer's do under the same sheet (Fusion
// places an untitled group box's frame higher). So does a frame under a rule for the group
// that sets no border, with or without padding.
TEST(SheetPaint, AFrameWithoutARuleIsTheStylesOwn) {
    const struct {
        const char* text;
        bool groupRule; // a rule for the group, with no border: the style's frame
    } sheets[] = {
        {"QLineEdit { color: red }", false},
        {"QRadioButton, QuorvelWidget::item { spacing: 11px }", false},
        {"QRadioButton::indicator, QuorvelWidget::indicator { width: 16px; height: 16px }", false},
        {"QGroupBox, QuorvelWidget { color: rgb(200,0,0) }", true},
        {"QGroupBox, QuorvelWidget { background: rgb(200,220,240) }", true},
        {"QGroupBox, QuorvelWidget { padding: 4px; background: rgb(200,220,240) }", true},
    };
    // Two styles, six sheets, with and without a title, in both directions: 48 windows.
    for (const char* styleName : {"Fusion", "Windows"})
        for (const auto& [sheet, groupRule] : sheets)
            for (bool titled : {false, true})
                for (auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    SCOPED_TRACE(std::string(styleName) + " " + sheet +
                                 (titled ? " titled" : " untitled") +
                                 (direction == Qt::RightToLeft ? " rtl" : " ltr"));
                    const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
                    QWidget window;
                    window.setStyle(style.get());
                    window.setLayoutDirection(direction);
                    window.setStyleSheet(QString::fromUtf8(sheet));
                    QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
                    // Qt does not hand a widget's style on to its children as a rule, so the
                    // group, the peer's box and each of its buttons are given the same one
                    // directly. Their edges can be compared only if the same style draws them.
                    g->setStyle(style.get());
                    GroupPeer peer("Title", kCaptions, &window);
                    peer.box.setStyle(style.get());
                    for (QRadioButton* b : peer.buttons)
                        b->setStyle(style.get());
                    // Done before the hints are taken, since the title has a part in the size and
                    // in the place of the frame.
                    if (!titled) {
                        g->setCaption("");
                        peer.box.setTitle("");
                    }
                    g->resize(g->sizeHint());
                    peer.box.resize(peer.box.sizeHint());
                    peer.box.move(0, g->height() + 10);
                    window.show();
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                    comparedWithPeer(g, peer);
                    const QImage mine = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    const QImage theirs =
                        peer.box.grab().toImage().convertToFormat(QImage::Format_RGB32);
                    // With unequal sizes the half-way points and the far edges would not
                    // correspond. ADD_FAILURE with continue records the failure and goes on to the
                    // next combination, where an ASSERT would leave the whole test.
                    if (mine.size() != theirs.size()) {
                        ADD_FAILURE() << "sizes differ";
                        continue;
                    }
                    // Each edge of the frame: the first pixel from the widget's edge, half way
                    // along it, that stands out of the widget's edge pixel.
                    auto edge = [](const QImage& img, QPoint from, QPoint step) {
                        const QRgb outside = img.pixel(from);
                        int n = 0;
                        for (QPoint p = from; img.rect().contains(p); p += step, ++n) {
                            const QRgb c = img.pixel(p);
                            if (std::max({std::abs(qRed(c) - qRed(outside)),
                                          std::abs(qGreen(c) - qGreen(outside)),
                                          std::abs(qBlue(c) - qBlue(outside))}) > 8)
                                return n;
                        }
                        return -1;
                    };
                    const int w = mine.width(), h = mine.height();
                    // Each walk starts in the middle of a side and steps inwards, so a distance
                    // has the same meaning on all four sides.
                    const struct {
                        const char* name;
                        QPoint from, step;
                    } edges[] = {{"top", {w / 2, 0}, {0, 1}},
                                 {"bottom", {w / 2, h - 1}, {0, -1}},
                                 {"left", {0, h / 2}, {1, 0}},
                                 {"right", {w - 1, h / 2}, {-1, 0}}};
                    for (const auto& e : edges) {
                        const int at = edge(mine, e.from, e.step);
                        EXPECT_GE(at, 0) << e.name;
                        // One device pixel of rounding is allowed. A peer without an edge fails as
                        // well: its -1 is at least 2 away from the group's least distance of 1.
                        EXPECT_LE(std::abs(at - edge(theirs, e.from, e.step)), 1)
                            << e.name << " " << at << " vs " << edge(theirs, e.from, e.step);
                    }
                }
}

TEST(SheetPaint, TheItemRuleFollowsTheItemsOwnState) {
    // One colour for each state and a fifth for none. Each item below is in one state only, so the
    // order of the rules in the sheet does not decide the result.
    const QRgb plain = qRgb(250, 250, 250), checked = qRgb(255, 0, 0), disabled = qRgb(0, 255, 0),
               hovered = qRgb(0, 0, 255), focused = qRgb(255, 255, 0);
    struct Case {
        const char* name;
        int item;
        QRgb expected;
    };
    // Item 0 chosen, 1 disabled, 2 under the pointer, 3 carrying the focus mark.
    const Case cases[] = {{"checked", 0, checked},
                          {"disabled", 1, disabled},
                          {"hover", 2, hovered},
                          {"focus", 3, focused}};
    Window w;
    w.top.setStyleSheet("QuorvelWidget::item { padding: 4px; background: rgb(250,250,250) }"
                        "QuorvelWidget::item:checked { background: rgb(255,0,0) }"
                        "QuorvelWidget::item:disabled { background: rgb(0,255,0) }"
                        "QuorvelWidget::item:hover { background: rgb(0,0,255) }"
                        "QuorvelWidget::item:focus { background: rgb(255,255,0) }");
    QuorvelWidget* g = w.group;
    g->setCols(2);
    g->setRows(2);
    g->setCaptions(kCaptions);
    // Value 1 is item 0. The arrow keys below must move the focus mark alone: if they chose as
    // well, item 0 would lose its checked colour.
    g->setValue(1);
    g->setItemEnabled(1, false);
    g->resize(g->sizeHint());
    // The keys need the focus, and the mark shows only while the group has it.
    w.focusGroup();
    QTest::keyClick(g, Qt::Key_Down); // the mark from the chosen item to the one below
    QTest::keyClick(g, Qt::Key_Right);
    hover(g, g->captionRect(2).center().toPoint());
    // State changes only schedule a repaint. The events have to run before the picture is taken.
    QApplication::processEvents();
    const QImage img = shownOnScreen(g);
    const qreal dpr = g->devicePixelRatioF();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the item's padding, above its caption.
        const QRectF caption = g->captionRect(c.item);
        // captionRect() is in logical pixels and the image in device pixels, hence the factor. Two
        // pixels above the caption lies inside the 4px padding, clear of the text: a top of 30 at
        // ratio 1.5 gives row 42.
        const QPoint at(qRound(caption.center().x() * dpr), qRound((caption.top() - 2) * dpr));
        // Compared by name, so that a failure prints colours such as #ff0000 rather than plain
        // integers.
        EXPECT_EQ(QColor(img.pixel(at)).name(), QColor(c.expected).name());
    }
    // An item in none of the states.
    QTest::keyClick(g, Qt::Key_Left); // the mark to item 2
    // With the mark on item 2 and the pointer on item 0, item 3 is left unchecked, enabled, not
    // hovered and without the mark.
    hover(g, g->captionRect(0).center().toPoint());
    QApplication::processEvents();
    const QImage after = shownOnScreen(g);
    const QRectF caption = g->captionRect(3);
    EXPECT_EQ(
        QColor(after.pixel(qRound(caption.center().x() * dpr), qRound((caption.top() - 2) * dpr)))
            .name(),
        QColor(plain).name());
}

// A change of an item's state repaints its whole box, the sheet's padding and border too:
// what the screen shows after each change is what a whole paint gives.
TEST(SheetPaint, AStateChangeRepaintsTheItemsWholeBox) {
    Window w;
    // The wide padding puts the border far from the caption and the indicator, and hover changes
    // the border's colour too. A repaint of the caption's rectangle alone would leave the old
    // colours around it.
    w.top.setStyleSheet("QuorvelWidget::item { padding: 14px; margin: 3px;"
                        " border: 2px solid rgb(0,0,0); background: rgb(250,250,250) }"
                        "QuorvelWidget::item:checked { background: rgb(255,0,0) }"
                        "QuorvelWidget::item:hover { background: rgb(0,0,255);"
                        " border-color: rgb(0,255,0) }");
    QuorvelWidget* g = w.group;
    g->setCols(2);
    g->setRows(2);
    g->setCaptions(kCaptions);
    g->setValue(1);
    g->resize(g->sizeHint());
    QApplication::processEvents();
    // The events deliver the pending partial repaint first. grab() then paints the whole widget
    // anew, so any pixel the partial repaint left out makes the two images differ.
    auto same = [&](const char* after) {
        QApplication::processEvents();
        EXPECT_TRUE(shownOnScreen(g) == g->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << after;
    };
    // The starting point: the two ways of taking the picture must agree before any change, or the
    // later comparisons would say nothing about repainting.
    same("shown");
    hover(g, g->captionRect(2).center().toPoint());
    same("hover 2");
    // Two items change at once here: item 2 must lose the hover colours and item 3 gain them.
    hover(g, g->captionRect(3).center().toPoint());
    same("hover 3");
    // Value 4 is item 3, which is under the pointer and keeps the hover background, since that
    // rule comes last. The visible change is at item 0, which goes back from red to the plain
    // colour.
    g->setValue(4);
    same("value 4");
    w.focusGroup();
    QTest::keyClick(g, Qt::Key_Up);
    same("focus mark moved");
}

TEST(SheetGeometry, TheSheetsFontIsTheControlsFont) {
    QWidget window;
    QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize before = g->sizeHint();
    window.setStyleSheet("QuorvelWidget { font-size: 20pt }");
    QApplication::processEvents();
    EXPECT_EQ(g->font().pointSize(), 20);
    // The control's own property must give the same font as QWidget::font(), whichever way the
    // font was set.
    EXPECT_EQ(g->controlProperty("Font").value<QFont>().pointSize(), 20);
    QFont big = window.font();
    big.setPointSize(20);
    const QFontMetrics fm(big);
    EXPECT_GE(g->captionRect(0).height(), fm.height());
    // Two columns, each wider by at least the growth of its caption: if "Item 1" goes from 35 to
    // 75 pixels, the hint must grow by 80 or more. It is a lower bound, as other parts may grow
    // with the font.
    EXPECT_GE(g->sizeHint().width(),
              before.width() + 2 * (fm.horizontalAdvance("Item 1") -
                                    QFontMetrics(window.font()).horizontalAdvance("Item 1")));
    EXPECT_GT(g->sizeHint().height(), before.height());
    // Gone with the sheet.
    window.setStyleSheet("");
    QApplication::processEvents();
    EXPECT_EQ(g->font().pointSize(), window.font().pointSize());
    // Exact equality: no measurement made under the 20pt sheet may be left behind.
    EXPECT_EQ(g->sizeHint(), before);
}

// A sheet changed on the widget, an ancestor or the application is measured again.
TEST(SheetGeometry, AChangedSheetIsMeasuredAgain) {
    // `set` puts a sheet on one of the three levels and takes all it may need as arguments, so the
    // same steps run for each.
    struct Case {
        const char* name;
        std::function<void(QWidget& window, QuorvelWidget* g, const QString& sheet)> set;
    };
    const Case cases[] = {
        {"widget", [](QWidget&, QuorvelWidget* g, const QString& s) { g->setStyleSheet(s); }},
        {"window",
         [](QWidget& window, QuorvelWidget*, const QString& s) { window.setStyleSheet(s); }},
        {"application", [](QWidget&, QuorvelWidget*, const QString& s) { qApp->setStyleSheet(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QuorvelWidget* g = peerLikeGroup(kCaptions, &window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // An explicit padding of 0 is the base, not the absence of a sheet, so that the two
        // measurements differ by the padding alone.
        c.set(window, g, "QuorvelWidget::item { padding: 0px }");
        QApplication::processEvents();
        const QSize small = g->sizeHint();
        g->resize(small);
        // Item 3 is in the last row and column, so its indicator is moved by the cells before it
        // as well as by its own padding.
        const QRectF glyph = g->glyphRect(3);
        c.set(window, g, "QuorvelWidget::item { padding: 10px }");
        QApplication::processEvents();
        // 20 px more in each of two cells across and down.
        EXPECT_EQ(g->sizeHint(), small + QSize(40, 40));
        g->resize(g->sizeHint());
        // Edges lie on device pixels.
        const double px = 1 / g->devicePixelRatioF() + 1e-9;
        // The shift of 30 is 20 for the whole cell before it and 10 for the item's own padding on
        // that side. The tolerance is one device pixel, 0.8 logical pixels at ratio 1.25, with a
        // little over for floating-point error.
        EXPECT_NEAR(g->glyphRect(3).left(), glyph.left() + 30, px);
        EXPECT_NEAR(g->glyphRect(3).top(), glyph.top() + 30, px);
        // Needed most for the application's sheet, which belongs to the process and would
        // otherwise stay in force for the tests that follow.
        c.set(window, g, "");
        QApplication::processEvents();
    }
}

// Every property a designer shows can be set by a sheet's qproperty-*.
TEST(SheetProperties, EveryDesignablePropertyTakesItsQproperty) {
    struct Case {
        const char* property;
        const char* value;
        QVariant expected;
    };
    // `value` is written as in a sheet. Strings are in quotes, as the semicolons in "a;b;c;" would
    // otherwise end the declaration. Enumerators are given by bare name and must be known to the
    // meta-object to be converted.
    const Case cases[] = {
        {"look", "Classic", QVariant::fromValue(QuorvelWidget::Look::Classic)},
        {"arrowsChoose", "true", true},
        {"cols", "3", 3},
        {"rows", "2", 2},
        {"colWidth", "90", 90},
        {"rowHeight", "30", 30},
        {"captionNames", "\"a;b;c;\"", QString("a;b;c;")},
        {"value", "2", 2},
        {"caption", "\"Hello\"", QString("Hello")},
        {"autoAlign", "true", true},
        {"foreColor", "rgb(255, 0, 0)", QColor(255, 0, 0)},
        {"backColor", "#00ff00", QColor(0, 255, 0)},
        {"borderStyle", "NoBorder", QVariant::fromValue(QuorvelWidget::BorderStyle::NoBorder)},
        {"appearance", "Flat", QVariant::fromValue(QuorvelWidget::Appearance::Flat)},
        {"xDistance", "5", 5},
        {"yDistance", "6", 6},
        {"leftTitle", "7", 7},
        {"clearValueKey", "Key_F5", QVariant::fromValue(Qt::Key_F5)},
        {"clearValue", "true", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        QWidget window;
        auto* g = new QuorvelWidget(&window);
        // Set up before the sheet is applied, so that the sheet's value comes last and replaces
        // what the grid has set.
        makeGrid(g, 2, 2, "a;b;c;d;");
        window.setStyleSheet(
            QString("QuorvelWidget { qproperty-%1: %2 }").arg(c.property, c.value));
        // Qt applies qproperty-* when the style polishes the widget, so it has to be shown before
        // the property is read.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QVariant got = g->property(c.property);
        // Both sides are brought to int, so that the numbers are compared and not the enum types
        // the variants carry.
        if (got.metaType().flags() & QMetaType::IsEnumeration)
            got.convert(QMetaType::fromType<int>());
        QVariant want = c.expected;
        if (want.metaType().flags() & QMetaType::IsEnumeration)
            want.convert(QMetaType::fromType<int>());
        EXPECT_EQ(got, want) << got.toString().toStdString();
    }
    // The font by its own property.
    QWidget window;
    auto* g = new QuorvelWidget(&window);
    window.setStyleSheet("QuorvelWidget { qproperty-font: \"Serif\" }");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // QFont::family() returns the family that was asked for, not the one found, so this holds on a
    // machine without a font of that name.
    EXPECT_EQ(g->font().family(), QFont("Serif").family());
}

} // namespace
} // namespace quorvel::qttest
