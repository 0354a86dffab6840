// QuorvelWidget's native look: the frame and title as the style draws a group box's, then each
// item as it draws a radio button: the indicator, the icon, the caption and the focus frame,
// from the item's look in the core.
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "qt/widget_private.h"
#include "qtgui/qt_convert.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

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

// ---- the frame and title --------------------------------------------------------------------

QStyleOptionGroupBox QuorvelWidget::Private::nativeFrameOption(const QRect& area,
                                                               const QFont& font) const {
    const host::Frame& frame = q.Frame1();
    const QPalette& pal = widget->palette();
    QStyleOptionGroupBox box = groupBoxOption(font, QString::fromStdString(frame.Caption()));
    box.rect = QRect(QPoint(0, 0), area.size()); // drawn with the painter at the frame's corner
    if (!frame.Enabled() || !widget->isEnabled()) {
        box.state &= ~QStyle::State_Enabled;
        box.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    box.palette.setColor(QPalette::WindowText, nativeColor(frame.ForeColor(), pal, true));
    if (!host::isSystemColor(frame.ForeColor()))
        box.textColor = qtc::toQColor(frame.ForeColor(), pal);
    return box;
}

QuorvelWidget::Private::TitleKey
QuorvelWidget::Private::frameKey(QStyle* style, const QStyleOptionGroupBox& box, const QFont& font,
                                 const QColor& back, const QRect& area, const QRect& edge,
                                 int lineY) const {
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
    key.back = back.rgba();
    key.area = area.size();
    key.edge = edge;
    key.lineY = lineY;
    return key;
}

void QuorvelWidget::Private::paintNativeFrame(QPainter& p, const QRegion& exposed, const Metrics& m,
                                              const QRectF& frameRect) {
    QStyle* style = widget->style();
    const host::Frame& frame = q.Frame1();
    // The frame's whole logical pixels, as a group box's rectangle: its edges snapped to the
    // device pixels lie less than half a logical pixel from them.
    const QRect area = frameRect.toRect();
    const QFont& font = labelFont(frame.FontValue());
    const QColor back = nativeColor(frame.BackColor(), widget->palette(), false);

    // The frame's primitive is drawn on its own, so that the painter's clip keeps the title's
    // gap in it; where the style puts its top edge depends on the title's font and whether
    // there is a title.
    const QStyleOptionGroupBox titled = nativeFrameOption(area, font);
    const FrameShape& shape = frameShape(style, titled);
    QWidget* const boxed = boxWidget(!titled.text.isEmpty());

    // The title lies in the band of its line's height (and the style's margin) at the top: a
    // repaint below it skips measuring and shaping the title.
    QStyleOptionGroupBox box = titled;
    const QRect band(area.left(), area.top(), area.width(),
                     std::max(box.fontMetrics.height() + 4, shape.top + shape.edge));
    if (!exposed.intersects(band)) box.text.clear();
    box.subControls = QStyle::SC_GroupBoxLabel;
    const QRect title = box.text.isEmpty() ? QRect() : titleRect(style, box, font);

    const QStyleOptionFrame edge =
        groupFrame(style, titled, QRect(QPoint(0, 0), area.size()), boxed);
    // Inside, away from its edges, the frame may be plain: only the rest is drawn.
    const QRegion rest = fillFrameInside(p, exposed, area.topLeft(), style, edge, back, frameRect);
    // The gap is cut in the edge alone: a style that fills the frame fills under the title too.
    QRect cut;
    if (!title.isEmpty()) {
        cut = title.translated(area.topLeft());
        cut.setBottom(std::min(cut.bottom(), area.top() + shape.top + shape.edge - 1));
    }
    // At a fractional device pixel ratio the edges of a clip region in logical pixels fall
    // inside device pixels, and the raster engine then puts the style's lines a device pixel
    // off from where they fall without it: a repaint of part of the frame would not match the
    // frame painted whole. There the paint event's own clip bounds the frame, and the gap is
    // filled in after it.
    const bool whole = m.dpr == std::floor(m.dpr);
    const QRegion keep = whole ? (rest & area) - cut : QRegion(area);
    TitleKey key = frameKey(style, box, font, back, area, edge.rect, shape.top);
    if (!keep.isEmpty() && !(whole && copyFrameEdge(p, keep, area, key, edge, frameRect))) {
        p.save();
        if (whole) p.setClipRegion(keep, Qt::IntersectClip);
        p.translate(area.topLeft());
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &p, boxed);
        p.restore();
    }
    if (!whole && !cut.isEmpty()) p.fillRect(cut, back);

    if (!title.isEmpty()) {
        key.text = box.text;
        key.title = title;
        drawTitle(p, style, box, font, area.topLeft(), title.translated(area.topLeft()), area, key,
                  m, frameRect);
    }
}

