// Test support: a shown, active window holding the widget, and a log of its event signals.
#pragma once

#include <QApplication>
#include <QBackingStore>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/quorvel.h"
#include "qt/quorvel_widget.h"

namespace quorvel::qttest {

// A window with the group at its top-left corner and a line edit that can take the focus.
// The group has the native look unless asked for the classic one, whose items lie in the
// cells the control's properties give them, in twips.
struct Window {
    QWidget top;
    QuorvelWidget* group;
    QLineEdit* other;

    explicit Window(host::Site* delegate = nullptr,
                    QuorvelWidget::Look look = QuorvelWidget::Look::Native) {
        top.resize(480, 320);
        group = new QuorvelWidget(delegate, &top);
        group->setLook(look);
        group->move(0, 0);
        other = new QLineEdit(&top);
        other->move(0, 280);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        top.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
        other->setFocus(Qt::OtherFocusReason);
    }
    void focusGroup() {
        group->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(group->hasFocus());
    }
    void focusOther() {
        other->setFocus(Qt::OtherFocusReason);
        EXPECT_FALSE(group->hasFocus());
    }
};

// What the window holds of `w`, one of its widgets: its device pixels in the window's backing
// store, which the screen shows. (The offscreen platform's grab of a window from the screen is
// cut to the window's size in logical pixels: too narrow at higher scale factors.)
inline QImage shownOnScreen(QWidget* w) {
    QWidget* top = w->window();
    QPaintDevice* device = top->backingStore()->paintDevice();
    EXPECT_EQ(device->devType(), QInternal::Image);
    if (device->devType() != QInternal::Image) return {};
    const auto* stored = static_cast<const QImage*>(device);
    const qreal dpr = w->devicePixelRatioF();
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    const QRect pixels(QPoint(qRound(at.x() * dpr), qRound(at.y() * dpr)),
                       QSize(qRound(w->width() * dpr), qRound(w->height() * dpr)));
    return stored->copy(pixels).convertToFormat(QImage::Format_RGB32);
}

// The mouse moved over `w` to `at` with no button held, as the window system delivers it to
// the window. (QTest::mouseMove on a widget moves the cursor instead, and the offscreen
// platform then reports a point a pixel or so away at a scale factor other than 1.)
inline void hover(QWidget* w, QPoint at) {
    QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), at));
}

// The region of every paint `w` gets while the spy lives.
struct PaintSpy : QObject {
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

// A grid of `rows` x `cols` items 1000 twips wide with the given captions.
inline void makeGrid(QuorvelWidget* g, int rows, int cols, const QString& captions) {
    g->setRows(rows);
    g->setCols(cols);
    g->setControlProperty("ColWidth", 1000);
    g->setCaptionNames(captions);
    g->captionsEdit();
}

// The items whose caption carries the focus mark.
inline std::vector<int> marked(const Quorvel& q) {
    std::vector<int> out;
    for (int i = 0; i < q.Label1().Count(); ++i)
        if (q.Label1()[i].BorderStyle() != 0) out.push_back(i);
    return out;
}

// The events as lines, with the control's own arguments as a handler sees them: "Click",
// "MouseDown 1 0 150 600", "KeyDown 39 0", ...
struct EventLog : QuorvelEventHandler {
    std::vector<std::string> lines;

