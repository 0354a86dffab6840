// QuorvelItem's view: the frame and only the items in view as Qt Quick items, brought up to
// date at the polish before each frame.
#include "quick/item_view.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;
using namespace quorvel::quick;

namespace {
// The colours the control draws with: a disabled control's are the palette's disabled
// ones, as a disabled widget's palette gives them.
QPalette drawingPalette(const QuorvelItem::Private& d) {
    QPalette pal = d.palette();
    if (!d.item->isEnabled()) pal.setCurrentColorGroup(QPalette::Disabled);
    return pal;
}
} // namespace

ItemState quorvel::quick::itemState(const QuorvelItem::Private& d, int index) {
    ItemState s;
    s.index = index;
    const quorvel::Quorvel& q = d.q;
    if (q.Label1().exists(index)) s.text = QString::fromStdString(q.Label1()[index].Caption());
    if (const QUrl* icon = d.icons.image(q, index)) s.icon = *icon;
    const auto value = q.Value();
    s.checked = value.ok() && *value == index + 1;
    const auto enabled = q.ItemEnabled(static_cast<int16_t>(index));
    s.enabled =
        (!enabled.ok() || *enabled != 0) && q.userControl().Enabled() && d.item->isEnabled();
    s.current = d.item->hasActiveFocus() && q.FocusItem() == index;
    s.hovered = d.hoverIndex == index;
    s.pressed = d.pressedIndex == index;
    s.mirrored = d.mirrored;
    const auto tip = q.ItemToolTip(static_cast<int16_t>(index));
    if (tip.ok()) s.toolTip = QString::fromStdString(*tip);
    return s;
}

// ---- scheduling -------------------------------------------------------------------------------

void QuorvelItem::Private::scheduleFrame() {
    frameDirty = true;
    item->polish();
}

void QuorvelItem::Private::scheduleItems(bool all) {
    itemsDirty = true;
    allItemsDirty = allItemsDirty || all;
    item->polish();
}

void QuorvelItem::updatePolish() {
    d->mirrorMaybeChanged();
    const Private::Metrics m = d->metrics();
    if (d->frameDirty) d->syncFrame(m);
    if (d->itemsDirty) d->syncItems(m);
}

QRectF QuorvelItem::Private::visibleArea() const {
    QRectF r(0, 0, item->width(), item->height());
    for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
        if (p->clip()) r &= item->mapRectFromItem(p, QRectF(0, 0, p->width(), p->height()));
    if (const QQuickWindow* w = item->window())
        r &= item->mapRectFromScene(QRectF(0, 0, w->width(), w->height()));
    return r;
}

// ---- the frame --------------------------------------------------------------------------------

void QuorvelItem::Private::syncFrame(const Metrics& m) {
    frameDirty = false;
    const host::Frame& frame = q.Frame1();
    const QRectF r = pixelRect(frame.bounds(), m);
    const bool style = styled();
    // The frame's kind follows the look.
    if (frameView != nullptr && (dynamic_cast<ClassicFrame*>(frameView) == nullptr) != style) {
        delete frameView; // and the flat line in it
        frameView = nullptr;
        flatLine = nullptr;
        flatShown = false;
    }
    if (frameView == nullptr) {
        frameView = style ? makeStyleItem(true) : nullptr;
        if (frameView == nullptr) frameView = new ClassicFrame(*this, item);
        frameView->setParentItem(item);
        frameView->setZ(0);
    }
    // The group's own colour under the style's frame, as a widget's native look fills its
    // frame with it; the system's button face (the window's colour) leaves the style's look.
    const bool ownColour =
        style && frame.BackColor() != host::systemColor(host::SysColor::ButtonFace);
    if (ownColour && backView == nullptr) {
        backView = new ColourView(item);
        backView->setZ(-1);
    }
    if (backView != nullptr) {
        backView->setVisible(ownColour && frame.Visible() && !r.isEmpty());
        backView->setPosition(r.topLeft());
        backView->setSize(r.size());
        static_cast<ColourView*>(backView)->setColour(
            qtc::toQColor(frame.BackColor(), drawingPalette(*this)));
    }
    if (style) {
        frameView->setPosition(r.topLeft());
        frameView->setSize(r.size());
        showFlat(frame.Appearance() == 0);
        // The style's GroupBox: its title, its state; no border, no frame and no title.
        frameView->setVisible(frame.Visible() && !r.isEmpty() && frame.BorderStyle() != 0);
        frameView->setProperty("title", QString::fromStdString(frame.Caption()));
        frameView->setProperty("enabled", frame.Enabled());
        if (!ambient.fontFollows()) frameView->setProperty("font", qtc::toQFont(frame.FontValue()));
        QQmlProperty mirror(frameView, QStringLiteral("LayoutMirroring.enabled"),
                            qmlContext(frameView));
        if (mirror.isValid()) mirror.write(mirrored);
    } else {
        static_cast<ClassicFrame*>(frameView)->place(r, visibleArea(), m);
        frameView->setVisible(frame.Visible() && !r.isEmpty());
    }
    content->setPosition(r.topLeft());
    content->setSize(r.size());
    content->setVisible(frame.Visible());
}

