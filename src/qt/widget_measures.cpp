// QuorvelWidget: the native look's measures for the layout, asked of the style and the font as
// a group box holding a grid of radio buttons asks them: the group box's contents rectangle,
// the layout's margins and spacing, a radio button's size for the widest caption, and where
// the style puts the indicator and the label in it.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "qt/widget_private.h"
#include "qt/widget_sheet.h"
#include "qtgui/qt_convert.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

namespace {

// The layout's spacing between two radio buttons, as a grid layout takes it.
int layoutSpacing(const QStyle* style, QWidget* widget, Qt::Orientation o) {
    int s = style->pixelMetric(o == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                   : QStyle::PM_LayoutVerticalSpacing,
                               nullptr, widget);
    if (s < 0)
        s = style->combinedLayoutSpacing(QSizePolicy::RadioButton, QSizePolicy::RadioButton, o,
                                         nullptr, widget);
    return std::max(0, s);
}

} // namespace

QStyleOptionGroupBox QuorvelWidget::Private::groupBoxOption(const QFont& font,
                                                            const QString& title) const {
    const host::Frame& frame = q.Frame1();
    QStyleOptionGroupBox box;
    box.initFrom(widget);
    box.state &= ~QStyle::State_HasFocus; // the focus shows on the item, not the title
    box.fontMetrics = QFontMetrics(font, widget);
    box.text = title;
    box.text.replace(QLatin1Char('&'), QLatin1String("&&")); // no mnemonics
    box.textAlignment = Qt::AlignLeft;
    box.lineWidth = 1;
    box.midLineWidth = 0;
    box.features = frame.Appearance() != 0 ? QStyleOptionFrame::None : QStyleOptionFrame::Flat;
    box.subControls = QStyle::SC_GroupBoxFrame;
    if (!box.text.isEmpty()) box.subControls |= QStyle::SC_GroupBoxLabel;
    return box;
}

QWidget* QuorvelWidget::Private::boxWidget(bool titled) const {
    if (!boxProxy) {
        boxProxy = std::make_unique<QGroupBox>();
        boxProxy->setAttribute(Qt::WA_DontShowOnScreen);
    }
    QGroupBox* box = boxProxy.get();
    if (box->style() != widget->style()) box->setStyle(widget->style());
    if (box->title().isEmpty() == titled) box->setTitle(titled ? QStringLiteral("T") : QString());
    const bool flat = q.Frame1().Appearance() == 0;
    if (box->isFlat() != flat) box->setFlat(flat);
    if (box->layoutDirection() != widget->layoutDirection())
        box->setLayoutDirection(widget->layoutDirection());
    return box;
}

std::vector<QString> QuorvelWidget::Private::sheetsNow() const {
    std::vector<QString> sources{qApp->styleSheet()};
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        sources.insert(sources.begin() + 1, w->styleSheet());
    return sources;
}

bool QuorvelWidget::Private::sheetFrame() const {
    if (!sheeted()) return false;
    std::vector<QString> sources = sheetsNow();
    if (sources != frameSheetSources) {
        frameRuled = frameOwnBorder = frameBox = false;
        for (size_t k = 0; k < sources.size(); ++k) {
            const bool own = k + 1 == sources.size();
            frameRuled = frameRuled || qtc::sheetMayStyleTheGroup(sources[k], own);
            const qtc::GroupBoxRules rules = qtc::sheetGroupBoxRules(sources[k], own);
            frameOwnBorder = frameOwnBorder || rules.border;
            frameBox = frameBox || rules.box;
        }
        frameSheetSources = std::move(sources);
    }
    return frameRuled;
}

QWidget* QuorvelWidget::Private::itemTarget() {
    if (!sheeted()) return widget;
    std::vector<QString> sources = sheetsNow();
    if (sheetItem == nullptr) {
        sheetItem = new QWidget(widget);
        sheetItem->setObjectName(QLatin1String(qtc::kSheetItemName));
        sheetItem->setAttribute(Qt::WA_DontShowOnScreen);
        sheetItem->hide();
        sheetSources.clear();
    }
    if (sources != sheetSources) {
        QString rules;
        for (const QString& sheet : sources)
            rules += qtc::itemSheetRules(sheet);
        sheetSources = std::move(sources);
        sheetItem->setStyleSheet(rules);
        sheetItem->ensurePolished();
    }
    return sheetItem;
}

