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

// ---- the classic look ---------------------------------------------------------------------

namespace {

// The frame's border through the middle of the title's line: etched (a shadow line with a
// highlight line beside it) or a plain line in the window-frame colour.
void drawClassicBorder(QPainter& p, const host::Frame& frame, const QRectF& border,
                       const QPalette& pal, qreal px) {
    if (frame.Appearance() != 0) {
        const QRectF outer = border.adjusted(0, 0, -px, -px);
        outline(p, outer.translated(px, px), pal.color(QPalette::Light), px);
        outline(p, outer, pal.color(QPalette::Dark), px);
    } else {
        outline(p, border, qtc::systemColor(6, pal), px);
    }
}

// The title on the group's background, over the border, as far in from the leading edge as
// the control puts it; greyed with the frame or its window.
void drawClassicTitle(QPainter& p, QStyle* style, const host::Frame& frame, const QString& title,
                      const QFont& font, const QFontMetricsF& fm, qreal dpiX, bool mirror,
                      const QRectF& frameRect, const QPalette& pal, bool greyed) {
    const qreal pad = std::round(qtc::twipsToPx(30, dpiX));
    const qreal inset = std::round(qtc::twipsToPx(105, dpiX));
    const qreal width = fm.horizontalAdvance(title) + 2 * pad;
    // Mirrored, the title sits as far in from the right edge.
    const qreal left = mirror ? frameRect.right() - inset - width : frameRect.left() + inset;
    const QRectF titleRect(left, frameRect.top(), width, fm.height());
    p.fillRect(titleRect, qtc::toQColor(frame.BackColor(), pal));
    QPalette tp = pal;
    tp.setColor(QPalette::WindowText, qtc::toQColor(frame.ForeColor(), pal));
    if (!frame.Enabled() || greyed) tp.setCurrentColorGroup(QPalette::Disabled);
    p.setFont(font);
    style->drawItemText(&p, titleRect.adjusted(pad, 0, 0, 0).toAlignedRect(),
                        Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine, tp,
                        frame.Enabled() && !greyed, title, QPalette::WindowText);
}

} // namespace

// The items of one paint of the classic look, each from its look: the glyph pictures, then the
// caption with its focus mark. Consecutive items mostly share their font, colour and state, so
// the painter's clip, font and the caption's palette are set only when these change, in place
// of a save and restore per item, which cost more than the drawing.
struct QuorvelWidget::Private::ClassicItems {
    ClassicItems(Private& d, QPainter& p, const QRegion& exposed, const Metrics& m,
                 const QRectF& frameRect, bool greyed)
        : d(d), p(p), exposed(exposed), m(m), frameRect(frameRect), style(d.widget->style()),
          pal(d.widget->palette()), greyed(greyed), plainText(d.drawsPlainItemText(style)),
          lead(m.mirror > 0 ? Qt::AlignRight | Qt::AlignAbsolute
                            : Qt::AlignLeft | Qt::AlignAbsolute),
          tp(pal), clip(frameRect) {}

    void paint(const quorvel::ItemLook& look) {
        for (int k = 0; k < look.glyphCount; ++k)
            drawPicture(*look.glyphs[static_cast<size_t>(k)]);
        if (look.caption != nullptr) drawCaption(look);
    }

private:
    void clipTo(const QRectF& c) {
        if (c == clip) return;
        p.setClipRect(c);
        clip = c;
    }
    // The size a picture is drawn at in the image's rectangle `r`, in logical pixels.
    QSizeF pictureSize(const host::Image& img, const QRectF& r) const;
    void drawPicture(const host::Image& img);
    void drawCaption(const quorvel::ItemLook& look);
    void useFont(const host::Label& label);
    void usePalette(const QColor& fore, bool on);
    // Enabled text as a glyph run with the palette's pen, in styles whose item text is that;
    // false when it cannot be (it does not fit).
    bool drawGlyphRun(const QRect& textRect, int flags, const QString& caption, const QRectF& cell,
                      bool& cellClipped);

