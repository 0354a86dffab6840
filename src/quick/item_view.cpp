// QuorvelItem's view: the frame and only the items in view as Qt Quick items, brought up to
// date at the polish before each frame.
#include "quick/item_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;
using namespace quorvel::quick;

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
        delete frameView;
        frameView = nullptr;
    }
    if (frameView == nullptr) {
        frameView = style ? makeStyleItem(true) : nullptr;
        if (frameView == nullptr) frameView = new ClassicFrame(*this, item);
        frameView->setParentItem(item);
        frameView->setZ(0);
    }
    if (style) {
        frameView->setPosition(r.topLeft());
        frameView->setSize(r.size());
        // The style's GroupBox: its title, its state; no border, no frame and no title.
        frameView->setVisible(frame.Visible() && !r.isEmpty() && frame.BorderStyle() != 0);
        frameView->setProperty("title", QString::fromStdString(frame.Caption()));
        frameView->setProperty("enabled", frame.Enabled());
        if (!ambient.fontFollows()) frameView->setProperty("font", qtc::toQFont(frame.FontValue()));
        QQmlProperty mirror(frameView, QStringLiteral("LayoutMirroring.enabled"),
                            qmlContext(frameView));
        if (mirror.isValid()) mirror.write(mirrored);
    } else {
        static_cast<ClassicFrame*>(frameView)->place(r, visibleArea(), m.dpr);
        frameView->setVisible(frame.Visible() && !r.isEmpty());
        frameView->update();
    }
    content->setPosition(r.topLeft());
    content->setSize(r.size());
    content->setVisible(frame.Visible());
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
    // What comes into view of the frame (a scroll, a larger window) is painted too.
    if (auto* classic = dynamic_cast<ClassicFrame*>(frameView); classic != nullptr && !frameDirty)
        classic->place(pixelRect(q.Frame1().bounds(), m), visibleArea(), m.dpr);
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
}

void QuorvelItem::Private::setPressed(int index) {
    if (index == pressedIndex) return;
    pressedIndex = index;
    scheduleItems(false);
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

} // namespace

ClassicFrame::ClassicFrame(QuorvelItem::Private& d, QQuickItem* parent)
    : QQuickPaintedItem(parent), d_(d) {}

void ClassicFrame::place(const QRectF& whole, const QRectF& area, qreal dpr) {
    whole_ = whole;
    const QRectF shown = whole & area;
    QRectF part(whole.topLeft(), QSizeF(0, 0));
    if (!shown.isEmpty()) {
        const auto down = [dpr](qreal v) { return std::floor(v * dpr) / dpr; };
        const auto up = [dpr](qreal v) { return std::ceil(v * dpr) / dpr; };
        const QPointF o = whole.topLeft();
        part =
            QRectF(QPointF(o.x() + down(shown.left() - o.x()), o.y() + down(shown.top() - o.y())),
                   QPointF(o.x() + up(shown.right() - o.x()), o.y() + up(shown.bottom() - o.y())));
    }
    if (part == QRectF(position(), size())) return;
    setPosition(part.topLeft());
    setSize(part.size());
    update();
}

void ClassicFrame::paint(QPainter* painter) {
    QPainter& p = *painter;
    const host::Frame& frame = d_.q.Frame1();
    const QPalette pal = d_.palette();
    const QuorvelItem::Private::Metrics m = d_.metrics();
    // Drawn as the whole frame, of which this item shows a part.
    p.translate(whole_.topLeft() - position());
    const QRectF all(0, 0, whole_.width(), whole_.height());
    p.fillRect(all, qtc::toQColor(frame.BackColor(), pal));
    if (frame.BorderStyle() == 0) return;
    const QFont font = qtc::toQFont(frame.FontValue());
    const QFontMetricsF fm(font);
    // The border runs through the middle of the title's line, on the device pixel grid.
    const qreal lineY = std::round(std::floor(fm.height() / 2) * m.dpr) / m.dpr;
    const QRectF border(0, lineY, all.width(), all.height() - lineY);
    const qreal px = lineWidth(m.dpr);
    if (frame.Appearance() != 0) {
        // Etched: a shadow line with a highlight line beside it.
        const QRectF outer = border.adjusted(0, 0, -px, -px);
        outline(p, outer.translated(px, px), pal.color(QPalette::Light), px);
        outline(p, outer, pal.color(QPalette::Dark), px);
    } else {
        outline(p, border, qtc::systemColor(6, pal), px); // the window-frame colour
    }
    const QString title = QString::fromStdString(frame.Caption());
    if (title.isEmpty()) return;
    const qreal pad = std::round(qtc::twipsToPx(30, m.dpiX));
    const qreal inset = std::round(qtc::twipsToPx(105, m.dpiX));
    const qreal w = fm.horizontalAdvance(title) + 2 * pad;
    const qreal left = m.mirror > 0 ? all.right() - inset - w : inset;
    const QRectF titleRect(left, 0, w, fm.height());
    p.fillRect(titleRect, qtc::toQColor(frame.BackColor(), pal));
    const bool on = frame.Enabled() && d_.item->isEnabled();
    p.setPen(on ? qtc::toQColor(frame.ForeColor(), pal)
                : pal.color(QPalette::Disabled, QPalette::WindowText));
    p.setFont(font);
    p.drawText(titleRect.adjusted(pad, 0, 0, 0),
               Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, title);
}

ClassicCell::ClassicCell(QuorvelItem::Private& d, QQuickItem* parent)
    : QQuickPaintedItem(parent), d_(d) {}

void ClassicCell::show(const ItemState& s, bool repaint) {
    if (!repaint && s == shown) return;
    shown = s;
    update();
}

void ClassicCell::paint(QPainter* painter) {
    QPainter& p = *painter;
    const int i = shown.index;
    const quorvel::Quorvel& q = d_.q;
    const QuorvelItem::Private::Metrics m = d_.metrics();
    const QPointF origin = position() + d_.content->position();
    const QPalette pal = d_.palette();
    auto local = [&](const host::RectF& twips) {
        return QuorvelItem::Private::pixelRect(twips, m).translated(-origin);
    };
    auto paintImage = [&](const host::ControlArray<host::Image>& array) {
        if (!array.exists(i)) return;
        const host::Image& img = array[i];
        if (!img.shown()) return;
        const QImage source = quorvel::resources::image(img.PictureId());
        if (source.isNull()) return;
        const QRectF r = local(img.bounds());
        // A stretched picture fills the image; another keeps its own size (15 twips a pixel
        // at 96 dpi) and is cut off at the image's edges.
        QSizeF size = r.size();
        if (!img.Stretch())
            size = QSizeF(qtc::twipsToPx(source.width() * 15.0, m.dpiX),
                          qtc::twipsToPx(source.height() * 15.0, m.dpiY));
        p.save();
        p.setClipRect(r);
        p.setRenderHint(QPainter::SmoothPixmapTransform, size != QSizeF(source.size()));
        p.drawImage(QRectF(r.topLeft(), size), source);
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
        const QRectF text = m.mirror > 0 ? r.adjusted(0, 1, -2, 0) : r.adjusted(2, 1, 0, 0);
        const Qt::Alignment lead =
            m.mirror > 0 ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute;
        p.drawText(text, int(lead | Qt::AlignTop | Qt::TextSingleLine),
                   QString::fromStdString(label.Caption()));
    }
    if (label.BorderStyle() != 0) outline(p, r, fore, lineWidth(m.dpr));
    p.restore();
}
