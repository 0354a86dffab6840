// QuorvelWidget: the scene painted in one pass, back to front: the frame with its border and
// title, then item by item the glyphs and the caption. Everything inside the frame is clipped
// by it; the surface outside the frame shows the container's background.
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "qt/qt_convert.h"
#include "qt/widget_private.h"
#include "resources/pictures.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

namespace {

// A one-pixel outline just inside `r` (whose edges lie on the device pixel grid).
void outline(QPainter& p, const QRectF& r, const QColor& color) {
    const qreal px = 1.0; // one logical pixel, sharp at any device pixel ratio
    p.fillRect(QRectF(r.left(), r.top(), r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.bottom() - px, r.width(), px), color);
    p.fillRect(QRectF(r.left(), r.top(), px, r.height()), color);
    p.fillRect(QRectF(r.right() - px, r.top(), px, r.height()), color);
}

} // namespace

QPixmap QuorvelWidget::Private::picture(host::Picture id, QSize device, qreal dpr) {
    const quint64 key = (quint64{static_cast<uint8_t>(id)} << 48) |
                        (quint64(quint32(device.width()) & 0xFFFFFF) << 24) |
                        (quint32(device.height()) & 0xFFFFFF);
    auto it = pictures.find(key);
    if (it != pictures.end()) {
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
        pix.setDevicePixelRatio(dpr);
    }
    // Many sizes seen in a row (a zoom) would grow the cache without bound.
    if (pictures.size() > 64) pictures.clear();
    pictures.insert(key, pix);
    return pix;
}

const QFont& QuorvelWidget::Private::labelFont(const host::Font& f) {
    if (!fontCache || !host::sameValue(fontCache->first, f)) fontCache.emplace(f, qtc::toQFont(f));
    return fontCache->second;
}

void QuorvelWidget::paintEvent(QPaintEvent* e) {
    // Qt paints what it was asked to.
    d->dirty.clear();
    const host::Frame& frame = d->q.Frame1();
    if (!frame.Visible()) return;
    const Private::Metrics m = d->currentMetrics();
    d->changeMetrics = m;
    const QPalette pal = palette();
    const QRegion& exposed = e->region();
    const QRectF frameRect = Private::pixelRect(frame.bounds(), m);
    if (frameRect.isEmpty()) return;

    QPainter p(this);
    p.setClipRect(frameRect);

    // The frame: the group's background, then its border and title.
    p.fillRect(frameRect, qtc::toQColor(frame.BackColor(), pal));
    if (frame.BorderStyle() != 0) {
        const QFont font = d->labelFont(frame.FontValue());
        const QFontMetricsF fm(font, this);
        // The border runs through the middle of the title's line.
        const qreal lineY = frameRect.top() + std::floor(fm.height() / 2);
        const QRectF border(frameRect.left(), lineY, frameRect.width(), frameRect.bottom() - lineY);
        if (frame.Appearance() != 0) {
            // Etched: a shadow line with a highlight line beside it.
            const QRectF outer = border.adjusted(0, 0, -1, -1);
            outline(p, outer.translated(1, 1), pal.color(QPalette::Light));
            outline(p, outer, pal.color(QPalette::Dark));
        } else {
            outline(p, border, qtc::systemColor(6, pal)); // the window-frame colour
        }
        // The title lies in the band of its line's height at the frame's top: a repaint below
        // it skips measuring and shaping the title.
        const QRectF band(frameRect.left(), frameRect.top(), frameRect.width(), fm.height());
        const QString title = exposed.intersects(band.toAlignedRect())
                                  ? QString::fromStdString(frame.Caption())
                                  : QString();
        if (!title.isEmpty()) {
            const qreal pad = std::round(qtc::twipsToPx(30, m.dpiX));
            const qreal left = frameRect.left() + std::round(qtc::twipsToPx(105, m.dpiX));
            const QRectF titleRect(left, frameRect.top(), fm.horizontalAdvance(title) + 2 * pad,
                                   fm.height());
            p.fillRect(titleRect, qtc::toQColor(frame.BackColor(), pal));
            QPalette tp = pal;
            tp.setColor(QPalette::WindowText, qtc::toQColor(frame.ForeColor(), pal));
            if (!frame.Enabled()) tp.setCurrentColorGroup(QPalette::Disabled);
            p.setFont(font);
            style()->drawItemText(&p, titleRect.adjusted(pad, 0, 0, 0).toAlignedRect(),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tp,
                                  frame.Enabled(), title, QPalette::WindowText);
        }
    }

    // The items that meet the exposed region, back to front as they were loaded.
    std::vector<int> items;
    d->itemsIn(std::span(exposed.begin(), exposed.end()), m, items);
    const auto& images1 = d->q.Image1();
    const auto& images2 = d->q.Image2();
    const auto& images3 = d->q.Image3();
    const auto& labels = d->q.Label1();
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
            const QSize own = d->pictureSize(img.PictureId());
            logical = QSizeF(qtc::twipsToPx(own.width() * 15.0, m.dpiX),
                             qtc::twipsToPx(own.height() * 15.0, m.dpiY));
        }
        const QSize device(qRound(logical.width() * m.dpr), qRound(logical.height() * m.dpr));
        const QPixmap pix = d->picture(img.PictureId(), device, m.dpr);
        if (pix.isNull()) return;
        // Cut off only when it reaches past the image: r lies on the device pixel grid, so a
        // picture no larger drawn at its corner stays inside it.
        const bool inside = logical.width() <= r.width() && logical.height() <= r.height();
        clipTo(inside ? frameRect : (r & frameRect));
        p.drawPixmap(r.topLeft(), pix);
    };
    // Consecutive captions mostly share their font, colour and state: the painter's font and
    // the palette are set up again only when these change.
    QPalette tp = pal;
    std::optional<std::pair<QColor, bool>> tpFor;
    const host::Font* fontFor = nullptr;
    for (const int i : items) {
        if (images1.exists(i)) paintImage(images1[i]);
        if (images2.exists(i)) paintImage(images2[i]);
        if (images3.exists(i)) paintImage(images3[i]);
        if (!labels.exists(i)) continue;
        const host::Label& label = labels[i];
        if (!label.shown()) continue;
        const QRectF r = Private::pixelRect(label.bounds(), m);
        if (r.isEmpty() || !exposed.intersects(r.toAlignedRect())) continue;
        const QColor fore = qtc::toQColor(label.ForeColor(), pal);
        // The caption and its mark are cut off at the caption's edges.
        clipTo(r & frameRect);
        if (!label.Caption().empty()) {
            if (fontFor == nullptr || !host::sameValue(*fontFor, label.FontValue())) {
                p.setFont(d->labelFont(label.FontValue()));
                fontFor = &label.FontValue();
            }
            if (!tpFor || tpFor->first != fore || tpFor->second != label.Enabled()) {
                tp = pal;
                tp.setColor(QPalette::WindowText, fore);
                if (!label.Enabled()) tp.setCurrentColorGroup(QPalette::Disabled);
                tpFor.emplace(fore, label.Enabled());
            }
            // Captions are transparent over the group's background. The text starts one
            // pixel in, where the focus mark's border leaves room for it.
            const QRect textRect = r.adjusted(2, 1, 0, 0).toAlignedRect();
            style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                  tp, label.Enabled(), QString::fromStdString(label.Caption()),
                                  QPalette::WindowText);
        }
        if (label.BorderStyle() != 0) outline(p, r, fore);
    }
}
