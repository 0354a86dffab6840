// QuorvelWidget: the scene painted in one pass, back to front: the frame with its border and
// title, then item by item the glyphs and the caption. Everything inside the frame is clipped
// by it; the surface outside the frame shows the container's background.
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "qt/widget_private.h"
#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

namespace {

// The width of a one-pixel line in logical pixels: whole device pixels, as near one logical
// pixel as they come, so that every line of a frame is as thick as the others and sharp.
qreal lineWidth(qreal dpr) {
    return std::max<qreal>(1, std::round(dpr)) / dpr;
}

// A one-pixel outline just inside `r` (whose edges lie on the device pixel grid), `px` wide.
void outline(QPainter& p, const QRectF& r, const QColor& color, qreal px) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.bottom() - px, r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.top(), px, r.height()), color);
    p.fillRect(QRectF(r.right() - px, r.top(), px, r.height()), color);
}

} // namespace

QPixmap QuorvelWidget::Private::picture(host::Picture id, QSize device, qreal dpr, bool greyed) {
    const quint64 key = (quint64{greyed} << 56) | (quint64{static_cast<uint8_t>(id)} << 48) |
                        (quint64(quint32(device.width()) & 0xFFFFFF) << 24) |
                        (quint32(device.height()) & 0xFFFFFF);
    auto it = caches.pictures.find(key);
    if (it != caches.pictures.end()) {
        if (!it->isNull() && it->devicePixelRatio() != dpr) it->setDevicePixelRatio(dpr);
        return *it;
    }
    const QImage source = quorvel::resources::image(id);
    QPixmap pix;
    if (!source.isNull() && !device.isEmpty()) {
        // Smooth scaling only when it is needed: the picture's own size and whole multiples of
        // it stay sharp.
        const bool multiple = device.width() % source.width() == 0 &&
                              device.height() % source.height() == 0 &&
                              device.width() / source.width() == device.height() / source.height();
        pix = QPixmap::fromImage(
            source.scaled(device, Qt::IgnoreAspectRatio,
                          multiple ? Qt::FastTransformation : Qt::SmoothTransformation));
        if (greyed) {
            QStyleOption opt;
            opt.initFrom(widget);
            pix = widget->style()->generatedIconPixmap(QIcon::Disabled, pix, &opt);
        }
        pix.setDevicePixelRatio(dpr);
    }
    // Many sizes seen in a row (a zoom) would grow the cache without bound.
    if (caches.pictures.size() > 64) caches.pictures.clear();
    caches.pictures.insert(key, pix);
    return pix;
}

bool QuorvelWidget::Private::drawsPlainItemText(QStyle* style) {
    // Whether the style's enabled item text is the painter's text in the palette's colour: a
    // sample drawn both ways, once per style.
    if (caches.plainText && caches.plainText->first == style) return caches.plainText->second;
    const QString sample = QStringLiteral("Ag \u00e9 Wy");
    const QSize size(64, 24);
    auto drawn = [&](bool byStyle) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(widget->font());
        QPalette pal = widget->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        if (byStyle) {
            style->drawItemText(&p, QRect(QPoint(2, 2), size), flags, pal, true, sample,
                                QPalette::WindowText);
        } else {
            p.setPen(QPen(pal.brush(QPalette::WindowText), p.pen().widthF()));
            p.drawText(QRect(QPoint(2, 2), size), flags, sample);
        }
        return img;
    };
    caches.plainText.emplace(style, drawn(true) == drawn(false));
    return caches.plainText->second;
}

const QFont& QuorvelWidget::Private::labelFont(const host::Font& f) {
    if (!caches.fontCache || !host::sameValue(caches.fontCache->first, f))
        caches.fontCache.emplace(f, qtc::toQFont(f));
    return caches.fontCache->second;
}

void QuorvelWidget::paintEvent(QPaintEvent* e) {
    // Qt paints what it was asked to. The scene is current: changes whose flush is still
    // posted are painted where they lie in the region, and asked for at the flush all the
    // same (the paint may be a grab's, which leaves the window as it was).
    d->dirty.clear();
    const host::Frame& frame = d->q.Frame1();
    if (!frame.Visible()) return;
    const Private::Metrics m = d->currentMetrics();
    d->changeMetrics = m;
    const QRectF frameRect = Private::pixelRect(frame.bounds(), m);
    if (frameRect.isEmpty()) return;

    // At a fractional device pixel ratio Qt repaints every device pixel the region touches,
    // up to a pixel past its edges: whatever reaches into those is drawn as well.
    QRegion exposed = e->region();
    if (m.dpr != std::floor(m.dpr)) {
        QRegion grown;
        for (const QRect& r : exposed)
            grown += r.adjusted(-1, -1, 1, 1);
        exposed = grown;
    }
    QPainter p(this);
    p.setClipRect(frameRect);
    if (d->native())
        d->paintNative(p, exposed, m, frameRect);
    else
        d->paintClassic(p, exposed, m, frameRect);
}