void QuorvelWidget::Private::paintSheetFrame(QPainter& p, const QRectF& frameRect) {
    // As a group box paints itself: the sheet's rule for the widget gives the background, the
    // border and the box, its `::title` rule the title; over the frame's whole logical pixels.
    const QRect area = frameRect.toRect();
    const QFont& font = labelFont(q.Frame1().FontValue());
    QStyleOptionGroupBox box = nativeFrameOption(area, font);
    box.rect = area;
    p.save();
    p.setFont(font);
    widget->style()->drawComplexControl(QStyle::CC_GroupBox, &box, &p, widget);
    p.restore();
}

void QuorvelWidget::Private::paintSheetBackground(QPainter& p, const QRectF& frameRect) {
    // An untitled frame with the style's own border: the sheet's rule gives the background and
    // the box, the style the frame, handed the group box that tells it there is no title.
    const QRect area = frameRect.toRect();
    const QFont& font = labelFont(q.Frame1().FontValue());
    QStyleOptionGroupBox box = nativeFrameOption(area, font);
    box.rect = area;
    QStyle* style = widget->style();
    QStyleOption back;
    back.initFrom(widget);
    back.rect = area;
    style->drawPrimitive(QStyle::PE_Widget, &back, &p, widget);
    QWidget* const boxed = boxWidget(false);
    const QStyleOptionFrame edge = groupFrame(style, box, area, widget);
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &edge, &p, boxed);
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

// ---- the items ------------------------------------------------------------------------------

// One pass over the items a paint meets: the options, font and pen every item shares are set up
// once, and only what differs is set per item.
struct QuorvelWidget::Private::NativeItems {
    NativeItems(Private& d, QPainter& p, const QRegion& exposed, const Metrics& m,
                const QRectF& frameRect);
    void paint(int i);

private:
    // The indicator where the item's glyph shows, in the state the item shows; the square it
    // is centred in and the rectangle drawn (both empty without a glyph).
    struct Indicator {
        QRectF square;
        QRect drawn;
    };
    Indicator indicator(const quorvel::ItemLook& look, bool on);
    // The radio button's state for the item's look.
    QStyle::State stateOf(const quorvel::ItemLook& look, bool on) const;
    // The caption's line, its text and what it shows besides: laid out in the label's box.
    struct Caption {
        QRectF box, cell, text;
        qreal centreY = 0;
        QString caption;
        const QIcon* icon = nullptr;
        bool on = false, checked = false, focus = false;
    };
    void useFont(const host::Label& label);
    void usePen(const host::Label& label);
    void clipTo(const QRectF& c);
    // The icon before the text, as a radio button lays out its label; the text's line then
    // starts after it.
    void drawIcon(Caption& c);
    // The text, elided to what shows; returns where it was drawn, where the focus frame needs it.
    QRectF drawText(const Caption& c, bool prepared);
    void drawFocus(const Caption& c, const Indicator& ind, const QRectF& drawn);
    // Under a style sheet: the item whole, as the style draws a radio button in its box (the
    // cell), the items' rules standing for the button's own.
    void drawSheetItem(int i, const quorvel::ItemLook& look, bool on);

    Private& d;
    QPainter& p;
    const QRegion& exposed;
    const Metrics& m;
    const QRectF frameRect;
    QStyle* const style;
    const QPalette& pal;
    QPalette disabledPal;
    const bool widgetOn, rtl, focused;
    QStyleOptionButton radio;
    // What the window gives every item: active, and whether the focus came by the keyboard
    // (styles that show the focus on the indicator show it only then).
    QStyle::State windowState;
    QSize indicatorSize, iconSize;
    QStyleOptionFocusRect focus;
    QStyle::State focusState; // with the keyboard-focus hint styles look at
    Qt::Alignment lead;
    int flags;
    QWidget* const item; // what the style is handed for an item's parts
    const quorvel::host::Measures* measured;
    const host::Font* fontFor = nullptr;
    std::optional<QFontMetricsF> fm;
    QPalette::ColorGroup groupFor = QPalette::NColorGroups;
    QColor colorFor;
    QRectF clip;
};