void QuorvelItem::Private::showFlat(bool flat) {
    // Flat: the style's frame (the GroupBox's background) as its top edge alone, in the frame's
    // colour and width, as a flat group box is drawn.
    auto* box = frameView->property("background").value<QQuickItem*>();
    if (box == nullptr) flat = false;
    if (flat != flatShown && box != nullptr) box->setVisible(!flat);
    flatShown = flat;
    if (!flat) {
        if (flatLine != nullptr) flatLine->setVisible(false);
        return;
    }
    if (flatLine == nullptr) {
        flatLine = new ColourView(frameView);
        // The style lays its frame out as the GroupBox's title and padding come and go.
        for (auto changed :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged})
            QObject::connect(box, changed, item, [this] { scheduleFrame(); });
    }
    const QQmlProperty colour(box, QStringLiteral("border.color"));
    const QQmlProperty width(box, QStringLiteral("border.width"));
    const QColor c = colour.isValid() ? colour.read().value<QColor>() : QColor();
    const qreal w = width.isValid() ? width.read().toReal() : 0;
    flatLine->setPosition(box->position());
    flatLine->setSize({box->width(), w > 0 ? w : 1});
    static_cast<ColourView*>(flatLine)->setColour(
        c.isValid() && c.alpha() > 0 ? c : drawingPalette(*this).color(QPalette::Mid));
    flatLine->setVisible(true);
}

// ---- the items --------------------------------------------------------------------------------

ItemView* QuorvelItem::Private::takeView(const quorvel::quick::ItemState& s) {
    if (!spares.empty()) {
        ItemView* v = spares.back();
        spares.pop_back();
        v->quickItem()->setVisible(true);
        return v;
    }
    if (userDelegate != nullptr) {
        if (QQuickItem* made = makeDelegate(*this, userDelegate, s))
            return new QmlView(*this, made, true);
    } else if (styled()) {
        if (QQuickItem* made = makeStyleItem(false)) return new QmlView(*this, made, false);
    }
    return new ClassicCell(*this, content);
}

void QuorvelItem::Private::dropAllViews() {
    for (ItemView* v : std::as_const(views))
        delete v;
    views.clear();
    for (ItemView* v : spares)
        delete v;
    spares.clear();
}