QFont QuorvelWidget::Private::itemFont(const QFont& font) {
    if (!sheeted()) return font;
    // The stand-in takes the widget's font with what the items' rules set over it.
    const QFont own = itemTarget()->font();
    return own == widget->font() ? font : own;
}

QStyleOptionButton QuorvelWidget::Private::radioOption(const QFont& font) const {
    QStyleOptionButton radio;
    radio.initFrom(widget);
    radio.fontMetrics = QFontMetrics(font, widget);
    radio.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    radio.state |= QStyle::State_Off;
    radio.iconSize = nativeIconSize();
    return radio;
}

QSize QuorvelWidget::Private::nativeIconSize() const {
    const int side = widget->style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, widget);
    return {side, side};
}

const QString& QuorvelWidget::Private::widestCaption(const host::MeasureQuery& query,
                                                     const QFont& font) {
    WidestCaption& c = caches.widest;
    if (c.valid && c.font == font && c.revision == query.captions.revision &&
        c.items == query.captions.items)
        return c.text;
    const QFontMetrics fm(font, widget);
    // Each caption's width estimated from its characters' advances (no shaping), then the few
    // near the widest estimate measured exactly: kerning and shaping move a width by a pixel or
    // two, not more.
    std::array<int, 128> ascii;
    ascii.fill(-1);
    auto advance = [&](QChar ch) {
        const ushort u = ch.unicode();
        if (u >= 128) return fm.horizontalAdvance(ch);
        int& a = ascii[u];
        if (a < 0) a = fm.horizontalAdvance(ch);
        return a;
    };
    std::vector<std::pair<int, int>> estimates; // (estimate, item)
    estimates.reserve(static_cast<size_t>(std::max(0, query.captions.items)));
    int most = 0;
    for (int i = 0; i < query.captions.items; ++i) {
        const std::string& s = query.captions.caption(query.captions.context, i);
        if (s.empty()) continue;
        // Plain ASCII, as most captions are, is read byte by byte; other text as Qt's characters.
        int e = 0;
        for (const char ch : s) {
            if (static_cast<unsigned char>(ch) >= 128) {
                e = -1;
                break;
            }
            e += advance(QLatin1Char(ch));
        }
        if (e < 0) {
            e = 0;
            for (QChar ch : QString::fromStdString(s))
                e += advance(ch);
        }
        most = std::max(most, e);
        estimates.emplace_back(e, i);
    }
    constexpr int kSlack = 4;        // pixels
    constexpr size_t kMeasured = 64; // captions shaped at most
    // Only those near the widest estimate are measured, widest first: the rest need no order.
    const auto near = std::partition(estimates.begin(), estimates.end(),
                                     [&](const auto& est) { return est.first >= most - kSlack; });
    const auto measured =
        estimates.begin() + std::min<std::ptrdiff_t>(near - estimates.begin(), kMeasured);
    std::partial_sort(estimates.begin(), measured, near, std::greater<>());
    estimates.erase(measured, estimates.end());
    int best = -1;
    QString bestText;
    for (size_t k = 0; k < estimates.size() && k < kMeasured; ++k) {
        if (estimates[k].first < most - kSlack) break;
        const QString text = QString::fromStdString(
            query.captions.caption(query.captions.context, estimates[k].second));
        const int w = fm.horizontalAdvance(text);
        if (w > best) best = w, bestText = text;
    }
    c = WidestCaption{font, query.captions.revision, query.captions.items, bestText, true};
    return c.text;
}