QuorvelWidget::Private::NativeItems::NativeItems(Private& d, QPainter& p, const QRegion& exposed,
                                                 const Metrics& m, const QRectF& frameRect)
    : d(d), p(p), exposed(exposed), m(m), frameRect(frameRect), style(d.widget->style()),
      pal(d.widget->palette()), disabledPal(pal), widgetOn(d.widget->isEnabled()),
      rtl(m.mirror > 0), focused(d.widget->hasFocus()), item(d.itemTarget()),
      measured(d.caches.measured ? &d.caches.measured->second : nullptr), clip(frameRect) {
    radio.initFrom(d.widget);
    radio.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    windowState = radio.state & (QStyle::State_Active | QStyle::State_KeyboardFocusChange);
    indicatorSize = QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &radio, item),
                          style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &radio, item));
    const int iconExtent = style->pixelMetric(QStyle::PM_ButtonIconSize, &radio, d.widget);
    iconSize = QSize(iconExtent, iconExtent);
    focus.initFrom(d.widget);
    focusState = focus.state;
    lead = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    flags = lead | Qt::AlignVCenter | Qt::TextSingleLine;
    disabledPal.setCurrentColorGroup(QPalette::Disabled);
}

void QuorvelWidget::Private::NativeItems::clipTo(const QRectF& c) {
    if (c == clip) return;
    p.setClipRect(c);
    clip = c;
}

void QuorvelWidget::Private::NativeItems::useFont(const host::Label& label) {
    if (fontFor != nullptr && host::sameValue(*fontFor, label.FontValue())) return;
    p.setFont(d.labelFont(label.FontValue()));
    fm.emplace(p.font(), d.widget);
    fontFor = &label.FontValue();
}

void QuorvelWidget::Private::NativeItems::usePen(const host::Label& label) {
    const QColor color = nativeColor(label.ForeColor(), pal, true);
    if (groupFor == QPalette::Active && color == colorFor) return;
    p.setPen(color);
    groupFor = QPalette::Active;
    colorFor = color;
}

QStyle::State QuorvelWidget::Private::NativeItems::stateOf(const quorvel::ItemLook& look,
                                                           bool on) const {
    QStyle::State state = windowState;
    if (on) state |= QStyle::State_Enabled;
    state |= look.checked ? QStyle::State_On : QStyle::State_Off;
    if (focused && look.focusMark) state |= QStyle::State_HasFocus;
    if (on && look.hover) state |= QStyle::State_MouseOver;
    if (on && look.pressed) state |= QStyle::State_Sunken;
    return state;
}

QuorvelWidget::Private::NativeItems::Indicator
QuorvelWidget::Private::NativeItems::indicator(const quorvel::ItemLook& look, bool on) {
    Indicator ind;
    const host::Image* glyph = look.indicator();
    if (glyph == nullptr) return ind;
    ind.square = pixelRect(glyph->bounds(), m);
    if (ind.square.isEmpty()) return ind;
    // The style's own size, centred in the square on whole pixels.
    ind.drawn = QRect(QPoint(qRound(ind.square.center().x() - indicatorSize.width() / 2.0),
                             qRound(ind.square.center().y() - indicatorSize.height() / 2.0)),
                      indicatorSize);
    if (!exposed.intersects(ind.drawn)) return ind;
    radio.rect = ind.drawn;
    radio.state = stateOf(look, on);
    radio.palette.setCurrentColorGroup(on ? pal.currentColorGroup() : QPalette::Disabled);
    clipTo(frameRect);
    d.drawIndicator(p, style, radio, m.dpr);
    return ind;
}