void QuorvelItem::Private::syncItems(const Metrics& m) {
    itemsDirty = false;
    // The title's part that comes into view (a scroll, a larger window) is painted too.
    if (auto* classic = dynamic_cast<ClassicFrame*>(frameView); classic != nullptr && !frameDirty)
        classic->place(pixelRect(q.Frame1().bounds(), m), visibleArea(), m);
    const bool all = std::exchange(allItemsDirty, false);
    std::vector<int> changed;
    if (!all && !changes.empty()) router.itemsIn(changes, changed);
    changes.clear();

    // The items that meet the part of the frame in view.
    const QRectF frame = pixelRect(q.Frame1().bounds(), m);
    const QRectF area = q.Frame1().Visible() ? (visibleArea() & frame) : QRectF();
    std::vector<int> candidates;
    if (!area.isEmpty()) {
        const double left = m.mirror > 0 ? m.mirror - area.right() : area.left();
        const double x0 = qtc::pxToTwips(left - 1, m.dpiX);
        const double y0 = qtc::pxToTwips(area.top() - 1, m.dpiY);
        const double x1 = qtc::pxToTwips(left + area.width() + 1, m.dpiX);
        const double y1 = qtc::pxToTwips(area.bottom() + 1, m.dpiY);
        const host::RectF twips{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
        router.itemsIn(std::span(&twips, 1), candidates);
    }
    QHash<int, ItemView*> keep;
    for (const int i : candidates) {
        const QRectF cell = cellRect(i, m);
        if (cell.isEmpty() || !cell.intersects(area)) continue;
        ItemView* v = views.take(i);
        const bool fresh = v == nullptr;
        const ItemState state = itemState(*this, i);
        if (fresh) v = takeView(state);
        keep.insert(i, v);
        QQuickItem* qi = v->quickItem();
        qi->setPosition(cell.topLeft() - frame.topLeft());
        qi->setSize(cell.size());
        const bool repaint = fresh || all || std::binary_search(changed.begin(), changed.end(), i);
        if (auto* c = dynamic_cast<ClassicCell*>(v)) {
            const auto* f = dynamic_cast<const ClassicFrame*>(frameView);
            const bool alone =
                f != nullptr && f->plain().contains(QRectF(cell).translated(-frame.topLeft()));
            c->setBackground(alone ? f->background() : QColor());
        }
        v->show(state, repaint);
    }
    for (ItemView* v : std::as_const(views)) {
        v->quickItem()->setVisible(false);
        v->shown = {};
        spares.push_back(v);
    }
    views = std::move(keep);
}

void QuorvelItem::Private::setHover(int index) {
    if (index == hoverIndex) return;
    hoverIndex = index;
    scheduleItems(false);
    followHover();
}

void QuorvelItem::Private::setPressed(int index) {
    if (index == pressedIndex) return;
    pressedIndex = index;
    scheduleItems(false);
    if (index >= 0) hideTip(); // a press puts the tip away, as it does a widget's
}

// ---- tips -------------------------------------------------------------------------------------

void QuorvelItem::Private::followHover() {
    const int i = hoverIndex;
    const auto text = [](const host::Result<std::string>& r) {
        return r.ok() ? QString::fromStdString(*r) : QString();
    };
    const QString help = i >= 0 ? text(q.ItemHelpText(int16_t(i))) : QString();
    if (help != statusTip) {
        statusTip = help;
        emit item->statusTipChanged();
    }
    const QString tip = i >= 0 ? text(q.ItemToolTip(int16_t(i))) : QString();
    if (!tip.isEmpty())
        showTip(i, tip, false);
    else
        hideTip();
}

QQuickItem* QuorvelItem::Private::tip() {
    if (tipView == nullptr) {
        tipView = makeInternal(tipComponent, "ItemTip.qml");
        if (tipView == nullptr) return nullptr;
        tipView->setParentItem(item);
    }
    return tipView;
}

void QuorvelItem::Private::showTip(int index, const QString& text, bool now) {
    if (tip() == nullptr) return;
    const QRectF r = cellRect(index, metrics());
    tipView->setPosition(r.topLeft());
    tipView->setSize(r.size());
    const bool again = index == tipIndex && tipView->property("shown").toBool() &&
                       tipView->property("text").toString() == text;
    tipIndex = index;
    helpShown = now;
    if (again) return;
    // Shown again, so that the delay runs again for another item.
    tipView->setProperty("shown", false);
    tipView->setProperty("text", text);
    tipView->setProperty("delay",
                         now ? 0 : QGuiApplication::styleHints()->mousePressAndHoldInterval());
    tipView->setProperty("shown", true);
}

void QuorvelItem::Private::hideTip() {
    tipIndex = -1;
    helpShown = false;
    if (tipView != nullptr) tipView->setProperty("shown", false);
}

bool QuorvelItem::Private::helpKey(QKeyEvent* k) {
    // What's This shows the focused item's help when it has one (else the key is the window's).
    if (k->matches(QKeySequence::WhatsThis)) {
        const int i = q.FocusItem();
        const auto help =
            i >= 0 ? q.ItemHelpText(int16_t(i)) : host::Result<std::string>(std::string());
        if (!help.ok() || help->empty()) return false;
        k->accept();
        if (k->type() == QEvent::KeyPress) item->showHelp(i);
        return true;
    }
    // Another key puts the help away, as it does What's This, and goes on.
    if (k->type() == QEvent::KeyPress && helpShown) hideTip();
    return false;
}

QString QuorvelItem::statusTip() const {
    return d->statusTip;
}

bool QuorvelItem::showHelp(int index) {
    if (index < 0) index = d->q.FocusItem();
    if (index < 0 || index >= d->q.Label1().Count()) return false;
    const auto help = d->q.ItemHelpText(int16_t(index));
    if (!help.ok() || help->empty() || !d->q.Label1()[index].shown()) return false;
    d->showTip(index, QString::fromStdString(*help), true);
    return d->tipView != nullptr;
}

// ---- a plain colour -------------------------------------------------------------------------

ColourView::ColourView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ColourView::setColour(const QColor& c) {
    if (c == colour_) return;
    colour_ = c;
    update();
}

QSGNode* ColourView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (window() == nullptr || colour_.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (node == nullptr) node = window()->createRectangleNode();
    node->setRect(QRectF(0, 0, width(), height()));
    node->setColor(colour_);
    return node;
}

// ---- the classic look -------------------------------------------------------------------------

namespace {

// A one-pixel line's width in logical pixels: whole device pixels, near one logical pixel.
qreal lineWidth(qreal dpr) {
    return std::max<qreal>(1, std::round(dpr)) / dpr;
}

void outline(QPainter& p, const QRectF& r, const QColor& color, qreal px) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.bottom() - px, r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.top(), px, r.height()), color);
    p.fillRect(QRectF(r.right() - px, r.top(), px, r.height()), color);
}