host::Measures QuorvelWidget::Private::measures(const host::MeasureQuery& query) {
    QStyle* style = widget->style();
    const Metrics mt = currentMetrics();
    // A layout runs at every property change: the style is asked again only when something it
    // answers from changed.
    MeasuredFor key{query.colWidth,
                    query.rowHeight,
                    query.bordered,
                    q.Frame1().Appearance(),
                    query.font,
                    query.captions.revision,
                    query.captions.items,
                    q.userControl().measuresRevision(),
                    !icons.empty(),
                    mt.dpiX,
                    mt.dpiY,
                    style};
    const QFont& font = labelFont(query.font);
    if (caches.itemMeasures && caches.itemMeasures->first == key) {
        // A new title asks only for the frame's band and the title's width.
        if (caches.measured && caches.measured->first == query.title)
            return caches.measured->second;
        return withTitle(caches.itemMeasures->second, font, query, mt.dpiX, mt.dpiY);
    }
    auto tx = [&](double px) { return static_cast<float>(qtc::pxToTwips(px, mt.dpiX)); };
    auto ty = [&](double px) { return static_cast<float>(qtc::pxToTwips(px, mt.dpiY)); };
    QWidget* const item = itemTarget();
    const QFont captionFont = itemFont(font);
    const QFontMetrics fm(captionFont, widget);

    // A radio button's size for the widest caption, with room for an icon when an item has
    // one, as a radio button measures itself.
    QStyleOptionButton radio = radioOption(captionFont);
    const bool withIcons = !icons.empty();
    const QSize iconSize = radio.iconSize;
    auto hintFor = [&](const QString& caption) {
        QStyleOptionButton o = radio;
        o.text = caption;
        QSize s = style->itemTextRect(fm, QRect(), Qt::TextSingleLine, false, caption).size();
        if (withIcons)
            s = QSize(s.width() + iconSize.width() + 4, std::max(s.height(), iconSize.height()));
        return style->sizeFromContents(QStyle::CT_RadioButton, &o, s, item);
    };
    const QString& widestText = widestCaption(query, captionFont);
    const QSize hint = hintFor(widestText);
    // The narrowest: the caption elided to its first letters.
    const QString shortest =
        fm.elidedText(widestText, Qt::ElideRight, fm.horizontalAdvance(QStringLiteral("Xx\u2026")));
    const QSize least = hintFor(shortest);

    // The properties' cells are the least a cell takes.
    const int cellW =
        std::max(hint.width(), int(std::ceil(qtc::twipsToPx(query.colWidth, mt.dpiX) - 0.001)));
    const int cellH =
        std::max(hint.height(), int(std::ceil(qtc::twipsToPx(query.rowHeight, mt.dpiY) - 0.001)));
    // The scene is laid out left to right and mirrored as a whole: the style is asked for the
    // left-to-right parts.
    radio.direction = Qt::LeftToRight;
    radio.rect = QRect(0, 0, cellW, cellH);
    const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &radio, item);
    const QRect contents = style->subElementRect(QStyle::SE_RadioButtonContents, &radio, item);
    radio.text = QStringLiteral("X");
    const QRect focus = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &radio, item);
    const QRect textAt =
        style->itemTextRect(fm, contents, Qt::AlignLeft | Qt::AlignVCenter, true, radio.text);

    host::Measures m;
    m.styled = true;
    m.cellWidth = tx(cellW);
    m.cellHeight = ty(cellH);
    m.minimumCellWidth = tx(std::min(cellW, least.width()));
    m.spacingX = tx(layoutSpacing(style, widget, Qt::Horizontal));
    m.spacingY = ty(layoutSpacing(style, widget, Qt::Vertical));
    m.indicator = {tx(indicator.left()), ty(indicator.top()), tx(indicator.width()),
                   ty(indicator.height())};
    m.caption = {tx(contents.left()), ty(contents.top()), tx(contents.width()),
                 ty(contents.height())};
    m.iconSize = tx(iconSize.width());
    m.iconGap = tx(4);
    m.lineHeight = ty(fm.height());
    if (!focus.isEmpty() && !textAt.isEmpty())
        m.focus = {tx(textAt.left() - focus.left()), ty(textAt.top() - focus.top()),
                   tx(focus.right() - textAt.right()), ty(focus.bottom() - textAt.bottom())};

    // The layout's own margins; the group box's frame adds its own around them.
    QMargins margins(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, widget),
                     style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, widget),
                     style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, widget),
                     style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, widget));
    margins = QMargins(std::max(0, margins.left()), std::max(0, margins.top()),
                       std::max(0, margins.right()), std::max(0, margins.bottom()));
    m.belowFrame = 0;
    // More room than the grid needs spreads it, as a grid layout spreads its radio buttons.
    m.spread = true;
    m.pixel = ty(1);
    m.pixelX = tx(1);
    caches.measured.reset();
    const ItemMeasures& items =
        caches.itemMeasures.emplace(std::move(key), ItemMeasures{m, margins}).second;
    return withTitle(items, font, query, mt.dpiX, mt.dpiY);
}