void QuorvelWidget::Private::NativeItems::drawIcon(Caption& c) {
    // In a row lower than the style's icon size, as large as fits.
    const int side =
        std::max(0, std::min(iconSize.width(), static_cast<int>(std::floor(c.cell.height()))));
    const qreal top = std::clamp(std::round(c.centreY - side / 2.0), c.cell.top(),
                                 std::max(c.cell.top(), c.cell.bottom() - side));
    const QRectF iconRect(rtl ? c.text.right() - side : c.text.left(), top, side, side);
    c.icon->paint(&p, iconRect.toRect(), Qt::AlignCenter, c.on ? QIcon::Normal : QIcon::Disabled,
                  c.checked ? QIcon::On : QIcon::Off);
    const qreal shift = std::min<qreal>(iconSize.width() + 4, c.text.width());
    if (rtl)
        c.text.setRight(c.text.right() - shift);
    else
        c.text.setLeft(c.text.left() + shift);
}

QRectF QuorvelWidget::Private::NativeItems::drawText(const Caption& c, bool prepared) {
    QRectF drawn;
    if (prepared) {
        d.captionText.drawPrepared(p);
        return d.captionText.bounds();
    }
    if (c.caption.isEmpty()) return drawn;
    // Enabled text with an icon beside it still takes the glyph road where it can.
    if (c.on && c.icon != nullptr && d.captionText.draw(p, c.text, flags, c.caption, &drawn))
        return drawn;
    // Measuring every caption would shape it twice: only one that may not fit.
    const bool mayNotFit = c.caption.size() * fm->maxWidth() > c.text.width();
    const QString text =
        mayNotFit ? fm->elidedText(c.caption, Qt::ElideRight, c.text.width()) : c.caption;
    if (c.on) {
        p.drawText(c.text, flags, text, &drawn);
        return drawn;
    }
    // Disabled text as the style draws a disabled radio button's (some etch it).
    const QRect line = c.text.toAlignedRect();
    style->drawItemText(&p, line, flags, disabledPal, false, text, QPalette::WindowText);
    if (c.focus)
        drawn = style->itemTextRect(QFontMetrics(p.font(), d.widget), line, flags, false, text);
    return drawn;
}

void QuorvelWidget::Private::NativeItems::drawFocus(const Caption& c, const Indicator& ind,
                                                    const QRectF& drawn) {
    // Where the style puts a radio button's focus frame, for the item's box (its indicator and
    // label) and the text drawn.
    QStyleOptionButton item = radio;
    item.rect = (c.box | ind.square).toAlignedRect();
    item.text = c.caption;
    if (c.icon != nullptr) item.icon = *c.icon;
    item.iconSize = iconSize;
    item.fontMetrics = QFontMetrics(p.font(), d.widget);
    focus.rect = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &item, d.widget);
    if (focus.rect.isEmpty())
        focus.rect = (drawn.isEmpty() ? c.text : drawn).toAlignedRect().adjusted(-3, -2, 3, 2);
    focus.rect &= c.box.toAlignedRect() | ind.drawn;
    focus.state = (focusState | QStyle::State_HasFocus) & ~QStyle::State_Enabled;
    if (c.on) focus.state |= QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, d.widget);
}

void QuorvelWidget::Private::NativeItems::drawSheetItem(int i, const quorvel::ItemLook& look,
                                                        bool on) {
    // The cell: the caption's box grown by the caption's place in it.
    const host::Measures& ms = *measured;
    const host::RectF label = look.caption->bounds();
    const host::RectF cellTwips{label.left - ms.caption.left, label.top - ms.caption.top,
                                label.width + ms.cellWidth - ms.caption.width, ms.cellHeight};
    const QRectF cell = pixelRect(cellTwips, m);
    if (cell.isEmpty() || !exposed.intersects(cell.toAlignedRect())) return;
    QStyleOptionButton o = radio;
    o.rect = cell.toAlignedRect();
    o.state = stateOf(look, on);
    o.palette = pal;
    o.palette.setCurrentColorGroup(on ? pal.currentColorGroup() : QPalette::Disabled);
    o.palette.setColor(QPalette::WindowText, nativeColor(look.caption->ForeColor(), pal, true));
    if (const QIcon* icon = d.icons.image(d.q, i)) o.icon = *icon;
    o.iconSize = iconSize;
    const QFont font = d.itemFont(d.labelFont(look.caption->FontValue()));
    p.setFont(font);
    fontFor = nullptr; // the next plain item sets its own
    o.fontMetrics = QFontMetrics(font, d.widget);
    // The caption as written (no mnemonics), elided to the label's room.
    const QString caption = QString::fromStdString(look.caption->Caption());
    int room = style->subElementRect(QStyle::SE_RadioButtonContents, &o, item).width();
    if (!o.icon.isNull()) room -= iconSize.width() + 4;
    QString text = o.fontMetrics.horizontalAdvance(caption) > room
                       ? o.fontMetrics.elidedText(caption, Qt::ElideRight, std::max(0, room))
                       : caption;
    o.text = text.replace(QLatin1Char('&'), QLatin1String("&&"));
    clipTo(cell & frameRect);
    style->drawControl(QStyle::CE_RadioButton, &o, &p, item);
}