    Private& d;
    QPainter& p;
    const QRegion& exposed;
    const Metrics& m;
    const QRectF frameRect;
    QStyle* const style;
    const QPalette pal;
    // Under a disabled ancestor (the control itself enabled, so showing its enabled pictures)
    // the pictures are drawn as the style draws disabled icons.
    const bool greyed;
    const bool plainText;
    const Qt::Alignment lead;
    QPalette tp;
    std::optional<std::pair<QColor, bool>> tpFor;
    const host::Font* fontFor = nullptr;
    QRectF clip;
};

QSizeF QuorvelWidget::Private::ClassicItems::pictureSize(const host::Image& img,
                                                         const QRectF& r) const {
    // A stretched picture fills the image; another one keeps its own size (15 twips a pixel at
    // 96 dpi) and is cut off at the image's edges.
    if (!img.Stretch()) {
        const QSize own = d.pictureSize(img.PictureId());
        return {qtc::twipsToPx(own.width() * 15.0, m.dpiX),
                qtc::twipsToPx(own.height() * 15.0, m.dpiY)};
    }
    if (m.dpr != std::floor(m.dpr)) {
        // At a fractional scale the image's edges, each put on the device pixel grid, round a
        // device pixel apart from one item to the next: the picture takes the image's own size
        // instead, the same for every item (and square where the image is).
        const host::RectF b = img.bounds();
        return {qtc::twipsToPx(b.width, m.dpiX), qtc::twipsToPx(b.height, m.dpiY)};
    }
    return r.size();
}

void QuorvelWidget::Private::ClassicItems::drawPicture(const host::Image& img) {
    if (!img.shown()) return;
    const QRectF r = Private::pixelRect(img.bounds(), m);
    if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) return;
    const QSizeF logical = pictureSize(img, r);
    const QSize device(qRound(logical.width() * m.dpr), qRound(logical.height() * m.dpr));
    const QPixmap pix = d.picture(img.PictureId(), device, m.dpr, greyed);
    if (pix.isNull()) return;
    // Cut off only when it reaches past the image: r lies on the device pixel grid, so a
    // picture no larger drawn at its corner stays inside it. A stretched one passes its edges
    // by less than a device pixel at most.
    const bool inside =
        img.Stretch() || (logical.width() <= r.width() && logical.height() <= r.height());
    clipTo(inside ? frameRect : (r & frameRect));
    p.drawPixmap(r.topLeft(), pix);
}

void QuorvelWidget::Private::ClassicItems::useFont(const host::Label& label) {
    if (fontFor != nullptr && host::sameValue(*fontFor, label.FontValue())) return;
    p.setFont(d.labelFont(label.FontValue()));
    fontFor = &label.FontValue();
}

void QuorvelWidget::Private::ClassicItems::usePalette(const QColor& fore, bool on) {
    if (tpFor && tpFor->first == fore && tpFor->second == on) return;
    tp = pal;
    // A disabled caption is the palette's disabled text, whatever its own colour (an item
    // disabled in an enabled control too).
    if (on)
        tp.setColor(QPalette::WindowText, fore);
    else
        tp.setCurrentColorGroup(QPalette::Disabled);
    tpFor.emplace(fore, on);
}

bool QuorvelWidget::Private::ClassicItems::drawGlyphRun(const QRect& textRect, int flags,
                                                        const QString& caption, const QRectF& cell,
                                                        bool& cellClipped) {
    const QPen pen = p.pen();
    p.setPen(QPen(tp.brush(QPalette::WindowText), pen.widthF()));
    const bool prepared = d.captionText.prepare(p, QRectF(textRect), flags, caption);
    if (prepared) {
        // Glyphs that stay inside the caption need no clip of their own.
        if (!cellClipped && !(clip == frameRect && cell.contains(d.captionText.ink()))) {
            clipTo(cell);
            cellClipped = true;
        }
        d.captionText.drawPrepared(p);
    }
    p.setPen(pen);
    return prepared;
}