void QuorvelWidget::Private::paintClassic(QPainter& p, const QRegion& exposed, const Metrics& m,
                                          const QRectF& frameRect) {
    QStyle* style = widget->style();
    const host::Frame& frame = q.Frame1();
    const QPalette pal = widget->palette();
    // Under a disabled ancestor (the control itself enabled, so showing its enabled pictures)
    // the pictures are drawn as the style draws disabled icons.
    const bool greyed = !widget->isEnabled() && q.userControl().Enabled();
    const bool plainItemText = drawsPlainItemText(style);

    // The frame: the group's background, then its border and title.
    p.fillRect(frameRect, qtc::toQColor(frame.BackColor(), pal));
    if (frame.BorderStyle() != 0) {
        const QFont font = labelFont(frame.FontValue());
        const QFontMetricsF fm(font, widget);
        // The border runs through the middle of the title's line, on the device pixel grid.
        const qreal lineY =
            std::round((frameRect.top() + std::floor(fm.height() / 2)) * m.dpr) / m.dpr;
        const QRectF border(frameRect.left(), lineY, frameRect.width(), frameRect.bottom() - lineY);
        const qreal px = lineWidth(m.dpr);
        if (frame.Appearance() != 0) {
            // Etched: a shadow line with a highlight line beside it.
            const QRectF outer = border.adjusted(0, 0, -px, -px);
            outline(p, outer.translated(px, px), pal.color(QPalette::Light), px);
            outline(p, outer, pal.color(QPalette::Dark), px);
        } else {
            outline(p, border, qtc::systemColor(6, pal), px); // the window-frame colour
        }
        // The title lies in the band of its line's height at the frame's top: a repaint below
        // it skips measuring and shaping the title.
        const QRectF band(frameRect.left(), frameRect.top(), frameRect.width(), fm.height());
        const QString title = exposed.intersects(band.toAlignedRect())
                                  ? QString::fromStdString(frame.Caption())
                                  : QString();
        if (!title.isEmpty()) {
            const qreal pad = std::round(qtc::twipsToPx(30, m.dpiX));
            const qreal inset = std::round(qtc::twipsToPx(105, m.dpiX));
            const qreal width = fm.horizontalAdvance(title) + 2 * pad;
            // Mirrored, the title sits as far in from the right edge.
            const qreal left =
                m.mirror > 0 ? frameRect.right() - inset - width : frameRect.left() + inset;
            const QRectF titleRect(left, frameRect.top(), width, fm.height());
            p.fillRect(titleRect, qtc::toQColor(frame.BackColor(), pal));
            QPalette tp = pal;
            tp.setColor(QPalette::WindowText, qtc::toQColor(frame.ForeColor(), pal));
            if (!frame.Enabled() || greyed) tp.setCurrentColorGroup(QPalette::Disabled);
            p.setFont(font);
            style->drawItemText(&p, titleRect.adjusted(pad, 0, 0, 0).toAlignedRect(),
                                Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop |
                                    Qt::TextSingleLine,
                                tp, frame.Enabled() && !greyed, title, QPalette::WindowText);
        }
    }

    // The items that meet the exposed region, back to front as they were loaded.
    std::vector<int> items;
    itemsIn(std::span(exposed.begin(), exposed.end()), m, items);
    // The painter's clip: the frame, or the frame and one child's extent. Set only when it
    // changes, in place of a save and restore per child, which cost more than the drawing.
    QRectF clip = frameRect;
    auto clipTo = [&](const QRectF& c) {
        if (c == clip) return;
        p.setClipRect(c);
        clip = c;
    };
    auto paintImage = [&](const host::Image& img) {
        if (!img.shown()) return;
        const QRectF r = Private::pixelRect(img.bounds(), m);
        if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) return;
        // A stretched picture fills the image; another one keeps its own size (15 twips a
        // pixel at 96 dpi) and is cut off at the image's edges.
        QSizeF logical = r.size();
        if (!img.Stretch()) {
            const QSize own = pictureSize(img.PictureId());
            logical = QSizeF(qtc::twipsToPx(own.width() * 15.0, m.dpiX),
                             qtc::twipsToPx(own.height() * 15.0, m.dpiY));
        } else if (m.dpr != std::floor(m.dpr)) {
            // At a fractional scale the image's edges, each put on the device pixel grid, round
            // a device pixel apart from one item to the next: the picture takes the image's own
            // size instead, the same for every item (and square where the image is).
            const host::RectF b = img.bounds();
            logical = QSizeF(qtc::twipsToPx(b.width, m.dpiX), qtc::twipsToPx(b.height, m.dpiY));
        }
        const QSize device(qRound(logical.width() * m.dpr), qRound(logical.height() * m.dpr));
        const QPixmap pix = picture(img.PictureId(), device, m.dpr, greyed);
        if (pix.isNull()) return;
        // Cut off only when it reaches past the image: r lies on the device pixel grid, so a
        // picture no larger drawn at its corner stays inside it. A stretched one passes its
        // edges by less than a device pixel at most.
        const bool inside =
            img.Stretch() || (logical.width() <= r.width() && logical.height() <= r.height());
        clipTo(inside ? frameRect : (r & frameRect));
        p.drawPixmap(r.topLeft(), pix);
    };
    // Consecutive captions mostly share their font, colour and state: the painter's font and
    // the palette are set up again only when these change.
    const Qt::Alignment lead =
        m.mirror > 0 ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft | Qt::AlignAbsolute;
    QPalette tp = pal;
    std::optional<std::pair<QColor, bool>> tpFor;
    const host::Font* fontFor = nullptr;
    for (const int i : items) {
        const quorvel::ItemLook look = q.itemLook(i, -1, -1);
        for (int k = 0; k < look.glyphCount; ++k)
            paintImage(*look.glyphs[static_cast<size_t>(k)]);
        if (look.caption == nullptr) continue;
        const host::Label& label = *look.caption;
        const QRectF r = Private::pixelRect(label.bounds(), m);
        if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) continue;
        const QColor fore = qtc::toQColor(label.ForeColor(), pal);
        // The caption and its mark are cut off at the caption's edges; a caption drawn as a glyph
        // run without a mark, whose glyphs stay inside, needs no clip of its own.
        const QRectF cell = r & frameRect;
        bool cellClipped = false;
        auto clipToCell = [&] {
            clipTo(cell);
            cellClipped = true;
        };
        if (label.Caption().empty() || label.BorderStyle() != 0) clipToCell();
        if (!label.Caption().empty()) {
            if (fontFor == nullptr || !host::sameValue(*fontFor, label.FontValue())) {
                p.setFont(labelFont(label.FontValue()));
                fontFor = &label.FontValue();
            }
            const bool on = label.Enabled() && !greyed;
            if (!tpFor || tpFor->first != fore || tpFor->second != on) {
                tp = pal;
                // A disabled caption is the palette's disabled text, whatever its own colour
                // (an item disabled in an enabled control too).
                if (on)
                    tp.setColor(QPalette::WindowText, fore);
                else
                    tp.setCurrentColorGroup(QPalette::Disabled);
                tpFor.emplace(fore, on);
            }
            // Captions are transparent over the group's background. The text starts one
            // pixel in, where the focus mark's border leaves room for it.
            const QRect textRect =
                (m.mirror > 0 ? r.adjusted(0, 1, -2, 0) : r.adjusted(2, 1, 0, 0)).toAlignedRect();
            const int flags = lead | Qt::AlignTop | Qt::TextSingleLine;
            const QString caption = QString::fromStdString(label.Caption());
            // The styles whose item text is drawText with the palette's pen: enabled text that
            // fits is drawn as a glyph run where it can.
            bool drawn = false;
            if (on && plainItemText) {
                const QPen pen = p.pen();
                p.setPen(QPen(tp.brush(QPalette::WindowText), pen.widthF()));
                if (captionText.prepare(p, QRectF(textRect), flags, caption)) {
                    if (!cellClipped && !(clip == frameRect && cell.contains(captionText.ink())))
                        clipToCell();
                    captionText.drawPrepared(p);
                    drawn = true;
                }
                p.setPen(pen);
            }
            if (!drawn) {
                if (!cellClipped) clipToCell();
                style->drawItemText(&p, textRect, flags, tp, on, caption, QPalette::WindowText);
            }
        }
        if (label.BorderStyle() != 0) outline(p, r, fore, lineWidth(m.dpr));
    }
}
