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

// ---- the native look ----------------------------------------------------------------------

namespace {

// The control's default colours are the system's button face and text; drawn natively they
// are the palette's window and window text, as a group box and its radio buttons use.
QColor nativeColor(host::OleColor c, const QPalette& pal, bool foreground) {
    if (c == host::systemColor(host::SysColor::ButtonFace)) return pal.color(QPalette::Window);
    if (foreground && c == host::systemColor(host::SysColor::ButtonText))
        return pal.color(QPalette::WindowText);
    return qtc::toQColor(c, pal);
}

// The frame primitive's option for a group box like `box` (its title only placing the frame) at
// `rect`: what the style's group-box control hands its frame primitive.
QStyleOptionFrame groupFrame(const QStyle* style, QStyleOptionGroupBox box, const QRect& rect,
                             const QWidget* widget) {
    box.rect = rect;
    box.subControls = QStyle::SC_GroupBoxFrame;
    QStyleOptionFrame f;
    f.QStyleOption::operator=(box);
    f.features = box.features;
    f.lineWidth = box.lineWidth;
    f.midLineWidth = box.midLineWidth;
    f.rect = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxFrame, widget);
    return f;
}

} // namespace

// The frame and title as the style draws a group box's.
void QuorvelWidget::Private::paintNativeFrame(QPainter& p, const QRegion& exposed, const Metrics& m,
                                              const QRectF& frameRect) {
    QStyle* style = widget->style();
    const host::Frame& frame = q.Frame1();
    const QPalette& pal = widget->palette();
    const QRect area = frameRect.toAlignedRect();

    QStyleOptionGroupBox box;
    box.initFrom(widget);
    box.rect = QRect(QPoint(0, 0), area.size()); // drawn with the painter at the frame's corner
    box.state &= ~QStyle::State_HasFocus;        // the focus shows on the item, not the title
    const QFont& font = labelFont(frame.FontValue());
    box.fontMetrics = QFontMetrics(font, widget);
    if (!frame.Enabled() || !widget->isEnabled()) {
        box.state &= ~QStyle::State_Enabled;
        box.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    box.textAlignment = Qt::AlignLeft;
    box.lineWidth = 1;
    box.midLineWidth = 0;
    box.features = frame.Appearance() != 0 ? QStyleOptionFrame::None : QStyleOptionFrame::Flat;
    box.palette.setColor(QPalette::WindowText, nativeColor(frame.ForeColor(), pal, true));
    if (!host::isSystemColor(frame.ForeColor()))
        box.textColor = qtc::toQColor(frame.ForeColor(), pal);

    // The frame's primitive is drawn on its own, so that the painter's clip keeps the title's
    // gap in it; where the style puts its top edge depends on the title's font and whether
    // there is a title.
    QStyleOptionGroupBox titled = box;
    titled.text = QString::fromStdString(frame.Caption());
    titled.text.replace(QLatin1Char('&'), QLatin1String("&&")); // no mnemonics
    const FrameShape& shape = frameShape(style, titled);

    // The frame where the style puts a group box's: its top edge and title as the style's
    // group box has them, the items below in the contents rectangle the layout measured.
    const int fontHeight = box.fontMetrics.height();
    const int lineY = shape.top;
    const int dy = 0;

    // The title lies in the band of its line's height (and the style's margin) at the top: a
    // repaint below it skips measuring and shaping the title.
    const QRect band(area.left(), area.top(), area.width(),
                     std::max(fontHeight + 4, lineY + shape.edge));
    if (exposed.intersects(band)) box.text = titled.text;
    box.subControls = QStyle::SC_GroupBoxLabel;
    QRect title;
    if (!box.text.isEmpty()) title = titleRect(style, box, font);
    const int dx = 0, gap = 0;

    const QStyleOptionFrame edge =
        groupFrame(style, titled, QRect(0, 0, area.width(), area.height() - dy),
                   boxWidget(!titled.text.isEmpty()));
    // Inside, away from its edges, the frame may be plain: only the rest is drawn.
    const QRegion rest = fillFrameInside(p, exposed, area.topLeft() + QPoint(0, dy), style, edge,
                                         nativeColor(frame.BackColor(), pal, false), frameRect);
    // The gap is cut in the edge alone: a style that fills the frame fills under the title too.
    QRect cut;
    if (!title.isEmpty()) {
        cut = title.translated(area.topLeft() + QPoint(dx, 0)).adjusted(-gap, 0, gap, 0);
        cut.setBottom(std::min(cut.bottom(), area.top() + lineY + shape.edge - 1));
    }
    // At a fractional device pixel ratio the edges of a clip region in logical pixels fall
    // inside device pixels, and the raster engine then puts the style's lines a device pixel
    // off from where they fall without it: a repaint of part of the frame would not match the
    // frame painted whole. There the paint event's own clip bounds the frame, and the gap is
    // filled in after it.
    const bool whole = m.dpr == std::floor(m.dpr);
    const QRegion keep = whole ? (rest & area) - cut : QRegion(area);
    // Everything the frame's and the title's pixels depend on.
    TitleKey key;
    key.style = style;
    key.font = font;
    key.state = uint(box.state);
    key.features = int(box.features);
    key.direction = int(box.direction);
    key.alignment = int(box.textAlignment);
    key.group = int(box.palette.currentColorGroup());
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key.colours[size_t(role)] = box.palette.color(QPalette::ColorRole(role)).rgba();
    key.textColourSet = box.textColor.isValid();
    key.textColour = box.textColor.rgba();
    key.back = nativeColor(frame.BackColor(), pal, false).rgba();
    key.area = area.size();
    key.edge = edge.rect;
    key.dy = dy;
    key.lineY = lineY;
    if (!keep.isEmpty() && !(whole && copyFrameEdge(p, keep, area, key, edge, frameRect))) {
        p.save();
        if (whole) p.setClipRegion(keep, Qt::IntersectClip);
        p.translate(area.left(), area.top() + dy);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &p,
                             boxWidget(!titled.text.isEmpty()));
        p.restore();
    }
    if (!whole && !cut.isEmpty()) p.fillRect(cut, nativeColor(frame.BackColor(), pal, false));

    if (!title.isEmpty()) {
        key.text = box.text;
        key.title = title;
        key.dx = dx;
        key.gap = gap;
        drawTitle(p, style, box, font, area.topLeft() + QPoint(dx, 0),
                  title.translated(area.topLeft() + QPoint(dx, 0)), area, key, m, frameRect);
    }
}