void QuorvelWidget::Private::ClassicItems::drawCaption(const quorvel::ItemLook& look) {
    const host::Label& label = *look.caption;
    const QRectF r = Private::pixelRect(label.bounds(), m);
    if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) return;
    const QColor fore = qtc::toQColor(label.ForeColor(), pal);
    // The caption and its mark are cut off at the caption's edges; a caption drawn as a glyph
    // run without a mark, whose glyphs stay inside, needs no clip of its own.
    const QRectF cell = r & frameRect;
    bool cellClipped = false;
    if (label.Caption().empty() || look.focusMark) {
        clipTo(cell);
        cellClipped = true;
    }
    if (!label.Caption().empty()) {
        useFont(label);
        const bool on = look.enabled && !greyed;
        usePalette(fore, on);
        // Captions are transparent over the group's background. The text starts one pixel
        // in, where the focus mark's border leaves room for it.
        const QRect textRect =
            (m.mirror > 0 ? r.adjusted(0, 1, -2, 0) : r.adjusted(2, 1, 0, 0)).toAlignedRect();
        const int flags = lead | Qt::AlignTop | Qt::TextSingleLine;
        const QString caption = QString::fromStdString(label.Caption());
        if (!(on && plainText && drawGlyphRun(textRect, flags, caption, cell, cellClipped))) {
            if (!cellClipped) clipTo(cell);
            style->drawItemText(&p, textRect, flags, tp, on, caption, QPalette::WindowText);
        }
    }
    if (look.focusMark) outline(p, r, fore, lineWidth(m.dpr));
}

void QuorvelWidget::Private::paintClassicFrame(QPainter& p, const QRegion& exposed,
                                               const Metrics& m, const QRectF& frameRect,
                                               bool greyed) {
    const host::Frame& frame = q.Frame1();
    const QPalette pal = widget->palette();
    p.fillRect(frameRect, qtc::toQColor(frame.BackColor(), pal));
    if (frame.BorderStyle() == 0) return;
    const QFont font = labelFont(frame.FontValue());
    const QFontMetricsF fm(font, widget);
    // The border runs through the middle of the title's line, on the device pixel grid.
    const qreal lineY = std::round((frameRect.top() + std::floor(fm.height() / 2)) * m.dpr) / m.dpr;
    drawClassicBorder(
        p, frame, QRectF(frameRect.left(), lineY, frameRect.width(), frameRect.bottom() - lineY),
        pal, lineWidth(m.dpr));
    // The title lies in the band of its line's height at the frame's top: a repaint below it
    // skips measuring and shaping the title.
    const QRectF band(frameRect.left(), frameRect.top(), frameRect.width(), fm.height());
    if (!exposed.intersects(band.toAlignedRect())) return;
    const QString title = QString::fromStdString(frame.Caption());
    if (title.isEmpty()) return;
    drawClassicTitle(p, widget->style(), frame, title, font, fm, m.dpiX, m.mirror > 0, frameRect,
                     pal, greyed);
}

void QuorvelWidget::Private::paintClassic(QPainter& p, const QRegion& exposed, const Metrics& m,
                                          const QRectF& frameRect) {
    // Under a disabled ancestor the control's enabled look is drawn greyed.
    const bool greyed = !widget->isEnabled() && q.userControl().Enabled();
    paintClassicFrame(p, exposed, m, frameRect, greyed);
    // The items that meet the exposed region, back to front as they were loaded.
    std::vector<int> items;
    itemsIn(std::span(exposed.begin(), exposed.end()), m, items);
    ClassicItems pass(*this, p, exposed, m, frameRect, greyed);
    for (const int i : items)
        pass.paint(q.itemLook(i, -1, -1));
}