// Picture `id` at `device` pixels (its own size when empty), scaled as the widget scales it:
// its own size and whole multiples of it stay sharp, other sizes are scaled smoothly. Painted
// items paint on the render thread: each thread keeps its own few sizes.
QImage pictureAt(host::Picture id, QSize device) {
    thread_local QHash<quint64, QImage> cache;
    const quint64 key = (quint64{static_cast<uint8_t>(id)} << 48) |
                        (quint64(quint32(device.width()) & 0xFFFFFF) << 24) |
                        (quint32(device.height()) & 0xFFFFFF);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    QImage out = quorvel::resources::image(id);
    if (!out.isNull() && !device.isEmpty() && device != out.size()) {
        const bool multiple = device.width() % out.width() == 0 &&
                              device.height() % out.height() == 0 &&
                              device.width() / out.width() == device.height() / out.height();
        out = out.scaled(device, Qt::IgnoreAspectRatio,
                         multiple ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    if (cache.size() > 64) cache.clear(); // a zoom shows many sizes in a row
    cache.insert(key, out);
    return out;
}

QSize pictureSize(host::Picture id) {
    return pictureAt(id, {}).size();
}

} // namespace

namespace {
// The device-pixel rectangle around `r`, from whole device pixels of its corner `o`.
QRectF onDevicePixels(const QRectF& r, const QPointF& o, qreal dpr) {
    const auto down = [dpr](qreal v) { return std::floor(v * dpr) / dpr; };
    const auto up = [dpr](qreal v) { return std::ceil(v * dpr) / dpr; };
    return QRectF(QPointF(o.x() + down(r.left() - o.x()), o.y() + down(r.top() - o.y())),
                  QPointF(o.x() + up(r.right() - o.x()), o.y() + up(r.bottom() - o.y())));
}
} // namespace

PaintedView::PaintedView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void PaintedView::setFill(const QColor& colour) {
    const QColor c = colour.isValid() && colour.alpha() == 255 ? colour : QColor();
    if (c == fill_) return;
    fill_ = c;
    repaint();
}

void PaintedView::repaint() {
    dirty_ = true;
    update();
}

void PaintedView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) repaint();
}