host::Measures QuorvelWidget::Private::withTitle(const ItemMeasures& items, const QFont& font,
                                                 const host::MeasureQuery& query, double dpiX,
                                                 double dpiY) {
    QStyle* style = widget->style();
    auto tx = [&](double px) { return static_cast<float>(qtc::pxToTwips(px, dpiX)); };
    auto ty = [&](double px) { return static_cast<float>(qtc::pxToTwips(px, dpiY)); };
    host::Measures m = items.measures;
    QMargins margins = items.margins;
    m.titleBand = 0;
    m.titleWidth = 0;
    // Inside the group box's contents rectangle when there is a frame.
    if (query.bordered) {
        QStyleOptionGroupBox box = groupBoxOption(font, QString::fromStdString(query.title));
        box.direction = Qt::LeftToRight;
        box.rect = QRect(0, 0, 1000, 1000);
        QRect in = style->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxContents,
                                         groupTarget(!box.text.isEmpty()));
        // Padding or margin over the style's own border: a group box's contents keep clear of
        // the style's frame width too, which the sheet counts as the border's width only for
        // the widgets it knows.
        const int edge =
            sheetFrame() && frameBox && !frameOwnBorder
                ? std::max(0, style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget))
                : 0;
        in.adjust(edge, edge, -edge, -edge);
        margins += QMargins(in.left(), in.top(), box.rect.right() - in.right(),
                            box.rect.bottom() - in.bottom());
        m.titleBand = ty(in.top());
        if (!box.text.isEmpty()) {
            // As a group box's least width: its title and a blank.
            const QFontMetrics& tm = box.fontMetrics;
            const QSize size(tm.horizontalAdvance(box.text) +
                                 tm.horizontalAdvance(QLatin1Char(' ')),
                             tm.height());
            m.titleWidth = tx(style
                                  ->sizeFromContents(QStyle::CT_GroupBox, &box, size,
                                                     groupTarget(!box.text.isEmpty()))
                                  .width() +
                              2 * edge);
        }
    }
    m.frame = {tx(margins.left()), ty(margins.top()), tx(margins.right()), ty(margins.bottom())};
    caches.measured.emplace(query.title, m);
    return m;
}

void QuorvelWidget::Private::Caches::invalidate(Drop reason) {
    switch (reason) {
    case Drop::Style:
        // Everything a style draws or measures; a new style may reuse a gone one's address.
        pictures.clear();
        frameShapeCache = {};
        titleRectCache = {};
        titleCopy.reset();
        titleSeen = {};
        edgeCopies.clear();
        plainText.reset();
        [[fallthrough]];
    case Drop::Palette:
        indicators.clear();
        frameInsides.clear();
        if (reason == Drop::Palette) break;
        [[fallthrough]];
    case Drop::Font:
        fontCache.reset();
        [[fallthrough]];
    case Drop::Items:
        widest.valid = false;
        itemMeasures.reset();
        measured.reset();
        break;
    }
}

void QuorvelWidget::Private::measuresMayHaveChanged() {
    caches.invalidate(Drop::Items);
    q.userControl().measuresChanged();
    // A hidden widget is laid out when shown.
    if (widget->isVisible()) run("Show", [&] { return q.Show(); });
    widget->updateGeometry();
}
