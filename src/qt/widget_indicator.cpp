// QuorvelWidget: the native look's radio indicators, drawn by the style once per distinct look
// and background and copied from that drawing for every item that looks the same. A grid of
// thousands of items shows only a handful of looks (checked or not, enabled or not, focus,
// hover, press).
//
// A copy gives the style's own pixels only where what lies under it is what lay under the
// drawing: the indicator is drawn onto the plain colour it will cover, read from the image
// being painted, and used only where that image shows that colour under the whole indicator.
// Drawn onto transparency and blended instead, antialiased edges would round differently.
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>

#include "qt/seams.h"
#include "qt/widget_private.h"

namespace {

// Tests compare the copies with the style's own drawing (see qt/seams.h).
#ifdef QUORVEL_TEST_SEAMS
bool copiesOn = true;
#else
constexpr bool copiesOn = true;
#endif
long copiesMade = 0;
long fillsMade = 0;
long edgeCopiesMade = 0;

// The image a raster painter draws on (a window's backing store), whose pixels can be read;
// null for any other device.
const QImage* paintedImage(QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) return nullptr;
    const QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    const auto* img = static_cast<const QImage*>(device);
    if (img->depth() != 32 || img->format() == QImage::Format_ARGB32) return nullptr;
    return img;
}

// The one colour (an opaque pixel) that `img` shows all over `r`; nullopt if it shows more.
std::optional<QRgb> plainColour(const QImage& img, const QRect& r) {
    if (r.isEmpty() || !img.rect().contains(r)) return std::nullopt;
    const uchar* bits = img.constBits();
    const qsizetype stride = img.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride) + r.left(); };
    // The rows are far apart in a large image and seldom in the cache: asked for all at once,
    // they arrive together rather than one after another.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        __builtin_prefetch(row(y));
        __builtin_prefetch(row(y) + r.width() - 1);
    }
    const QRgb first = row(r.top())[0];
    if (qAlpha(first) != 255 && img.format() != QImage::Format_RGB32) return std::nullopt;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* line = row(y);
        for (int x = 0; x < r.width(); ++x)
            if (line[x] != first) return std::nullopt;
    }
    return first;
}

// The one colour that `img` shows all over the parts of `r` inside `clip` (device pixels; an
// empty clip clips nothing): what lies under the pixels a drawing at `r` can change.
std::optional<QRgb> plainColour(const QImage& img, const QRect& r, const QRegion& clip) {
    if (clip.isEmpty()) return plainColour(img, r);
    std::optional<QRgb> colour;
    for (const QRect& c : clip) {
        const QRect part = c & r;
        if (part.isEmpty()) continue;
        const auto k = plainColour(img, part);
        if (!k || (colour && *k != *colour)) return std::nullopt;
        colour = k;
    }
    return colour;
}

// Whether the painter places whole device pixels at a whole device pixel ratio `dpr`, replacing
// what it covers with what it draws.
bool wholePixels(const QPainter& p, qreal dpr) {
    const QTransform& t = p.deviceTransform();
    return dpr == std::floor(dpr) && t.type() <= QTransform::TxScale && t.m11() == dpr &&
           t.m22() == dpr && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) &&
           p.opacity() == 1.0 && p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The indicator `opt` drawn by the style onto `pixel`, `offset` device pixels in from the
// corner of an image of `format`: the indicator's pixels.
QImage drawnOn(QStyle* style, const QStyleOptionButton& opt, const QWidget* widget, qreal dpr,
               QImage::Format format, QRgb pixel, QPoint offset) {
    const QSize device(qRound(opt.rect.width() * dpr), qRound(opt.rect.height() * dpr));
    QImage img(device + QSize(2 * offset.x(), 2 * offset.y()), format);
    img.setDevicePixelRatio(dpr);
    img.fill(uint(pixel));
    {
        QPainter p(&img);
        QStyleOptionButton o = opt;
        o.rect.moveTopLeft(QPoint(qRound(offset.x() / dpr), qRound(offset.y() / dpr)));
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &o, &p, widget);
    }
    QImage out = img.copy(QRect(offset, device));
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace

QImage QuorvelWidget::Private::indicatorImage(QStyle* style, const QStyleOptionButton& opt,
                                              qreal dpr, QImage::Format format, QRgb under) {
    const IndicatorKey key{style,
                           opt.palette.cacheKey(),
                           int(opt.palette.currentColorGroup()),
                           uint(opt.state),
                           opt.rect.width(),
                           opt.rect.height(),
                           dpr,
                           int(opt.direction),
                           int(format),
                           under};
    if (const auto it = caches.indicators.constFind(key); it != caches.indicators.constEnd())
        return *it;

    QImage img = drawnOn(style, opt, widget, dpr, format, under, QPoint(0, 0));
    // A style that anchors its drawing to the widget rather than to the indicator draws
    // differently elsewhere: such a look is drawn by the style at every item (a null image).
    const QPoint away(qRound(7 * dpr), qRound(5 * dpr));
    if (drawnOn(style, opt, widget, dpr, format, under, away) != img) img = QImage();
    // Bounded: a style, palette or background changing often would otherwise grow it.
    if (caches.indicators.size() >= 256) caches.indicators.clear();
    caches.indicators.insert(key, img);
    return img;
}

