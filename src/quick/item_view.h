// What shows the control on Qt Quick: the frame, and one view per item in view. The classic
// look paints the control's scene; the style look and a delegate are QML items fed the item's
// state.
#pragma once

#include <QPalette>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QUrl>

#include "quick/item_private.h"

namespace quorvel::quick {

// One item's state, as a view shows it.
struct ItemState {
    int index = -1;
    QString text;
    QUrl icon;
    bool checked = false;
    bool enabled = true;
    bool current = false; // carries the focus mark while the control has the focus
    bool hovered = false;
    bool pressed = false;
    bool mirrored = false;
    QString toolTip;
    bool operator==(const ItemState&) const = default;
};

// The state of item `index` as the control has it now.
ItemState itemState(const QuorvelItem::Private& d, int index);

class ItemView {
public:
    virtual ~ItemView() = default;
    virtual QQuickItem* quickItem() = 0;
    // Shows the item's state; `repaint` asks a painted view to draw again though its state is
    // the same (the scene under it changed).
    virtual void show(const ItemState& state, bool repaint) = 0;
    ItemState shown;
};

// The classic look's frame: the group's background, its border and title. It is the part of
// the frame in view only, so that a frame far larger than the window costs no more than the
// window: a painted item holds an image of its own size.
class ClassicFrame final : public QQuickPaintedItem {
public:
    ClassicFrame(QuorvelItem::Private& d, QQuickItem* parent);
    // The frame is `whole` (the item's pixels); the part inside `area` is shown, from whole
    // device pixels of its corner, so that it paints as the whole frame would there.
    void place(const QRectF& whole, const QRectF& area, qreal dpr);
    void paint(QPainter* p) override;

private:
    QuorvelItem::Private& d_;
    QRectF whole_;
};

// The classic look's item: the control's glyph pictures and its caption with the focus mark,
// drawn where the control placed them.
class ClassicCell final : public QQuickPaintedItem, public ItemView {
public:
    ClassicCell(QuorvelItem::Private& d, QQuickItem* parent);
    QQuickItem* quickItem() override { return this; }
    void show(const ItemState& state, bool repaint) override;
    void paint(QPainter* p) override;

private:
    QuorvelItem::Private& d_;
};

// An item of the style look or of a delegate: a QML item fed the item's state.
class QmlView final : public ItemView {
public:
    // Owns `item`. `delegate`: a program's delegate (required properties), else the style's
    // RadioButton.
    QmlView(QuorvelItem::Private& d, QQuickItem* item, bool delegate);
    ~QmlView() override;
    QQuickItem* quickItem() override { return item_; }
    void show(const ItemState& state, bool repaint) override;

private:
    QuorvelItem::Private& d_;
    QQuickItem* item_;
    bool delegate_;
};

// A program's delegate made for item `state.index`, its required properties set from `state`;
// null when the component fails.
QQuickItem* makeDelegate(QuorvelItem::Private& d, QQmlComponent* component, const ItemState& state);

} // namespace quorvel::quick