    explicit EventLog(QuorvelWidget* g) {
        g->setEventHandler(this);
        QObject::connect(g, &QuorvelWidget::clicked, [this] { add("Click"); });
        QObject::connect(g, &QuorvelWidget::doubleClicked, [this] { add("DblClick"); });
    }
    static std::string num(double v) { return QString::number(v).toStdString(); }
    void add(std::string s) { lines.push_back(std::move(s)); }
    void mouse(const char* name, const QuorvelMouseEvent& e) {
        add(std::string(name) + " " + num(e.button) + " " + num(e.shift) + " " + num(e.x) + " " +
            num(e.y));
    }
    void key(const char* name, const QuorvelKeyEvent& e) {
        add(std::string(name) + " " + num(e.keyCode) + " " + num(e.shift));
    }
    void mouseDown(QuorvelMouseEvent& e) override { mouse("MouseDown", e); }
    void mouseMove(QuorvelMouseEvent& e) override { mouse("MouseMove", e); }
    void mouseUp(QuorvelMouseEvent& e) override { mouse("MouseUp", e); }
    void keyDown(QuorvelKeyEvent& e) override { key("KeyDown", e); }
    void keyUp(QuorvelKeyEvent& e) override { key("KeyUp", e); }
    void keyPress(QuorvelKeyPressEvent& e) override { add("KeyPress " + num(e.keyAscii)); }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// The native look's peer: a titled group box with a 2 x 2 grid of radio buttons (row by row)
// with the given captions, the first checked.
struct GroupPeer {
    QGroupBox box;
    QRadioButton* buttons[4];
    GroupPeer(const QString& title, const QStringList& captions, QWidget* parent = nullptr)
        : box(title, parent) {
        auto* grid = new QGridLayout(&box);
        for (int i = 0; i < 4; ++i) {
            buttons[i] = new QRadioButton(captions.value(i));
            grid->addWidget(buttons[i], i / 2, i % 2);
        }
        buttons[0]->setChecked(true);
    }
    // Where the style puts button i's indicator and label, in the box's coordinates.
    QRect part(int i, QStyle::SubElement e) const {
        QStyleOptionButton o;
        o.initFrom(buttons[i]);
        o.rect = buttons[i]->rect();
        o.text = buttons[i]->text();
        return buttons[i]->style()->subElementRect(e, &o, buttons[i]).translated(buttons[i]->pos());
    }
};

// The group the peer stands beside: titled, 2 x 2 items with the captions, the first chosen,
// its properties' cells at their floors (the style's measures decide).
inline QuorvelWidget* peerLikeGroup(const QStringList& captions, QWidget* parent) {
    auto* g = new QuorvelWidget(parent);
    g->setCaption("Title");
    g->setCols(2);
    g->setRows(2);
    g->setControlProperty("ColWidth", 300);
    g->setControlProperty("RowHeight", 200);
    g->setCaptions(captions);
    g->setValue(1);
    return g;
}

// The largest distance between two rectangles' edges, in device pixels.
inline double apart(const QRectF& a, const QRectF& b, qreal dpr) {
    return dpr * std::max({std::abs(a.left() - b.left()), std::abs(a.top() - b.top()),
                           std::abs(a.right() - b.right()), std::abs(a.bottom() - b.bottom())});
}

// Expects the size hint and every indicator and label box of `g` (2 x 2 items) within one
// device pixel of the peer's; returns the largest distance seen.
inline double comparedWithPeer(const QuorvelWidget* g, const GroupPeer& peer) {
    const qreal dpr = g->devicePixelRatioF();
    const QSize hint = g->sizeHint(), peerHint = peer.box.sizeHint();
    EXPECT_LE(std::abs(hint.width() - peerHint.width()) * dpr, 1) << "width";
    EXPECT_LE(std::abs(hint.height() - peerHint.height()) * dpr, 1) << "height";
    double worst = dpr * std::max(std::abs(hint.width() - peerHint.width()),
                                  std::abs(hint.height() - peerHint.height()));
    for (int i = 0; i < 4; ++i) {
        const double indicator =
            apart(g->glyphRect(i), peer.part(i, QStyle::SE_RadioButtonIndicator), dpr);
        const double label =
            apart(g->captionRect(i), peer.part(i, QStyle::SE_RadioButtonContents), dpr);
        EXPECT_LE(indicator, 1.0 + 1e-6) << "indicator " << i;
        EXPECT_LE(label, 1.0 + 1e-6) << "label " << i;
        worst = std::max({worst, indicator, label});
    }
    return worst;
}

// Expects each of the first `items` items' indicator and caption apart and inside the frame,
// and every item apart from every other.
inline void expectItemsApart(const QuorvelWidget* g, int items) {
    for (int i = 0; i < items; ++i) {
        EXPECT_FALSE(g->glyphRect(i).intersects(g->captionRect(i))) << i;
        EXPECT_TRUE(g->frameRect().contains(g->glyphRect(i))) << i;
        EXPECT_TRUE(g->frameRect().contains(g->captionRect(i))) << i;
        for (int k = i + 1; k < items; ++k) {
            const QRectF a = g->glyphRect(i) | g->captionRect(i);
            const QRectF b = g->glyphRect(k) | g->captionRect(k);
            EXPECT_FALSE(a.intersects(b)) << i << " and " << k;
        }
    }
}

} // namespace quorvel::qttest
