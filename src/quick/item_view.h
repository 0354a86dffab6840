// What shows the control on Qt Quick: the frame, and one view per item in view. The classic
// look paints the control's scene; the style look and a delegate are QML items fed the item's
// state.
#pragma once

#include <QPalette>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <vector>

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

// An item showing a picture it paints itself: one image of its size in device pixels, painted
// at the window's device pixel ratio (so text is hinted as on a widget's device of that ratio)
// and shown one to one where the item lies on the device pixel grid. It holds no copy of the
// image: the scene graph's texture is the only one. An opaque item covers its whole extent
// and is painted with no blending, as if straight onto the colour it fills itself with.
class PaintedView : public QQuickItem {
public:
    explicit PaintedView(QQuickItem* parent);
    // An opaque colour the item is filled with before it is drawn (it is then opaque); an
    // invalid or translucent one: none.
    void setFill(const QColor& colour);
    // Paints the picture again before the next frame.
    void repaint();

protected:
    // Paints the picture, in the item's pixels; runs while the scene graph syncs.
    virtual void draw(QPainter& p) = 0;
    // The item's corner in the pixels draw() paints in (the control's, as a widget paints in
    // its own).
    virtual QPointF corner() const = 0;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QColor fill_;
    bool dirty_ = true;
};

// The classic look's title: its band's background and its text, in an item of the title's
// size (the part of it in view), opaque over an opaque colour.
class ClassicTitle final : public PaintedView {
public:
    explicit ClassicTitle(QQuickItem* parent);
    struct Look {
        QString text;
        QFont font;
        QColor pen, back;
        QRectF rect;    // the title's band, in the frame's pixels
        QPointF origin; // the frame's corner in the control's pixels
        qreal pad = 0;
        bool operator==(const Look&) const = default;
    };
    // Shows `look` in the part of its band inside `area` (the frame's pixels), from whole
    // device pixels, so that it paints as it would in a painting of the whole frame.
    void place(const Look& look, const QRectF& area, qreal dpr);

protected:
    void draw(QPainter& p) override;
    QPointF corner() const override { return position() + look_.origin; }

private:
    Look look_;
};

// The classic look's frame: the group's background and its border are scene-graph rectangles,
// which hold no pixels however large the frame; only the title is painted.
class ClassicFrame final : public QQuickItem {
public:
    ClassicFrame(QuorvelItem::Private& d, QQuickItem* parent);
    // The frame is `whole` (the item's pixels); the title is painted in the part inside `area`.
    void place(const QRectF& whole, const QRectF& area, const QuorvelItem::Private::Metrics& m);
    // Where the frame is its background colour alone (inside the border, below the title),
    // in its own pixels, and that colour.
    QRectF plain() const { return plain_; }
    QColor background() const { return fills_.empty() ? QColor() : fills_.front().color; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Fill {
        QRectF rect;
        QColor color;
        bool operator==(const Fill&) const = default;
    };
    QuorvelItem::Private& d_;
    std::vector<Fill> fills_;
    QRectF plain_;
    bool fillsChanged_ = true;
    ClassicTitle* title_;
};

// The classic look's item: the control's glyph pictures and its caption with the focus mark,
// drawn where the control placed them.
class ClassicCell final : public PaintedView, public ItemView {
public:
    ClassicCell(QuorvelItem::Private& d, QQuickItem* parent);
    QQuickItem* quickItem() override { return this; }
    void show(const ItemState& state, bool repaint) override;
    // An opaque `colour` the cell lies on alone: the cell is then opaque and painted over it,
    // so that its text is drawn straight onto the colour, as a widget draws it. Else (null)
    // the cell is transparent.
    void setBackground(const QColor& colour);

protected:
    void draw(QPainter& p) override;
    QPointF corner() const override;

private:
    QuorvelItem::Private& d_;
    QColor background_;
};

// A plain colour over the item's extent, as a scene-graph rectangle.
class ColourView final : public QQuickItem {
public:
    explicit ColourView(QQuickItem* parent);
    void setColour(const QColor& c);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor colour_;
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