void QuorvelWidget::Private::NativeItems::paint(int i) {
    const quorvel::ItemLook look = d.q.itemLook(i, d.hoverIndex, d.router.shownPressed());
    const bool on = widgetOn && look.enabled;
    if (item != d.widget && look.caption != nullptr && measured != nullptr)
        return drawSheetItem(i, look, on);
    const Indicator ind = indicator(look, on);
    const host::Label* label = look.caption;
    if (label == nullptr) return;
    Caption c;
    c.box = pixelRect(label->bounds(), m);
    if (c.box.isEmpty() || !exposed.intersects(c.box.toAlignedRect())) return;
    useFont(*label);
    c.on = on;
    c.checked = look.checked;
    c.focus = look.focusMark && focused;
    // The text in the label's box, centred in its height as a radio button's label. Only the
    // part inside the frame shows: the text is elided to fit that.
    const qreal lineHeight = fm->height();
    const qreal lineTop =
        c.box.top() + std::max<qreal>(0, std::floor((c.box.height() - lineHeight) / 2));
    c.centreY = lineTop + lineHeight / 2;
    c.cell = c.box & frameRect;
    c.text = QRectF(c.cell.left(), lineTop, c.cell.width(), lineHeight);
    c.caption = QString::fromStdString(label->Caption());
    c.icon = d.icons.image(d.q, i);
    if (on && !c.caption.isEmpty()) usePen(*label);

    // Enabled text that fits is drawn as a glyph run where it can. Alone in its cell, with
    // glyphs that stay inside it, it needs no clip of its own: the frame's will do.
    const bool alone = on && !c.caption.isEmpty() && c.icon == nullptr;
    const bool prepared = alone && d.captionText.prepare(p, c.text, flags, c.caption);
    if (!(prepared && !c.focus && clip == frameRect && c.cell.contains(d.captionText.ink())))
        clipTo(c.cell);
    if (c.icon != nullptr) drawIcon(c);
    const QRectF drawn = drawText(c, prepared);
    if (c.focus) drawFocus(c, ind, drawn);
}

void QuorvelWidget::Private::paintNative(QPainter& p, const QRegion& exposed, const Metrics& m,
                                         const QRectF& frameRect) {
    const host::Frame& frame = q.Frame1();
    const QColor back = nativeColor(frame.BackColor(), widget->palette(), false);
    // The group's colour; with a border, under the frame as it draws it. Under a style sheet
    // with a rule for the group the sheet's background is the frame's: a colour of the
    // program's own lies under it.
    if (frame.BorderStyle() != 0 && sheetFrame()) {
        if (!host::isSystemColor(frame.BackColor())) p.fillRect(frameRect, back);
        if (frame.Caption().empty() && !frameOwnBorder)
            paintSheetBackground(p, frameRect);
        else
            paintSheetFrame(p, frameRect);
    } else if (frame.BorderStyle() != 0) {
        paintNativeFrame(p, exposed, m, frameRect);
    } else {
        p.fillRect(frameRect, back);
    }

    std::vector<int> items;
    if (const float cell = sheetCellReach(); cell > 0) {
        // An item drawn whole in its cell meets more than its parts do.
        const int reach = 1 + static_cast<int>(std::ceil(qtc::twipsToPx(cell, m.dpiX)));
        std::vector<QRect> grown;
        for (const QRect& r : exposed)
            grown.push_back(r.adjusted(-reach, -reach, reach, reach));
        itemsIn(grown, m, items);
    } else {
        itemsIn(std::span(exposed.begin(), exposed.end()), m, items);
    }
    NativeItems pass(*this, p, exposed, m, frameRect);
    for (const int i : items)
        pass.paint(i);
}