void QuorvelWidget::Private::drawIndicator(QPainter& p, QStyle* style,
                                           const QStyleOptionButton& opt, qreal dpr) {
    // A copy lands on the device pixels the style would draw only at a whole device pixel
    // ratio, with the painter placing whole pixels and replacing what it covers.
    const QImage* target = paintedImage(p);
    if (target != nullptr && wholePixels(p, dpr)) {
        const QRect device = p.deviceTransform().mapRect(QRectF(opt.rect)).toAlignedRect();
        // Only what the paint may change needs the colour: a repaint that cuts through the
        // indicator leaves the rest as it was.
        if (const auto under = copiesOn
                                   ? plainColour(*target, device, p.paintEngine()->systemClip())
                                   : std::nullopt) {
            const QImage img = indicatorImage(style, opt, dpr, target->format(), *under);
            if (!img.isNull()) {
                p.drawImage(opt.rect.topLeft(), img);
                ++copiesMade;
                return;
            }
        }
        // Across the image's edge (a part of the control rendered into an image of that part),
        // the style's antialiased outline rounds one colour level differently along the edge
        // than drawn whole: it is drawn whole over a copy of what lies there (nothing beyond the
        // edge), and the part on the image put back.
        if (!target->rect().contains(device) && p.worldTransform().isIdentity()) {
            QImage scratch = target->copy(device);
            scratch.setDevicePixelRatio(dpr);
            {
                QPainter ip(&scratch);
                ip.setRenderHints(p.renderHints());
                ip.setPen(p.pen());
                ip.setBrush(p.brush());
                ip.setFont(p.font());
                ip.translate(-opt.rect.topLeft());
                if (p.hasClipping()) ip.setClipPath(p.clipPath());
                style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &ip, widget);
            }
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(opt.rect.topLeft(), scratch);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            return;
        }
    }
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, widget);
}

#ifdef QUORVEL_TEST_SEAMS
void quorvel::qt::setPaintCopies(bool on) {
    copiesOn = on;
}
#endif

long quorvel::qt::paintCopiesMade() {
    return copiesMade;
}

long quorvel::qt::paintFillsMade() {
    return fillsMade;
}

long quorvel::qt::paintEdgeCopiesMade() {
    return edgeCopiesMade;
}

// ---- the frame's inside ----------------------------------------------------------------------

namespace {

// The group-box frame `edge` drawn by the style onto `under` at `size`: where, in from each
// side, its inside begins, and the one colour it has there; an empty result when it has none.
struct Inside {
    QMargins insets;
    std::optional<QRgb> colour;
};
Inside probeInside(QStyle* style, QStyleOptionFrame edge, const QWidget* widget, qreal dpr,
                   QImage::Format format, QRgb under, QSize size) {
    edge.rect = QRect(QPoint(0, 0), size);
    QImage img(size * int(dpr), format);
    img.setDevicePixelRatio(dpr);
    img.fill(uint(under));
    {
        QPainter p(&img);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &p, widget);
    }
    const int w = img.width(), h = img.height();
    const QRgb inside = img.pixel(w / 2, h / 2);
    // From a side to the middle: past what shows the colour beneath, then past the edge.
    auto scan = [&](QPoint from, QPoint step, int limit) {
        int k = 0;
        auto at = [&](int i) { return img.pixel(from + step * i); };
        while (k < limit && at(k) == under && under != inside)
            ++k;
        while (k < limit && at(k) != inside)
            ++k;
        return k;
    };
    QMargins m(scan({0, h / 2}, {1, 0}, w / 2), scan({w / 2, 0}, {0, 1}, h / 2),
               scan({w - 1, h / 2}, {-1, 0}, w / 2), scan({w / 2, h - 1}, {0, -1}, h / 2));
    // Rounded corners reach further in than the sides: in until the whole inside is one colour.
    for (int grow = 0; grow <= 12; ++grow, m += QMargins(1, 1, 1, 1)) {
        const QRect r = img.rect().marginsRemoved(m);
        if (r.width() < 4 || r.height() < 4) break;
        bool plain = true;
        for (int y = r.top(); y <= r.bottom() && plain; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = r.left(); x <= r.right() && plain; ++x)
                plain = line[x] == inside;
        }
        if (plain) return {m, inside};
    }
    return {};
}

} // namespace