const QuorvelWidget::Private::FrameShape&
QuorvelWidget::Private::frameShape(QStyle* style, const QStyleOptionGroupBox& box) {
    FrameShape& s = caches.frameShapeCache;
    const int fontHeight = box.fontMetrics.height();
    const bool flat = box.features & QStyleOptionFrame::Flat;
    const bool titled = !box.text.isEmpty();
    if (s.style == style && s.fontHeight == fontHeight && s.flat == flat && s.titled == titled)
        return s;
    s = FrameShape{style, fontHeight, flat, titled};

    // Drawn left to right at one pixel a pixel, on a transparent image tall enough for any
    // margin a style puts above the frame.
    QStyleOptionGroupBox ltr = box;
    ltr.direction = Qt::LeftToRight;
    const QStyleOptionFrame o = groupFrame(style, ltr, QRect(0, 0, 64, 4 * fontHeight + 64),
                                           boxWidget(!box.text.isEmpty()));
    QImage img(QSize(64, 4 * fontHeight + 64), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &o, &ip, boxWidget(!box.text.isEmpty()));
    }
    // Down the middle column, away from the corners: the first painted row, then the rows
    // until the inside (filled or not) begins.
    const int x = img.width() / 2;
    const QRgb inside = img.pixel(x, img.height() / 2);
    int top = 0;
    while (top < img.height() && img.pixel(x, top) == 0)
        ++top;
    if (top == img.height()) return s; // nothing drawn: no edge to place
    int end = top;
    while (end < img.height() / 2 && img.pixel(x, end) != inside)
        ++end;
    s.top = top;
    s.edge = std::max(1, end - top);
    // A side: something other than the inside at the left, halfway down.
    for (int sx = 0; sx < 4 && !s.sides; ++sx)
        s.sides = img.pixel(sx, img.height() / 2) != inside;
    return s;
}