QSGNode* PaintedView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    QQuickWindow* w = window();
    const qreal dpr = w != nullptr ? w->effectiveDevicePixelRatio() : 1;
    // The item lies on whole device pixels: its size in them is whole but for rounding.
    const auto devicePixels = [dpr](qreal v) { return int(std::ceil(v * dpr - 0.01)); };
    const QSize device(devicePixels(width()), devicePixels(height()));
    if (w == nullptr || device.isEmpty()) {
        delete node;
        return nullptr;
    }
    const QRectF rect(0, 0, width(), height());
    if (node != nullptr && !dirty_ && node->texture()->textureSize() == device) {
        if (node->rect() != rect) node->setRect(rect);
        return node;
    }
    dirty_ = false;
    const bool opaque = fill_.isValid();
    QImage image(device, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    image.fill(opaque ? fill_ : QColor(Qt::transparent));
    {
        // The drawing's pixels to the image's: a scale and a whole number of device pixels,
        // exactly, as a widget's painter has them (a translation by a fraction of a pixel
        // scaled would round glyph positions apart).
        const QPointF o = corner();
        QPainter p(&image);
        p.setTransform(
            QTransform(dpr, 0, 0, dpr, -std::round(o.x() * dpr), -std::round(o.y() * dpr)));
        draw(p);
    }
    QSGTexture* texture =
        w->createTextureFromImage(image, opaque ? QQuickWindow::CreateTextureOptions{}
                                                : QQuickWindow::TextureHasAlphaChannel);
    if (node == nullptr) {
        node = w->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
    }
    node->setTexture(texture);
    node->setRect(rect);
    node->setSourceRect(QRectF(QPointF(0, 0), QSizeF(device)));
    return node;
}

ClassicTitle::ClassicTitle(QQuickItem* parent) : PaintedView(parent) {}

void ClassicTitle::place(const Look& look, const QRectF& area, qreal dpr) {
    // The device pixels a fill of the band covers, as the raster engine rounds its edges.
    const auto round = [dpr](qreal v) { return std::round(v * dpr) / dpr; };
    const QRectF band(QPointF(round(look.rect.left()), round(look.rect.top())),
                      QPointF(round(look.rect.right()), round(look.rect.bottom())));
    const QRectF shown = area.isEmpty() ? QRectF() : onDevicePixels(area, QPointF(0, 0), dpr);
    const QRectF part = band & shown;
    setVisible(!part.isEmpty() && !look.text.isEmpty());
    if (look == look_ && part == QRectF(position(), size())) return;
    look_ = look;
    setFill(look.back);
    setPosition(part.topLeft());
    setSize(part.size());
    repaint();
}

void ClassicTitle::draw(QPainter& p) {
    // Drawn in the control's pixels, the text in a rectangle on whole ones, as on a widget.
    const QRectF band = look_.rect.translated(look_.origin);
    p.fillRect(band, look_.back);
    p.setPen(look_.pen);
    p.setFont(look_.font);
    p.drawText(band.adjusted(look_.pad, 0, 0, 0).toAlignedRect(),
               Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, look_.text);
}