QRegion QuorvelWidget::Private::fillFrameInside(QPainter& p, const QRegion& exposed, QPoint origin,
                                                QStyle* style, const QStyleOptionFrame& edge,
                                                const QColor& back, const QRectF& frameRect) {
    // Where nothing is known of the inside, the group's colour under all of the style's frame.
    auto byStyle = [&] {
        p.fillRect(frameRect, back);
        return exposed;
    };
    const qreal dpr = p.deviceTransform().m11();
    const QImage* target = copiesOn ? paintedImage(p) : nullptr;
    if (target == nullptr || back.alpha() != 255 || !wholePixels(p, dpr)) return byStyle();
    const QRgb under = back.rgba();
    FrameInsideKey key{style,
                       {},
                       uint(edge.state),
                       int(edge.features),
                       edge.fontMetrics.height(),
                       int(edge.direction),
                       dpr,
                       int(target->format()),
                       under};
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& b = edge.palette.brush(QPalette::ColorRole(role));
        // A gradient or a texture is more than its colour.
        if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return byStyle();
        key.colours[size_t(role)] = b.color().rgba();
    }
    auto it = caches.frameInsides.find(key);
    if (it == caches.frameInsides.end()) {
        // The same inside at two sizes: a style whose inside changes with the size (a gradient
        // across it) keeps drawing it.
        const int fh = edge.fontMetrics.height();
        const Inside small = probeInside(style, edge, boxWidget(!q.Frame1().Caption().empty()), dpr,
                                         target->format(), under, QSize(64, 4 * fh + 64));
        const Inside large = probeInside(style, edge, boxWidget(!q.Frame1().Caption().empty()), dpr,
                                         target->format(), under, QSize(160, 4 * fh + 160));
        FrameInside found;
        if (small.colour && small.colour == large.colour && small.insets == large.insets) {
            const int d = int(dpr);
            const QMargins& m = small.insets;
            found.insets = QMargins((m.left() + d - 1) / d, (m.top() + d - 1) / d,
                                    (m.right() + d - 1) / d, (m.bottom() + d - 1) / d);
            found.colour = small.colour;
        }
        if (caches.frameInsides.size() >= 16) caches.frameInsides.clear();
        it = caches.frameInsides.insert(key, found);
    }
    const FrameInside& in = *it;
    if (!in.colour) return byStyle();
    const QRect inner =
        QRect(origin + edge.rect.topLeft(), edge.rect.size()).marginsRemoved(in.insets);
    // What the style's frame leaves there over the group's colour, filled in one step (the
    // probe drew it over that opaque colour); the style draws only the strips along the edges
    // that the exposed region reaches, over the group's colour.
    const QColor colour = QColor::fromRgb(*in.colour);
    const QRegion rest = exposed - inner;
    const QRegion inside = exposed.intersected(inner);
    for (const QRect& r : rest)
        p.fillRect(r, back);
    for (const QRect& r : inside) {
        p.fillRect(r, colour);
        ++fillsMade;
    }
    return rest;
}

// ---- the frame's title ----------------------------------------------------------------------

namespace {

// What `draw` paints (in the widget's coordinates) over `rect`, drawn into an image of its
// device pixels twice, at device offsets 7 and 5 pixels apart: null where the two differ (a
// drawing aligned to the device, which a copy elsewhere would not give).
template <class F>
QImage drawnTwice(const QRect& rect, qreal dpr, QImage::Format format, F&& draw) {
    auto drawn = [&](QPoint offset) {
        const QSize device(rect.width() * int(dpr), rect.height() * int(dpr));
        QImage img(device + QSize(2 * offset.x(), 2 * offset.y()), format);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.translate(QPointF(offset) / dpr - QPointF(rect.topLeft()));
            draw(ip);
        }
        QImage out = img.copy(QRect(offset, device));
        out.setDevicePixelRatio(dpr);
        return out;
    };
    QImage img = drawn(QPoint(0, 0));
    return drawn(QPoint(7, 5)) == img ? img : QImage();
}

} // namespace