void QuorvelWidget::Private::paintNative(QPainter& p, const QRegion& exposed, const Metrics& m,
                                         const QRectF& frameRect) {
    QStyle* style = widget->style();
    const host::Frame& frame = q.Frame1();
    const QPalette& pal = widget->palette();
    const bool widgetOn = widget->isEnabled();
    const bool rtl = m.mirror > 0;

    // The group's colour; with a border, under the frame as it draws it.
    if (frame.BorderStyle() != 0)
        paintNativeFrame(p, exposed, m, frameRect);
    else
        p.fillRect(frameRect, nativeColor(frame.BackColor(), pal, false));

    std::vector<int> items;
    itemsIn(std::span(exposed.begin(), exposed.end()), m, items);

    // One option of each kind for all the items: only what differs is set per item.
    QStyleOptionButton radio;
    radio.initFrom(widget);
    radio.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // What the window gives every item: active, and whether the focus came by the keyboard
    // (styles that show the focus on the indicator show it only then).
    const QStyle::State windowState =
        radio.state & (QStyle::State_Active | QStyle::State_KeyboardFocusChange);
    const QSize indicator(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &radio, widget),
                          style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &radio, widget));
    const int iconExtent = style->pixelMetric(QStyle::PM_ButtonIconSize, &radio, widget);
    const QSize iconSize(iconExtent, iconExtent);
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    const QStyle::State focusState = focus.state; // with the keyboard-focus hint styles look at
    const Qt::Alignment lead = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    const bool focused = widget->hasFocus();
    const host::Font* fontFor = nullptr;
    std::optional<QFontMetricsF> fm;
    QPalette disabledPal = pal;
    disabledPal.setCurrentColorGroup(QPalette::Disabled);
    QPalette::ColorGroup groupFor = QPalette::NColorGroups;
    QColor colorFor;
    QRectF clip = frameRect;
    auto clipTo = [&](const QRectF& c) {
        if (c == clip) return;
        p.setClipRect(c);
        clip = c;
    };

    for (const int i : items) {
        // The indicator where the item's glyph shows, in the state the item shows.
        const quorvel::ItemLook look = q.itemLook(i, hoverIndex, router.shownPressed());
        const host::Image* glyph = look.indicator();
        const host::Label* label = look.caption;
        const bool checked = look.checked;
        const bool on = widgetOn && look.enabled;
        const bool marked = look.focusMark;
        QRectF square;
        QRect mark; // the indicator drawn
        if (glyph != nullptr) {
            square = pixelRect(glyph->bounds(), m);
            // The style's own size, centred in the square on whole pixels.
            const QRect r(QPoint(qRound(square.center().x() - indicator.width() / 2.0),
                                 qRound(square.center().y() - indicator.height() / 2.0)),
                          indicator);
            if (!square.isEmpty()) mark = r;
            if (!square.isEmpty() && exposed.intersects(r)) {
                radio.rect = r;
                radio.state = windowState;
                if (on) radio.state |= QStyle::State_Enabled;
                radio.state |= checked ? QStyle::State_On : QStyle::State_Off;
                if (focused && marked) radio.state |= QStyle::State_HasFocus;
                if (on && look.hover) radio.state |= QStyle::State_MouseOver;
                if (on && look.pressed) radio.state |= QStyle::State_Sunken;
                radio.palette.setCurrentColorGroup(on ? pal.currentColorGroup()
                                                      : QPalette::Disabled);
                clipTo(frameRect);
                drawIndicator(p, style, radio, m.dpr);
            }
        }
        if (label == nullptr) continue;
        const QRectF r = pixelRect(label->bounds(), m);
        if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) continue;
        if (fontFor == nullptr || !host::sameValue(*fontFor, label->FontValue())) {
            p.setFont(labelFont(label->FontValue()));
            fm.emplace(p.font(), widget);
            fontFor = &label->FontValue();
        }
        // The text in the label's box, centred in its height as a radio button's label.
        const qreal lineHeight = fm->height();
        const qreal lineTop =
            r.top() + std::max<qreal>(0, std::floor((r.height() - lineHeight) / 2));
        const qreal centreY = lineTop + lineHeight / 2;
        // Only the part inside the frame shows: the text is elided to fit that.
        const QRectF cell = r & frameRect;
        QRectF textRect(cell.left(), lineTop, cell.width(), lineHeight);
        const QString caption = QString::fromStdString(label->Caption());
        const auto icon = icons.constFind(i);
        const bool hasIcon = icon != icons.constEnd();
        const int flags = lead | Qt::AlignVCenter | Qt::TextSingleLine;
        if (on && !caption.isEmpty()) {
            const QColor color = nativeColor(label->ForeColor(), pal, true);
            if (groupFor != QPalette::Active || color != colorFor) {
                p.setPen(color);
                groupFor = QPalette::Active;
                colorFor = color;
            }
        }
        // Enabled text that fits is drawn as a glyph run where it can. Alone in its cell, with
        // glyphs that stay inside it, it needs no clip of its own: the frame's will do.
        const bool alone = on && !caption.isEmpty() && !hasIcon;
        const bool ready = alone && captionText.prepare(p, textRect, flags, caption);
        if (!(ready && !(marked && focused) && clip == frameRect &&
              cell.contains(captionText.ink())))
            clipTo(cell);
        if (hasIcon) {
            // The icon first, then the text after it, as a radio button lays out its label;
            // in a row lower than the style's icon size, as large as fits.
            const int side = std::max(
                0, std::min(iconSize.width(), static_cast<int>(std::floor(cell.height()))));
            const qreal top = std::clamp(std::round(centreY - side / 2.0), cell.top(),
                                         std::max(cell.top(), cell.bottom() - side));
            const QRectF iconRect(rtl ? textRect.right() - side : textRect.left(), top, side, side);
            icon->paint(&p, iconRect.toRect(), Qt::AlignCenter,
                        on ? QIcon::Normal : QIcon::Disabled, checked ? QIcon::On : QIcon::Off);
            const qreal shift = std::min<qreal>(iconSize.width() + 4, textRect.width());
            if (rtl)
                textRect.setRight(textRect.right() - shift);
            else
                textRect.setLeft(textRect.left() + shift);
        }
        QRectF drawn;
        if (ready) {
            captionText.drawPrepared(p);
            drawn = captionText.bounds();
        } else if (!caption.isEmpty() &&
                   !(on && !alone && captionText.draw(p, textRect, flags, caption, &drawn))) {
            // Measuring every caption would shape it twice: only one that may not fit.
            const bool mayNotFit = caption.size() * fm->maxWidth() > textRect.width();
            const QString text =
                mayNotFit ? fm->elidedText(caption, Qt::ElideRight, textRect.width()) : caption;
            if (on) {
                p.drawText(textRect, flags, text, &drawn);
            } else {
                // Disabled text as the style draws a disabled radio button's (some etch it).
                const QRect line = textRect.toAlignedRect();
                style->drawItemText(&p, line, flags, disabledPal, false, text,
                                    QPalette::WindowText);
                if (marked && focused)
                    drawn = style->itemTextRect(QFontMetrics(p.font(), widget), line, flags, false,
                                                text);
            }
        }
        if (marked && focused) {
            // Where the style puts a radio button's focus frame, for the item's box (its
            // indicator and label) and the text drawn.
            QStyleOptionButton item = radio;
            item.rect = (r | square).toAlignedRect();
            item.text = caption;
            if (hasIcon) item.icon = *icon;
            item.iconSize = iconSize;
            item.fontMetrics = QFontMetrics(p.font(), widget);
            focus.rect = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &item, widget);
            if (focus.rect.isEmpty())
                focus.rect =
                    (drawn.isEmpty() ? textRect : drawn).toAlignedRect().adjusted(-3, -2, 3, 2);
            focus.rect &= r.toAlignedRect() | mark;
            focus.state = (focusState | QStyle::State_HasFocus) & ~QStyle::State_Enabled;
            if (on) focus.state |= QStyle::State_Enabled;
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, widget);
        }
    }
}