ClassicFrame::ClassicFrame(QuorvelItem::Private& d, QQuickItem* parent)
    : QQuickItem(parent), d_(d), title_(new ClassicTitle(this)) {
    setFlag(ItemHasContents);
}

void ClassicFrame::place(const QRectF& whole, const QRectF& area,
                         const QuorvelItem::Private::Metrics& m) {
    setPosition(whole.topLeft());
    setSize(whole.size());
    const host::Frame& frame = d_.q.Frame1();
    const QPalette pal = drawingPalette(d_);
    std::vector<Fill> fills;
    const QRectF all(0, 0, whole.width(), whole.height());
    QRectF plain = all;
    const QColor back = qtc::toQColor(frame.BackColor(), pal);
    fills.push_back({all, back});
    ClassicTitle::Look title;
    if (frame.BorderStyle() != 0) {
        const QFont font = qtc::toQFont(frame.FontValue());
        const QFontMetricsF fm(font);
        // The border runs through the middle of the title's line, on the device pixel grid.
        const qreal lineY = std::round(std::floor(fm.height() / 2) * m.dpr) / m.dpr;
        const QRectF border(0, lineY, all.width(), all.height() - lineY);
        const qreal px = lineWidth(m.dpr);
        plain = all.adjusted(2 * px, std::max(fm.height(), lineY + 2 * px), -2 * px, -2 * px);
        const auto edges = [&fills, px](const QRectF& r, const QColor& c) {
            fills.push_back({QRectF(r.left(), r.top(), r.width(), px), c});
            fills.push_back({QRectF(r.left(), r.bottom() - px, r.width(), px), c});
            fills.push_back({QRectF(r.left(), r.top(), px, r.height()), c});
            fills.push_back({QRectF(r.right() - px, r.top(), px, r.height()), c});
        };
        if (frame.Appearance() != 0) {
            // Etched: a shadow line with a highlight line beside it.
            const QRectF outer = border.adjusted(0, 0, -px, -px);
            edges(outer.translated(px, px), pal.color(QPalette::Light));
            edges(outer, pal.color(QPalette::Dark));
        } else {
            edges(border, qtc::systemColor(6, pal)); // the window-frame colour
        }
        title.text = QString::fromStdString(frame.Caption());
        if (!title.text.isEmpty()) {
            title.pad = std::round(qtc::twipsToPx(30, m.dpiX));
            const qreal inset = std::round(qtc::twipsToPx(105, m.dpiX));
            const qreal w = fm.horizontalAdvance(title.text) + 2 * title.pad;
            const qreal left = m.mirror > 0 ? all.right() - inset - w : inset;
            title.rect = QRectF(left, 0, w, fm.height());
            title.origin = whole.topLeft();
            title.font = font;
            title.back = back;
            const bool on = frame.Enabled() && d_.item->isEnabled();
            title.pen = on ? qtc::toQColor(frame.ForeColor(), pal)
                           : pal.color(QPalette::Disabled, QPalette::WindowText);
        }
    }
    // The title is cut at the frame's edges, as a painting of the frame would cut it.
    title_->place(title, area.translated(-whole.topLeft()) & all, m.dpr);
    plain_ = plain;
    if (fills == fills_) return;
    fills_ = std::move(fills);
    fillsChanged_ = true;
    update();
}

QSGNode* ClassicFrame::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old != nullptr && !fillsChanged_) return old;
    fillsChanged_ = false;
    delete old;
    if (fills_.empty() || window() == nullptr) return nullptr;
    auto* root = new QSGNode;
    for (const Fill& f : fills_) {
        if (f.rect.isEmpty() || f.color.alpha() == 0) continue;
        QSGRectangleNode* n = window()->createRectangleNode();
        n->setRect(f.rect);
        n->setColor(f.color);
        root->appendChildNode(n);
    }
    return root;
}