void QuorvelWidget::Private::drawTitle(QPainter& p, QStyle* style, const QStyleOptionGroupBox& box,
                                       const QFont& font, QPoint origin, const QRect& at,
                                       const QRect& area, TitleKey key, const Metrics& m,
                                       const QRectF& frameRect) {
    auto byStyle = [&] {
        p.save();
        p.translate(origin);
        p.setFont(font);
        style->drawComplexControl(QStyle::CC_GroupBox, &box, &p, boxWidget(!box.text.isEmpty()));
        p.restore();
    };
    // Copied at whole device pixels, onto an image the painter replaces pixels of; the copy is
    // the style's own drawing wherever that does not depend on where it lands (drawnTwice).
    const qreal dpr = p.deviceTransform().m11();
    const QImage* target = copiesOn && !drawingTitle ? paintedImage(p) : nullptr;
    if (target == nullptr || !wholePixels(p, dpr) || !area.contains(at)) return byStyle();
    key.dpr = dpr;
    key.format = int(target->format());
    // With a margin for glyphs that reach past the title's rectangle (an italic's overhang).
    const int margin = std::max(4, box.fontMetrics.height() / 2);
    const QRect copied = at.adjusted(-margin, -margin, margin, margin) & area;
    if (!caches.titleCopy || !(caches.titleCopy->key == key)) {
        // A look seen for the first time is drawn by the style: the copy is made when the same
        // look is painted again, so that a run of looks each painted once (a resize changes the
        // frame's size at every step) costs no more than before.
        if (!(caches.titleSeen == key)) {
            caches.titleSeen = std::move(key);
            return byStyle();
        }
        // The frame and title drawn as this paint draws them, into an image of the copied
        // rectangle.
        QImage img = drawnTwice(copied, dpr, target->format(), [&](QPainter& ip) {
            ip.setClipRect(frameRect);
            ip.fillRect(frameRect, QColor::fromRgba(key.back));
            drawingTitle = true;
            paintNativeFrame(ip, QRegion(copied), m, frameRect);
            drawingTitle = false;
        });
        caches.titleCopy = TitleCopy{std::move(key), std::move(img)};
    }
    if (caches.titleCopy->image.isNull()) return byStyle();
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(copied.topLeft(), caches.titleCopy->image);
    p.restore();
    ++copiesMade;
}

// ---- the frame's edge ------------------------------------------------------------------------

bool QuorvelWidget::Private::copyFrameEdge(QPainter& p, const QRegion& keep, const QRect& area,
                                           TitleKey look, const QStyleOptionFrame& edge,
                                           const QRectF& frameRect) {
    // Styles draw a frame from pictures loaded by name at every call (the costly part): a copy
    // of the drawing, at whole device pixels, over the group's colour opaque (which the copy
    // replaces as the style's drawing would cover it), where the drawing does not depend on
    // where it lands (drawnTwice).
    QStyle* style = widget->style();
    const qreal dpr = p.deviceTransform().m11();
    const QImage* target = copiesOn && !drawingTitle ? paintedImage(p) : nullptr;
    if (target == nullptr || !wholePixels(p, dpr) || qAlpha(look.back) != 255) return false;
    look.dpr = dpr;
    look.format = int(target->format());
    const QRegion local = keep.translated(-area.topLeft());
    auto found =
        std::find_if(caches.edgeCopies.begin(), caches.edgeCopies.end(), [&](const EdgeCopy& c) {
            return c.area == area && c.keep == local && c.look == look;
        });
    if (found == caches.edgeCopies.end()) {
        // Seen once: drawn by the style. Bounded: a few clips by the edges are repeated.
        if (caches.edgeCopies.size() >= 8) caches.edgeCopies.erase(caches.edgeCopies.begin());
        caches.edgeCopies.push_back(EdgeCopy{std::move(look), area, local, false, {}});
        return false;
    }
    std::rotate(found, found + 1, caches.edgeCopies.end());
    EdgeCopy& copy = caches.edgeCopies.back();
    const QRect bounds = keep.boundingRect();
    if (!copy.made) {
        // The frame drawn as this paint draws it, under the same clip, into an image of the
        // clip's bounds.
        copy.image = drawnTwice(bounds, dpr, target->format(), [&](QPainter& ip) {
            ip.setClipRect(frameRect);
            ip.fillRect(frameRect, QColor::fromRgba(copy.look.back));
            ip.setClipRegion(keep, Qt::IntersectClip);
            ip.translate(area.topLeft());
            style->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &ip,
                                 boxWidget(!q.Frame1().Caption().empty()));
        });
        copy.made = true;
    }
    if (copy.image.isNull()) return false;
    // Rectangle by rectangle, with no clip of its own.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : keep) {
        const QPoint from = (r.topLeft() - bounds.topLeft()) * int(dpr);
        p.drawImage(QRectF(r), copy.image, QRectF(QRect(from, r.size() * int(dpr))));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ++edgeCopiesMade;
    return true;
}

QRect QuorvelWidget::Private::titleRect(QStyle* style, const QStyleOptionGroupBox& box,
                                        const QFont& font) {
    TitleRect& c = caches.titleRectCache;
    if (c.style == style && c.text == box.text && c.rect == box.rect && c.font == font &&
        c.state == uint(box.state) && c.features == int(box.features) &&
        c.direction == int(box.direction) && c.alignment == int(box.textAlignment))
        return c.title;
    c = TitleRect{style,
                  box.text,
                  box.rect,
                  font,
                  uint(box.state),
                  int(box.features),
                  int(box.direction),
                  int(box.textAlignment),
                  style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel,
                                        boxWidget(!box.text.isEmpty()))};
    return c.title;
}
