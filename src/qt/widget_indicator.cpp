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
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <optional>

#include "qt/widget_private.h"

namespace {

bool copiesOn = true;
long copiesMade = 0;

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
    const QRgb first = reinterpret_cast<const QRgb*>(img.constScanLine(r.top()))[r.left()];
    if (qAlpha(first) != 255 && img.format() != QImage::Format_RGB32) return std::nullopt;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] != first) return std::nullopt;
    }
    return first;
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
    if (const auto it = indicators.constFind(key); it != indicators.constEnd()) return *it;

    QImage img = drawnOn(style, opt, widget, dpr, format, under, QPoint(0, 0));
    // A style that anchors its drawing to the widget rather than to the indicator draws
    // differently elsewhere: such a look is drawn by the style at every item (a null image).
    const QPoint away(qRound(7 * dpr), qRound(5 * dpr));
    if (drawnOn(style, opt, widget, dpr, format, under, away) != img) img = QImage();
    // Bounded: a style, palette or background changing often would otherwise grow it.
    if (indicators.size() >= 256) indicators.clear();
    indicators.insert(key, img);
    return img;
}

void QuorvelWidget::Private::drawIndicator(QPainter& p, QStyle* style,
                                           const QStyleOptionButton& opt, qreal dpr) {
    // A copy lands on the device pixels the style would draw only at a whole device pixel
    // ratio, with the painter placing whole pixels and replacing what it covers.
    const QTransform& t = p.deviceTransform();
    const QImage* target = copiesOn ? paintedImage(p) : nullptr;
    if (target != nullptr && dpr == std::floor(dpr) && t.type() <= QTransform::TxScale &&
        t.m11() == dpr && t.m22() == dpr && t.dx() == std::floor(t.dx()) &&
        t.dy() == std::floor(t.dy()) && p.opacity() == 1.0 &&
        p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        const QRect device = t.mapRect(QRectF(opt.rect)).toAlignedRect();
        if (const auto under = plainColour(*target, device)) {
            const QImage img = indicatorImage(style, opt, dpr, target->format(), *under);
            if (!img.isNull()) {
                p.drawImage(opt.rect.topLeft(), img);
                ++copiesMade;
                return;
            }
        }
    }
    style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, widget);
}

void quorvel::qt::setIndicatorCopies(bool on) {
    copiesOn = on;
}

long quorvel::qt::indicatorCopiesMade() {
    return copiesMade;
}