ClassicCell::ClassicCell(QuorvelItem::Private& d, QQuickItem* parent)
    : PaintedView(parent), d_(d) {}

void ClassicCell::show(const ItemState& s, bool repaint) {
    if (!repaint && s == shown) return;
    shown = s;
    this->repaint();
}

void ClassicCell::setBackground(const QColor& colour) {
    const QColor c = colour.isValid() && colour.alpha() == 255 ? colour : QColor();
    if (c == background_) return;
    background_ = c;
    setFill(c);
}

QPointF ClassicCell::corner() const {
    return position() + d_.content->position();
}

void ClassicCell::draw(QPainter& p) {
    const int i = shown.index;
    const quorvel::Quorvel& q = d_.q;
    const QuorvelItem::Private::Metrics m = d_.metrics();
    const QPalette pal = drawingPalette(d_);
    auto local = [&](const host::RectF& twips) {
        return QuorvelItem::Private::pixelRect(twips, m);
    };
    auto paintImage = [&](const host::ControlArray<host::Image>& array) {
        if (!array.exists(i)) return;
        const host::Image& img = array[i];
        if (!img.shown()) return;
        const QRectF r = local(img.bounds());
        if (r.isEmpty()) return;
        // A stretched picture fills the image; another keeps its own size (15 twips a pixel
        // at 96 dpi) and is cut off at the image's edges.
        QSizeF logical = r.size();
        if (!img.Stretch()) {
            const QSize own = pictureSize(img.PictureId());
            logical = QSizeF(qtc::twipsToPx(own.width() * 15.0, m.dpiX),
                             qtc::twipsToPx(own.height() * 15.0, m.dpiY));
        } else if (m.dpr != std::floor(m.dpr)) {
            // At a fractional scale the image's edges, each on the device pixel grid, round a
            // device pixel apart from one item to the next: the picture takes the image's own
            // size instead, the same for every item.
            const host::RectF b = img.bounds();
            logical = QSizeF(qtc::twipsToPx(b.width, m.dpiX), qtc::twipsToPx(b.height, m.dpiY));
        }
        QImage picture = pictureAt(img.PictureId(), QSize(qRound(logical.width() * m.dpr),
                                                          qRound(logical.height() * m.dpr)));
        if (picture.isNull()) return;
        picture.setDevicePixelRatio(m.dpr);
        p.save();
        // Cut off where it reaches past the image (a stretched one passes its edges by less
        // than a device pixel at most).
        if (!img.Stretch() && (logical.width() > r.width() || logical.height() > r.height()))
            p.setClipRect(r);
        p.drawImage(r.topLeft(), picture);
        p.restore();
    };
    paintImage(q.Image1());
    paintImage(q.Image2());
    paintImage(q.Image3());
    if (!q.Label1().exists(i)) return;
    const host::Label& label = q.Label1()[i];
    if (!label.shown()) return;
    const QRectF r = local(label.bounds());
    const QColor fore = qtc::toQColor(label.ForeColor(), pal);
    p.save();
    p.setClipRect(r);
    if (!label.Caption().empty()) {
        p.setFont(qtc::toQFont(label.FontValue()));
        const bool on = label.Enabled() && d_.item->isEnabled();
        p.setPen(on ? fore : pal.color(QPalette::Disabled, QPalette::WindowText));
        // The text starts one pixel in, where the focus mark's border leaves room for it.
        // Its rectangle on whole pixels, as a widget's text rectangle is.
        const QRectF text =
            (m.mirror > 0 ? r.adjusted(0, 1, -2, 0) : r.adjusted(2, 1, 0, 0)).toAlignedRect();
        const Qt::Alignment lead =
            m.mirror > 0 ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute;
        p.drawText(text, int(lead | Qt::AlignTop | Qt::TextSingleLine),
                   QString::fromStdString(label.Caption()));
    }
    if (label.BorderStyle() != 0) outline(p, r, fore, lineWidth(m.dpr));
    p.restore();
}
