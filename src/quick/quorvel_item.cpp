// QuorvelItem: the control's site, its properties and its change reports.
#include "quick/quorvel_item.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <string>

#include "host/dispatch.h"
#include "model/caption_list.h"
#include "model/properties.h"
#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"
#include "quick/item_accessible.h"
#include "quick/item_model.h"
#include "quick/item_private.h"
#include "quick/item_view.h"

using quorvel::Quorvel;
using quorvel::QuorvelMember;
namespace host = quorvel::host;
namespace qtc = quorvel::qt;

// The enums name the control's own values of its two enumerated properties.
static_assert(static_cast<int>(QuorvelItem::BorderStyle::NoBorder) ==
                  quorvel::kBorderStyleValues[0].value &&
              static_cast<int>(QuorvelItem::BorderStyle::Single) ==
                  quorvel::kBorderStyleValues[1].value);
// setAppearance() and setBorderStyle() pass the enumerator's number to the control unchanged, so a
// value out of step with the control's own table has to stop the build.
static_assert(static_cast<int>(QuorvelItem::Appearance::Flat) ==
                  quorvel::kAppearanceValues[0].value &&
              static_cast<int>(QuorvelItem::Appearance::ThreeD) ==
                  quorvel::kAppearanceValues[1].value);

namespace {
// The getters below read the control through this. A failed read gives T's zero value, so a text
// becomes empty, a flag false, and currentIndex(), which subtracts 1 from Value, gives -1.
template <class T> T valueOr(const host::Result<T>& r, T fallback = T{}) {
    return r.ok() ? *r : fallback;
}
} // namespace

// The control q gets this object as its site, so its events and property reports arrive in
// RaiseEvent() and PropertyChanged(), and it asks here for the ambient font and colours. The
// router works on parts of q, which must therefore be built before it.
QuorvelItem::Private::Private(QuorvelItem* i, host::Site* site)
    : item(i), delegate(site), q(*this), router(q.userControl(), q.pointerScene()) {
    // The router hit-tests through this geometry, whose metrics and item rectangle pointerAt()
    // fills in. A point has to go through pointerAt() before the router is asked about it.
    router.setGeometry(&geometry);
}

// ---- the site ---------------------------------------------------------------------------------

void QuorvelItem::Private::PropertyChanged(std::string_view name) {
    // The container hears of the change before the item's own signals go out, the same order as in
    // RaiseEvent().
    if (delegate != nullptr) delegate->PropertyChanged(name);
    notifyProperty(name);
}

void QuorvelItem::Private::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    // A choice made by the user is announced before the event that reports it.
    valueMaybeChanged();
    // The delegate comes before the switch because the arguments are pointers to the control's
    // values. They are read below only after it returns, so a value it wrote through them is the
    // one the QML signals carry.
    if (delegate != nullptr) delegate->RaiseEvent(id, args);
    auto i16 = [&](std::size_t k) { return *std::get<int16_t*>(args[k]); };
    auto f32 = [&](std::size_t k) { return *std::get<float*>(args[k]); };
    switch (id) {
    case host::EventId::Click:
        emit item->clicked();
        return;
    case host::EventId::DblClick:
        emit item->doubleClicked();
        return;
    case host::EventId::MouseDown:
    case host::EventId::MouseMove:
    case host::EventId::MouseUp: {
        // The count is checked before an argument is read, since the two lambdas index the span
        // without a check. The four are button, shift state, x and y, the last two in twips.
        if (args.size() != 4) return;
        // The position goes to the item's pixels with mirroring applied, so a handler gets the
        // point where the pointer is on the screen, not the control's unmirrored one.
        const QPointF at = itemPoint(f32(2), f32(3));
        const int buttons = int(qtc::mouseButtons(i16(0)));
        const int modifiers = int(qtc::keyboardModifiers(i16(1)));
        if (id == host::EventId::MouseDown)
            emit item->mouseDown(buttons, modifiers, at.x(), at.y());
        else if (id == host::EventId::MouseMove)
            emit item->mouseMove(buttons, modifiers, at.x(), at.y());
        else
            emit item->mouseUp(buttons, modifiers, at.x(), at.y());
        return;
    }
    case host::EventId::KeyDown:
    case host::EventId::KeyUp: {
        if (args.size() != 2) return;
        // The key on the keyboard: the arrows exchanged for a mirrored item go back.
        const int16_t code = i16(0);
        const int key = int(qtc::qtKey(quorvel::keys::readingOrder(code, mirrored)));
        const int modifiers = int(qtc::keyboardModifiers(i16(1)));
        if (id == host::EventId::KeyDown)
            emit item->keyDown(key, modifiers);
        else
            emit item->keyUp(key, modifiers);
        return;
    }
    case host::EventId::KeyPress:
        if (args.size() != 1) return;
        // The argument is only counted; the signal carries the text held in keyText.
        emit item->keyPress(keyText);
        return;
    }
}

// Used by AmbientFont() when no delegate is set. The search must keep to the same order as
// watchAncestors(), which connects to the nearest font property, or the control would show one
// font and follow another.
QFont QuorvelItem::Private::windowFont() const {
    // The nearest ancestor that has a font (a Quick Controls control or window), else the
    // application's.
    for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        // A missing property reads as an invalid QVariant, whose type is not QFont, so an ancestor
        // without a font is passed over and the walk goes on upwards.
        const QVariant f = p->property("font");
        if (f.metaType() == QMetaType::fromType<QFont>()) return f.value<QFont>();
    }
    // The window is not a QQuickItem, so the walk over the parents does not reach it and it is
    // asked separately, last.
    if (item->window() != nullptr) {
        const QVariant f = item->window()->property("font");
        if (f.metaType() == QMetaType::fromType<QFont>()) return f.value<QFont>();
    }
    return QGuiApplication::font();
}

namespace {
// A Quick palette object (QQuickPalette, which QML reads as `palette`) as a QPalette: its
// colour groups' roles by their property names.
bool readPalette(const QObject* source, QPalette& out) {
    // False means that the source has no palette object. In that case `out` is left untouched and
    // the caller tries the next ancestor.
    const QVariant v = source->property("palette");
    auto* pal = v.value<QObject*>();
    if (pal == nullptr) return false;
    static const std::pair<const char*, QPalette::ColorRole> roles[] = {
        {"window", QPalette::Window},
        {"windowText", QPalette::WindowText},
        {"base", QPalette::Base},
        {"text", QPalette::Text},
        {"button", QPalette::Button},
        {"buttonText", QPalette::ButtonText},
        {"light", QPalette::Light},
        {"midlight", QPalette::Midlight},
        {"mid", QPalette::Mid},
        {"dark", QPalette::Dark},
        {"shadow", QPalette::Shadow},
        {"highlight", QPalette::Highlight},
        {"highlightedText", QPalette::HighlightedText},
        {"brightText", QPalette::BrightText},
        {"alternateBase", QPalette::AlternateBase},
        {"toolTipBase", QPalette::ToolTipBase},
        {"toolTipText", QPalette::ToolTipText},
        {"link", QPalette::Link},
        {"linkVisited", QPalette::LinkVisited},
        {"placeholderText", QPalette::PlaceholderText},
    };
    static const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active", QPalette::Active},
        {"inactive", QPalette::Inactive},
        {"disabled", QPalette::Disabled},
    };
    // The application's palette is the base, so a group or role that the Quick palette does not
    // give keeps the application's colour instead of an undefined one.
    out = QGuiApplication::palette();
    for (const auto& [groupName, group] : groups) {
        auto* g = pal->property(groupName).value<QObject*>();
        if (g == nullptr) continue;
        for (const auto& [name, role] : roles) {
            const QVariant c = g->property(name);
            if (c.canConvert<QColor>()) out.setColor(group, role, c.value<QColor>());
        }
    }
    return true;
}
} // namespace

// The nearest ancestor with a palette object wins, then the window, then the application. The
// colour getters and setters also use this, so an item's colours are resolved against the palette
// where it stands.
QPalette QuorvelItem::Private::palette() const {
    QPalette out;
    for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
        if (readPalette(p, out)) return out;
    if (item->window() != nullptr && readPalette(item->window(), out)) return out;
    return QGuiApplication::palette();
}

host::Font QuorvelItem::Private::AmbientFont() const {
    if (delegate != nullptr) return delegate->AmbientFont();
    return qtc::toHostFont(windowFont());
}

host::OleColor QuorvelItem::Private::AmbientForeColor() const {
    if (delegate != nullptr) return delegate->AmbientForeColor();
    const QPalette pal = palette();
    // The flag is true for a text colour and false for a background one, here as in setForeColor()
    // and setBackColor(). It has to match the property the colour is meant for.
    return qtc::ambientOleColor(pal.color(QPalette::WindowText), pal, true);
}

host::OleColor QuorvelItem::Private::AmbientBackColor() const {
    if (delegate != nullptr) return delegate->AmbientBackColor();
    const QPalette pal = palette();
    return qtc::ambientOleColor(pal.color(QPalette::Window), pal, false);
}

host::Status QuorvelItem::Private::ShowModal(host::ModalForm& form) {
    if (delegate != nullptr) return delegate->ShowModal(form);
    // A Qt Quick window shows no widget dialog: without a container the about box is refused.
    (void)form;
    return host::Err::InvalidCall;
}

// Called whenever the surroundings may have changed: on show, a new parent or window, a font or
// palette change, and resetFont(). The values are passed as functions, so they are looked up
// afresh. With a delegate the scene is not the source of the ambient values and nothing is done.
void QuorvelItem::Private::followAmbient() {
    if (delegate != nullptr) return;
    ambient.follow(q,
                   {[this] { return AmbientFont(); }, [this] { return AmbientForeColor(); },
                    [this] { return AmbientBackColor(); }},
                   [this](int code, const char* member) { item->report(code, member); });
}

// ---- observers --------------------------------------------------------------------------------

void QuorvelItem::Private::childChanged(const host::Child& child, const host::RectF& before,
                                        const host::RectF& after) {
    // The router is told first and of each change, the frame's included, before the early return
    // below.
    router.childChanged(child, before, after);
    if (child.kind() == host::Child::Kind::Frame) {
        scheduleFrame();
        // The frame clips the items and gives their colours.
        scheduleItems(true);
        return;
    }
    // A change is kept as two rectangles, where the child was and where it is now, so both places
    // can be brought up to date. The limit counts rectangles, not children: a limit of 8 would be
    // reached after four changes. Past it, listing them is given up and all the items are
    // refreshed.
    if (changes.size() < kMaxChanges) {
        changes.push_back(before);
        changes.push_back(after);
        scheduleItems(false);
    } else {
        scheduleItems(true);
    }
}

// This is the way from the control to the item; geometryChange() is the way back. At 15 twips to
// the pixel a control 1000 twips wide is 66.67 pixels, and the item is made 67 wide.
void QuorvelItem::Private::controlSizeChanged() {
    const host::UserControl& uc = q.userControl();
    const Metrics m = metrics();
    const QSizeF size(qRound(qtc::clampPx(qtc::twipsToPx(uc.Width(), m.dpiX))),
                      qRound(qtc::clampPx(qtc::twipsToPx(uc.Height(), m.dpiY))));
    if (applyingSize || size == item->size()) return;
    // setSize() runs geometryChange() at once. Without the flag that would send the rounded size
    // back, and a control of 1000 twips would become 1005 (67 pixels).
    applyingSize = true;
    item->setSize(size);
    applyingSize = false;
}

// The counterpart of ItemEnabledHasChanged in itemChange(). The flag keeps the two from answering
// each other while one of them is setting the state.
void QuorvelItem::Private::controlEnabledChanged() {
    const bool on = q.userControl().Enabled();
    if (applyingEnabled || item->isEnabled() == on) return;
    applyingEnabled = true;
    item->setEnabled(on);
    applyingEnabled = false;
}

// ---- units ------------------------------------------------------------------------------------

QuorvelItem::Private::Metrics QuorvelItem::Private::metrics() const {
    // Qt Quick's pixels are device independent, 96 to the inch at every scale: 15 twips.
    Metrics m;
    const QQuickWindow* w = item->window();
    // Without a window there is no ratio of its own to ask for, so the application's stands in.
    // ItemDevicePixelRatioHasChanged has everything laid out again when the item's ratio changes.
    m.dpr = w != nullptr ? w->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
    // The grid is the number of steps per item pixel that edges are rounded to: whole pixels for
    // the style look, device pixels for the classic one.
    m.grid = styled() ? 1.0 : m.dpr;
    // The mirror axis doubles as a flag: above 0 it is the item's width on the grid, and 0 means
    // not mirrored. At a ratio of 1.5 a width of 100.3 is 150.45 device pixels, rounded to 150,
    // which gives an axis at 100. An axis off the grid would push all mirrored edges off it.
    m.mirror = mirrored ? std::round(item->width() * m.grid) / m.grid : 0.0;
    return m;
}

// Turns a rectangle of the control's twips into the item's pixels. Drawing and hit-testing both go
// through here, which is what keeps them in agreement.
QRectF QuorvelItem::Private::pixelRect(const host::RectF& t, const Metrics& m) {
    // On the look's grid: the style's items keep their own sizes at every scale, the classic
    // look's pictures lie where the widget's do, and what is hit is what is drawn.
    const QRectF r = qtc::twipsToPx(t, m.dpiX, m.dpiY);
    const double grid = m.grid;
    // An edge at 50 twips is 3.33 pixels. On a grid of 1 it goes to 3; on a grid of 1.5 it is 5
    // device pixels and stays at 3.33.
    auto snap = [grid](qreal v) { return qreal(qRound(qtc::clampPx(v) * grid)) / grid; };
    // The edges are rounded, not the size, so two neighbours that share an edge in twips still
    // share it in pixels, with no gap or overlap between them.
    const qreal left = snap(r.left()), top = snap(r.top());
    const qreal right = snap(r.right()), bottom = snap(r.bottom());
    // Mirrored, the old right edge gives the new left one. With the axis at 200, a rectangle from
    // 10 to 40 goes to 160 with its width of 30 kept.
    if (m.mirror > 0) return {m.mirror - right, top, right - left, bottom - top};
    return {left, top, right - left, bottom - top};
}

// Used for the lengths given to QML, such as column widths. They are whole pixels and take no part
// in mirroring or in the look's grid.
int QuorvelItem::Private::toPixels(int twips, bool vertical) const {
    const Metrics m = metrics();
    return qRound(qtc::twipsToPx(twips, vertical ? m.dpiY : m.dpiX));
}

// The inverse for the setters: 8 pixels become 120 twips. The clamp to a thousand million keeps
// the conversion to int defined however large the number given.
int QuorvelItem::Private::toTwips(int pixels, bool vertical) const {
    const Metrics m = metrics();
    // Out of the control's range on purpose: the control refuses it with its own error.
    return static_cast<int>(
        std::clamp(std::round(qtc::pxToTwips(pixels, vertical ? m.dpiY : m.dpiX)), -1.0e9, 1.0e9));
}

// Unlike pixelRect() this does not round, so pointer positions keep their fractions. It undoes
// what pointerAt() does.
QPointF QuorvelItem::Private::itemPoint(float xTwips, float yTwips) const {
    const Metrics m = metrics();
    const qreal x = qtc::twipsToPx(xTwips, m.dpiX);
    return {m.mirror > 0 ? m.mirror - x : x, qtc::twipsToPx(yTwips, m.dpiY)};
}

QRectF QuorvelItem::Private::cellRect(int index, const Metrics& m) const {
    if (styled() && styleMeasures.styled && q.Image1().exists(index)) {
        // The style's whole RadioButton: its cell, from where its indicator lies.
        const host::RectF glyph = q.Image1()[index].bounds();
        if (!q.Label1()[index].shown()) return {};
        // The glyph's place is known and so is the indicator's offset within the style's button,
        // so the cell's corner is their difference: a glyph at 300 twips with an indicator offset
        // of 45 puts the cell at 255.
        const host::RectF cell{glyph.left - styleMeasures.indicator.left,
                               glyph.top - styleMeasures.indicator.top, styleMeasures.cellWidth,
                               styleMeasures.cellHeight};
        return pixelRect(cell, m);
    }
    // Without the style's measures the cell is the union of the item's shown pictures and caption.
    // It starts as a null rectangle, which a union ignores, so an item with no shown part gives an
    // empty result.
    QRectF r;
    auto add = [&](const auto& array) {
        if (!array.exists(index)) return;
        const auto& c = array[index];
        // Each part is rounded to the grid before it is added, so the union has the very edges the
        // parts are drawn with.
        if (c.shown()) r |= pixelRect(c.bounds(), m);
    };
    add(q.Image1());
    add(q.Image2());
    add(q.Image3());
    add(q.Label1());
    return r;
}

// Depends on `m` as pointerAt() last set it. The point is mirrored like the rectangles it is
// compared with.
QPointF QuorvelItem::Private::PixelGeometry::pixels(host::PointT p) const {
    const double x = qtc::twipsToPx(p.x, m.dpiX);
    return {m.mirror > 0 ? m.mirror - x : x, qtc::twipsToPx(p.y, m.dpiY)};
}

bool QuorvelItem::Private::PixelGeometry::inside(const host::UserControl&, host::PointT p) const {
    const QPointF at = pixels(p);
    // The left and top edges belong to the item, the right and bottom ones do not. In an item 100
    // wide 99.9 is inside and 100 is outside.
    return at.x() >= itemRect.left() && at.y() >= itemRect.top() && at.x() < itemRect.right() &&
           at.y() < itemRect.bottom();
}

bool QuorvelItem::Private::PixelGeometry::hits(const host::RectF& bounds, host::PointT p) const {
    const QPointF at = pixels(p);
    // The test is made in pixels on the rounded rectangle, not in the control's twips, since
    // rounding can move an edge by up to half a grid step. The half-open comparison lets
    // neighbouring items share an edge without both being hit.
    const QRectF r = pixelRect(bounds, m);
    return at.x() >= r.left() && at.x() < r.right() && at.y() >= r.top() && at.y() < r.bottom();
}

double QuorvelItem::Private::PixelGeometry::slack() const {
    // Two pixels, expressed in twips: 30 at 96 to the inch. The smaller resolution has the larger
    // pixel in twips, so taking the minimum gives the wider of the two tolerances.
    return qtc::pxToTwips(2, std::min(m.dpiX, m.dpiY));
}

// Besides converting, this refreshes the geometry that the router tests against, although the
// method is const. Keep it as the way in for pointer positions: with an old geometry a resize, a
// mirroring or a new pixel ratio would be missed.
host::PointT QuorvelItem::Private::pointerAt(const QPointF& pos) const {
    geometry.m = metrics();
    geometry.itemRect = QRectF(0, 0, item->width(), item->height());
    const double x = geometry.m.mirror > 0 ? geometry.m.mirror - pos.x() : pos.x();
    return {qtc::pxToTwips(x, geometry.m.dpiX), qtc::pxToTwips(pos.y(), geometry.m.dpiY)};
}

// ---- reports ----------------------------------------------------------------------------------

void QuorvelItem::Private::valueMaybeChanged() {
    // Several paths lead here for one choice: the event, the Value report, and the calls by name.
    // The tracker gives a change only where the value differs from the one it knew, so the signals
    // are not repeated.
    const auto change = choices.valueChanged(q);
    if (!change) return;
    // Value counts from 1 with 0 for no choice, and indexes count from 0. Going from no choice to
    // the third item announces -1 and then 2.
    quorvel::quick::announceChecked(item, change->before - 1);
    quorvel::quick::announceChecked(item, change->now - 1);
    scheduleItems(false);
    emit item->currentIndexChanged();
    if (modelBinding) modelBinding->currentValueMaybeChanged();
    // Sent last, so a handler of activated() finds currentIndex and the model's current value
    // already reported. A choice made by the program sends no activated().
    if (change->byUser) emit item->activated(change->now - 1);
}

void QuorvelItem::Private::focusMaybeMoved() {
    // The item's mark shows whether or not it has the focus.
    const auto now = choices.focusMoved(q, true);
    if (!now) return;
    quorvel::quick::announceFocus(item, *now);
    scheduleItems(false);
    emit item->focusIndexChanged();
}

void QuorvelItem::Private::notifyProperty(std::string_view name) {
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QuorvelItem::propertyChanged);
    // The name is turned into a QString only when somebody listens, since this runs for each
    // property report of the control.
    if (item->isSignalConnected(changed))
        emit item->propertyChanged(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // The per-item properties have no change signal of their own here. They need the items
    // refreshed and nothing else, and the item's setters emit itemChanged() themselves.
    for (const quorvel::ItemProperty& row : quorvel::quorvelItemProperties())
        if (row.name == name) {
            scheduleItems(true);
            return;
        }
    const quorvel::Property* p = quorvel::findProperty(name);
    if (p == nullptr) return;
    QuorvelItem* w = item;
    switch (p->id) {
    // Both QML properties are views of this one string, the raw text and the list, so both have to
    // be reported.
    case QuorvelMember::CaptionNames:
        emit w->captionNamesChanged();
        emit w->captionsChanged();
        break;
    case QuorvelMember::Cols:
        emit w->colsChanged();
        break;
    case QuorvelMember::Rows:
        emit w->rowsChanged();
        break;
    case QuorvelMember::ColWidth:
        emit w->colWidthChanged();
        break;
    case QuorvelMember::RowHeight:
        emit w->rowHeightChanged();
        break;
    case QuorvelMember::Value:
        // Only the items whose state changed are drawn again (valueMaybeChanged): a program's
        // choice costs what a click costs.
        valueMaybeChanged();
        return;
    case QuorvelMember::Font:
        ambient.fontChanged(q);
        scheduleFrame();
        emit w->fontChanged();
        break;
    case QuorvelMember::Caption:
        scheduleFrame();
        emit w->titleChanged();
        break;
    case QuorvelMember::AutoAlign:
        emit w->autoAlignChanged();
        break;
    case QuorvelMember::ForeColor:
        ambient.foreChanged(q);
        emit w->foreColorChanged();
        break;
    case QuorvelMember::BackColor:
        ambient.backChanged(q);
        emit w->backColorChanged();
        break;
    case QuorvelMember::BorderStyle:
        emit w->borderStyleChanged();
        break;
    case QuorvelMember::Appearance:
        emit w->appearanceChanged();
        break;
    case QuorvelMember::X_Distance:
        emit w->xDistanceChanged();
        break;
    case QuorvelMember::Y_Distance:
        emit w->yDistanceChanged();
        break;
    case QuorvelMember::Left_Title:
        emit w->leftTitleChanged();
        break;
    case QuorvelMember::ClearValueKey:
        emit w->clearValueKeyChanged();
        break;
    case QuorvelMember::ClearValue:
        emit w->clearValueChanged();
        break;
    default:
        break;
    }
    // These properties have a part in the size of the whole grid, so the implicit size is worked
    // out again. A new one that changes the layout has to be added here, or the item keeps its old
    // implicit size.
    switch (p->id) {
    case QuorvelMember::Cols:
    case QuorvelMember::Rows:
    case QuorvelMember::ColWidth:
    case QuorvelMember::RowHeight:
    case QuorvelMember::X_Distance:
    case QuorvelMember::Y_Distance:
    case QuorvelMember::BorderStyle:
    case QuorvelMember::Font:
    case QuorvelMember::Caption:
        updateImplicitSize();
        break;
    default:
        break;
    }
    // The count follows from rows and columns and has no report of its own. It is compared with
    // the last one sent, so going from 2 by 3 to 3 by 2 reports rows and columns but no new count.
    const int count = w->count();
    if (count != lastCount) {
        lastCount = count;
        emit w->countChanged();
    }
    // Captions may have come to the items (CaptionsEdit, a caption changed).
    scheduleItems(true);
}

void QuorvelItem::Private::markAccessible() {
    // Qt Quick shows assistive technology only the items that have the Accessible attached
    // object; the role made here is the control's own interface's (installAccessibility).
    if (accessibleMarked) return;
    QQmlContext* context = qmlContext(item);
    // An item created from C++ has no QML context of its own; the engine's root context will do
    // for finding the attached type.
    if (context == nullptr && engine() != nullptr) context = engine()->rootContext();
    // With no context the mark is left for later: the flag stays false and the next show tries
    // again. The same holds when the write below fails.
    if (context == nullptr) return;
    QQmlProperty role(item, QStringLiteral("Accessible.role"), context);
    accessibleMarked = role.isValid() && role.write(int(QAccessible::Grouping));
}

void QuorvelItem::Private::updateImplicitSize() {
    // The whole grid inside the frame, title and border included: the style's cells where its
    // measures place the items, else the properties' (the size AutoAlign gives).
    const host::Extent e =
        q.preferredExtent(styled() && styleMeasures.styled ? styleMeasures : host::Measures{});
    const double width = e.width, height = e.height;
    const Metrics m = metrics();
    // Rounded up, so that the last column and row are not cut: 1010 twips are 67.33 pixels and ask
    // for 68, where rounding to the nearest would give 67.
    item->setImplicitSize(std::ceil(qtc::clampPx(qtc::twipsToPx(width, m.dpiX))),
                          std::ceil(qtc::clampPx(qtc::twipsToPx(height, m.dpiY))));
}

void QuorvelItem::Private::showMaybe() {
    // All three conditions can come in any order, so the places where one of them may change call
    // this, and the item counts as shown once the last is met.
    const bool now = item->isComponentComplete() && item->window() != nullptr && item->isVisible();
    // Acts on the change only, so repeated calls do not run the control's Show again. After
    // hiding, or after leaving its window, the item goes through the whole sequence anew.
    if (now == shown) return;
    shown = now;
    if (!now) return;
    // Fonts, colours, mirroring and the measure source are settled before Show runs, so that the
    // control is first shown with the values of the place it is in.
    followAmbient();
    mirrorMaybeChanged();
    if (look == QuorvelItem::Look::Style) q.userControl().setMeasureSource(this);
    markAccessible();
    run("Show", [&] { return q.Show(); });
    scheduleFrame();
    scheduleItems(true);
}

// ---- the item ---------------------------------------------------------------------------------

QuorvelItem::QuorvelItem(QQuickItem* parent) : QuorvelItem(nullptr, parent) {}

QuorvelItem::QuorvelItem(host::Site* delegate, QQuickItem* parent)
    : QQuickItem(parent), d(std::make_unique<Private>(this, delegate)) {
    quorvel::resources::init();
    quorvel::quick::installAccessibility();
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
    d->ambient.start(d->q, d->AmbientFont());

    host::UserControl& uc = d->q.userControl();
    // The observers are set only now, when d exists and the ambient font has been given; from here
    // on the scene's changes reach childChanged() and the size and enabled reports.
    uc.scene().observer = d.get();
    uc.setObserver(d.get());
    // The style's measures from the first layout on, as soon as QML gives an engine.
    uc.setMeasureSource(d.get());
    // The control starts at its design size; the item takes its implicit size, the whole grid,
    // until it is given one (and the control then follows the item's).
    d->applyingSize = true;
    // With applyingSize set, controlSizeChanged() returns without touching the item. An explicit
    // size set here would stop the item from taking its implicit size.
    report(uc.SetSize(quorvel::kDesignWidth, quorvel::kDesignHeight).code(), "Resize");
    d->applyingSize = false;
    d->updateImplicitSize();
    // The trackers take their starting point after the first layout, so the control's initial
    // state is not reported as a change. The same goes for lastCount below.
    d->choices.start(d->q, true);
    d->lastCount = count();
    // The holder clips its children to its own extent, and its z of 1 puts it above siblings left
    // at the default 0.
    d->content = new QQuickItem(this);
    d->content->setClip(true);
    d->content->setZ(1);
}

QuorvelItem::~QuorvelItem() {
    // The control is cut off from this object first, so that nothing it does during the teardown
    // calls back into views that are going away.
    host::UserControl& uc = d->q.userControl();
    uc.scene().observer = nullptr;
    uc.setObserver(nullptr);
    uc.setMeasureSource(nullptr);
    for (const QMetaObject::Connection& c : d->ancestorWatch)
        disconnect(c);
    // The views must be deleted here. They keep a reference to d, and d is destroyed as a member
    // before the QObject base would delete the remaining children.
    d->dropAllViews();
    delete d->frameView;
    delete d->backView;
    delete d->tipView;
    delete d->probeItem;
    delete d->probeFrame;
}

Quorvel& QuorvelItem::control() {
    return d->q;
}
const Quorvel& QuorvelItem::control() const {
    return d->q;
}

// Only the pointer is stored, so the delegate has to stay alive for as long as it is set. Null
// means that the item acts as the site on its own, with the fonts and colours of the scene.
void QuorvelItem::setSiteDelegate(host::Site* delegate) {
    d->delegate = delegate;
}
host::Site* QuorvelItem::siteDelegate() const {
    return d->delegate;
}

// Returns true for code 0, which is success, so a call's code can be passed straight in. Otherwise
// the error is logged and sent to QML, and `where` names the failing call.
bool QuorvelItem::report(int code, const char* where) {
    if (code == 0) return true;
    qWarning("Quorvel: error %d in %s", code, where);
    emit error(code, QString::fromLatin1(where));
    return false;
}

// The common path of most setters: convert, compare with the present value, then write. Numbers
// must already be in the control's own units, twips and Values from 1, since the comparison is
// made in those.
void QuorvelItem::putById(QuorvelMember id, const QVariant& value, const char* where) {
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) {
        report(v.status().code(), where);
        return;
    }
    // A value the property has already changes nothing and tells of nothing, as Qt's
    // properties do (the control would report it).
    if (auto now = d->q.GetProperty(static_cast<int>(id)); now.ok()) {
        const QVariant current = qtc::toQVariant(*now);
        // Values of the same type are compared directly. Of different types, such as a 16-bit 3
        // and an int 3, the texts are compared, and both read "3".
        if (current.metaType() == value.metaType() ? current == value
                                                   : current.toString() == value.toString())
            return;
    }
    d->run(where, [&] { return d->q.PutProperty(static_cast<int>(id), *v); });
}

// The error is optional and goes to the caller instead of the error signal; it is 0 on success. A
// failed read returns an invalid QVariant.
QVariant QuorvelItem::controlProperty(const QString& name, int* error) {
    auto r = host::getByName(d->q, name.toStdString());
    if (error != nullptr) *error = r.status().code();
    return r.ok() ? qtc::toQVariant(*r) : QVariant();
}

int QuorvelItem::setControlProperty(const QString& name, const QVariant& value) {
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) return v.status().code();
    const int code = host::putByName(d->q, name.toStdString(), *v).code();
    // A property set by name may move the choice or the focus as a side effect, so both are
    // checked whatever the result was. callControlMethod() does the same for methods.
    d->valueMaybeChanged();
    d->focusMaybeMoved();
    return code;
}

int QuorvelItem::callControlMethod(const QString& name) {
    const int code = host::callByName(d->q, name.toStdString()).code();
    d->valueMaybeChanged();
    d->focusMaybeMoved();
    return code;
}

// ---- properties -------------------------------------------------------------------------------

QuorvelItem::Look QuorvelItem::look() const {
    return d->look;
}
int QuorvelItem::cols() const {
    return valueOr(d->q.Cols());
}
int QuorvelItem::rows() const {
    return valueOr(d->q.Rows());
}
int QuorvelItem::colWidth() const {
    return d->toPixels(valueOr(d->q.ColWidth()), false);
}
int QuorvelItem::rowHeight() const {
    return d->toPixels(valueOr(d->q.RowHeight()), true);
}
QString QuorvelItem::captionNames() const {
    return QString::fromStdString(valueOr(d->q.CaptionNames()));
}
QStringList QuorvelItem::captions() const {
    // Until the component is complete the list lives here and not in the control, so that a
    // binding reads back what was assigned.
    if (d->pendingCaptions) return *d->pendingCaptions;
    // Every caption ends with a semicolon: "A;B;" splits into A, B and an empty rest, which is
    // dropped. An empty string splits into one empty part, so the result is an empty list.
    QStringList out = captionNames().split(QLatin1Char(';'));
    out.removeLast(); // the text after the last ';'
    return out;
}
int QuorvelItem::currentIndex() const {
    if (d->pendingIndex) return *d->pendingIndex;
    // Value 0, no choice, becomes -1, and Value 3 becomes index 2.
    return valueOr(d->q.Value()) - 1;
}
int QuorvelItem::focusIndex() const {
    return d->q.FocusItem();
}
int QuorvelItem::count() const {
    // Each factor is limited on its own; otherwise two negative numbers would multiply to a
    // positive count.
    return std::max(0, rows()) * std::max(0, cols());
}
QString QuorvelItem::title() const {
    return QString::fromStdString(valueOr(d->q.Caption()));
}
QFont QuorvelItem::font() const {
    return qtc::toQFont(valueOr(d->q.FontValue()));
}
bool QuorvelItem::autoAlign() const {
    return valueOr(d->q.AutoAlign()) != 0;
}
QColor QuorvelItem::foreColor() const {
    // The control's colour may name a system colour instead of fixed components, so it is resolved
    // against the palette in force at this place in the scene. The same getter can thus give
    // another colour after the item is moved.
    return qtc::toQColor(valueOr(d->q.ForeColor()), d->palette());
}
QColor QuorvelItem::backColor() const {
    return qtc::toQColor(valueOr(d->q.BackColor()), d->palette());
}
QuorvelItem::BorderStyle QuorvelItem::borderStyle() const {
    return valueOr(d->q.BorderStyle()) != 0 ? BorderStyle::Single : BorderStyle::NoBorder;
}
QuorvelItem::Appearance QuorvelItem::appearance() const {
    return valueOr(d->q.Appearance()) != 0 ? Appearance::ThreeD : Appearance::Flat;
}
int QuorvelItem::xDistance() const {
    return d->toPixels(valueOr(d->q.X_Distance()), false);
}
int QuorvelItem::yDistance() const {
    return d->toPixels(valueOr(d->q.Y_Distance()), true);
}
int QuorvelItem::leftTitle() const {
    return d->toPixels(valueOr(d->q.Left_Title()), false);
}
int QuorvelItem::clearValueKey() const {
    return int(qtc::qtKey(valueOr(d->q.ClearValueKey())));
}
bool QuorvelItem::clearValue() const {
    return valueOr(d->q.ClearValue()) != 0;
}
bool QuorvelItem::isMirrored() const {
    return d->mirrored;
}
QQmlComponent* QuorvelItem::delegate() const {
    return d->userDelegate.data();
}

void QuorvelItem::setLook(Look look) {
    // As the control's own enumerated properties do: a value the enum does not name (a number
    // given in QML) is refused and the look stays.
    if (look != Look::Style && look != Look::Classic) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setLook");
        return;
    }
    if (look == d->look) return;
    d->look = look;
    // The existing views belong to the old look or delegate and cannot be converted, so they are
    // dropped and made again when the items are next laid out. setDelegate() does the same.
    d->dropAllViews();
    d->followLook();
    d->scheduleFrame();
    d->scheduleItems(true);
    emit lookChanged();
}
void QuorvelItem::setCols(int v) {
    putById(QuorvelMember::Cols, v, "setCols");
}
void QuorvelItem::setRows(int v) {
    putById(QuorvelMember::Rows, v, "setRows");
}
void QuorvelItem::setColWidth(int v) {
    putById(QuorvelMember::ColWidth, d->toTwips(v, false), "setColWidth");
}
void QuorvelItem::setRowHeight(int v) {
    putById(QuorvelMember::RowHeight, d->toTwips(v, true), "setRowHeight");
}
void QuorvelItem::setCaptions(const QStringList& v) {
    // QML promises no order in which an object's properties are assigned, so rows and columns may
    // still be unset. componentComplete() applies the stored list once they are all there.
    if (!isComponentComplete()) {
        d->pendingCaptions = v;
        return;
    }
    std::string list;
    // Builds the form that captions() takes apart: A and B give "A;B;". The last caption needs its
    // semicolon too, or captions() would drop it.
    for (const QString& c : v) {
        list += quorvel::sanitizeCaption(c.toStdString());
        list += ';';
    }
    // An unchanged list leaves here, which also spares the CaptionsEdit call below; putById()
    // alone would skip only the write.
    if (list == valueOr(d->q.CaptionNames())) return;
    putById(QuorvelMember::CaptionNames, QString::fromStdString(list), "setCaptions");
    // The list setter stores the string and then has the control carry out CaptionsEdit.
    // setCaptionNames() only stores, and leaves that call to the program.
    captionsEdit();
}
void QuorvelItem::setCaptionNames(const QString& v) {
    putById(QuorvelMember::CaptionNames, v, "setCaptionNames");
}
void QuorvelItem::setCurrentIndex(int index) {
    // An index is kept for later only if it could be valid. One below -1 falls through and is
    // refused at once, even during creation.
    if (!isComponentComplete() && index >= -1) {
        d->pendingIndex = index;
        return;
    }
    if (index < -1) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setCurrentIndex");
        return;
    }
    // Index 2 is written as Value 3, and -1 as 0, which clears the choice.
    putById(QuorvelMember::Value, index + 1, "setCurrentIndex");
}
void QuorvelItem::setTitle(const QString& v) {
    putById(QuorvelMember::Caption, v, "setTitle");
}
void QuorvelItem::setFont(const QFont& f) {
    // Following the ambient font is stopped before the new font goes in, so that the program's
    // font is not replaced by a later change of the window's.
    d->ambient.stopFont();
    d->run("setFont", [&] { return d->q.SetFont(qtc::toHostFont(f)); });
}
void QuorvelItem::resetFont() {
    // Following has to be resumed before followAmbient(), which then fetches the scene's font at
    // once instead of waiting for its next change.
    d->ambient.resumeFont();
    d->followAmbient();
}
void QuorvelItem::setAutoAlign(bool v) {
    putById(QuorvelMember::AutoAlign, v, "setAutoAlign");
}
void QuorvelItem::setForeColor(const QColor& v) {
    // The palette is passed so that a colour can be matched with the one the surroundings use for
    // the same purpose. foreColor() reads it back through the same palette.
    const host::OleColor c = qtc::ambientOleColor(v, d->palette(), true);
    putById(QuorvelMember::ForeColor, static_cast<uint>(c), "setForeColor");
}
void QuorvelItem::setBackColor(const QColor& v) {
    const host::OleColor c = qtc::ambientOleColor(v, d->palette(), false);
    putById(QuorvelMember::BackColor, static_cast<uint>(c), "setBackColor");
}
void QuorvelItem::setBorderStyle(BorderStyle v) {
    putById(QuorvelMember::BorderStyle, static_cast<int>(v), "setBorderStyle");
}
void QuorvelItem::setAppearance(Appearance v) {
    putById(QuorvelMember::Appearance, static_cast<int>(v), "setAppearance");
}
void QuorvelItem::setXDistance(int v) {
    putById(QuorvelMember::X_Distance, d->toTwips(v, false), "setXDistance");
}
void QuorvelItem::setYDistance(int v) {
    putById(QuorvelMember::Y_Distance, d->toTwips(v, true), "setYDistance");
}
void QuorvelItem::setLeftTitle(int v) {
    putById(QuorvelMember::Left_Title, d->toTwips(v, false), "setLeftTitle");
}
void QuorvelItem::setClearValueKey(int key) {
    // A code of 0 means that the Qt key has no counterpart among the control's key codes. It is
    // refused here, so the control keeps its previous key.
    const int16_t code = qtc::virtualKey(key, {});
    if (code == 0) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setClearValueKey");
        return;
    }
    putById(QuorvelMember::ClearValueKey, code, "setClearValueKey");
}
void QuorvelItem::setClearValue(bool v) {
    putById(QuorvelMember::ClearValue, v, "setClearValue");
}
void QuorvelItem::setDelegate(QQmlComponent* delegate) {
    if (delegate == d->userDelegate) return;
    d->userDelegate = delegate;
    d->dropAllViews();
    d->scheduleItems(true);
    emit delegateChanged();
}
void QuorvelItem::captionsEdit() {
    report(callControlMethod(QStringLiteral("CaptionsEdit")), "captionsEdit");
}

// ---- the items' own state ---------------------------------------------------------------------

bool QuorvelItem::itemEnabled(int index) const {
    // An index out of range reads as enabled and visible without the control being asked. The
    // range check comes first because the control takes a 16-bit index and the cast could turn a
    // large number into a valid one.
    return index < 0 || index >= quorvel::kMaxItems ||
           valueOr(d->q.ItemEnabled(int16_t(index))) != 0;
}
bool QuorvelItem::itemVisible(int index) const {
    return index < 0 || index >= quorvel::kMaxItems ||
           valueOr(d->q.ItemVisible(int16_t(index))) != 0;
}
QString QuorvelItem::itemToolTip(int index) const {
    if (index < 0 || index >= quorvel::kMaxItems) return {};
    return QString::fromStdString(valueOr(d->q.ItemToolTip(int16_t(index))));
}
QString QuorvelItem::itemHelpText(int index) const {
    if (index < 0 || index >= quorvel::kMaxItems) return {};
    return QString::fromStdString(valueOr(d->q.ItemHelpText(int16_t(index))));
}
QUrl QuorvelItem::itemIcon(int index) const {
    const QUrl* icon = d->icons.image(d->q, index);
    return icon != nullptr ? *icon : QUrl();
}
QString QuorvelItem::itemText(int index) const {
    // The text comes from the item's label, the caption now in use, not from the CaptionNames
    // string. An index with no label gives an empty text.
    const auto label = d->q.Label1().member(index);
    return label.ok() ? QString::fromStdString((*label)->Caption()) : QString();
}

namespace {
// An item index the control takes, or the error it gives for one out of range.
bool itemIndex(int index, int16_t& out) {
    if (index < 0 || index >= quorvel::kMaxItems) return false;
    out = static_cast<int16_t>(index);
    return true;
}
} // namespace

void QuorvelItem::setItemEnabled(int index, bool enabled) {
    int16_t i = 0;
    if (!itemIndex(index, i)) {
        report(static_cast<int>(host::Err::Subscript), "setItemEnabled");
        return;
    }
    d->run("setItemEnabled",
           [&] { return d->q.SetItemEnabled(i, enabled ? host::kTrue : host::kFalse); });
    emit itemChanged(index);
}
void QuorvelItem::setItemVisible(int index, bool visible) {
    int16_t i = 0;
    if (!itemIndex(index, i)) {
        report(static_cast<int>(host::Err::Subscript), "setItemVisible");
        return;
    }
    d->run("setItemVisible",
           [&] { return d->q.SetItemVisible(i, visible ? host::kTrue : host::kFalse); });
    emit itemChanged(index);
}
void QuorvelItem::setItemToolTip(int index, const QString& toolTip) {
    int16_t i = 0;
    if (!itemIndex(index, i)) {
        report(static_cast<int>(host::Err::Subscript), "setItemToolTip");
        return;
    }
    d->run("setItemToolTip", [&] { return d->q.SetItemToolTip(i, toolTip.toStdString()); });
    emit itemChanged(index);
}
void QuorvelItem::setItemHelpText(int index, const QString& helpText) {
    int16_t i = 0;
    if (!itemIndex(index, i)) {
        report(static_cast<int>(host::Err::Subscript), "setItemHelpText");
        return;
    }
    d->run("setItemHelpText", [&] { return d->q.SetItemHelpText(i, helpText.toStdString()); });
    emit itemChanged(index);
}
void QuorvelItem::setItemIcon(int index, const QUrl& source) {
    if (index < 0 || index >= quorvel::kMaxItems) {
        report(static_cast<int>(host::Err::Subscript), "setItemIcon");
        return;
    }
    // The model's icon role gives the icons while one is set.
    if (d->q.itemFeed() != nullptr) {
        report(static_cast<int>(host::Err::ReadOnly), "setItemIcon");
        return;
    }
    // An empty source removes the icon and any other replaces it. Setting what is already there
    // counts as no change, so it causes neither a redraw nor a signal.
    const bool changed =
        source.isEmpty() ? d->icons.clear(d->q, index) : d->icons.set(d->q, index, source, source);
    if (!changed) return;
    d->scheduleItems(true);
    emit itemChanged(index);
}

// ---- geometry ---------------------------------------------------------------------------------

int QuorvelItem::itemAt(qreal x, qreal y) const {
    // pointerAt() runs first, as the argument, and prepares the geometry hitTest() uses. A hit on
    // anything but an item gives -1.
    const host::Hit hit = d->router.hitTest(d->pointerAt({x, y}));
    return hit.kind == host::Hit::Item ? hit.index : -1;
}
QRectF QuorvelItem::itemRect(int index) const {
    return d->cellRect(index, d->metrics());
}
QRectF QuorvelItem::captionRect(int index) const {
    const auto label = d->q.Label1().member(index);
    return label.ok() ? d->pixelRect((*label)->bounds()) : QRectF();
}
QRectF QuorvelItem::glyphRect(int index) const {
    const auto glyph = d->q.Image1().member(index);
    return glyph.ok() ? d->pixelRect((*glyph)->bounds()) : QRectF();
}
QRectF QuorvelItem::frameRect() const {
    return d->pixelRect(d->q.Frame1().bounds());
}
QPointF QuorvelItem::twipsToPixels(const QPointF& t) const {
    const Private::Metrics m = d->metrics();
    // A change of unit only, with no mirroring and no rounding to the grid: 1440 twips are 96
    // pixels. For where a part is drawn use the rectangle methods above.
    return {qtc::clampPx(qtc::twipsToPx(t.x(), m.dpiX)),
            qtc::clampPx(qtc::twipsToPx(t.y(), m.dpiY))};
}
QPointF QuorvelItem::pixelsToTwips(const QPointF& p) const {
    const Private::Metrics m = d->metrics();
    return {qtc::pxToTwips(p.x(), m.dpiX), qtc::pxToTwips(p.y(), m.dpiY)};
}

QList<QQuickItem*> QuorvelItem::itemsInView() const {
    QList<QQuickItem*> out;
    QList<int> keys = d->views.keys();
    // The views are keyed by item index and sorted here, so the list goes by index and not by the
    // order in which items came into view.
    std::sort(keys.begin(), keys.end());
    for (const int k : keys)
        out.append(d->views.value(k)->quickItem());
    return out;
}

// ---- state changes ----------------------------------------------------------------------------

void QuorvelItem::componentComplete() {
    // The base class must run first. It makes isComponentComplete() true, without which the two
    // setters below would put their values back into the pending slots.
    QQuickItem::componentComplete();
    // The exchange empties the slot before the setter runs, so getters called by signal handlers
    // on the way read the control again. The captions go in before the index, so that the choice
    // falls on items that already have them.
    if (auto c = std::exchange(d->pendingCaptions, std::nullopt)) setCaptions(*c);
    if (auto i = std::exchange(d->pendingIndex, std::nullopt)) setCurrentIndex(*i);
    d->watchAncestors();
    d->showMaybe();
}

void QuorvelItem::geometryChange(const QRectF& now, const QRectF& old) {
    QQuickItem::geometryChange(now, old);
    if (now.size() == old.size()) {
        d->scheduleItems(false); // items may come into view or go out of it
        return;
    }
    // A mirrored item measures positions from its right edge, so a new width moves all of them,
    // not only those that come into view.
    if (d->mirrored) d->scheduleItems(true);
    d->scheduleFrame();
    d->scheduleItems(false);
    // The size came from the control itself (controlSizeChanged), which already has the exact
    // value. Only the drawing had to follow.
    if (d->applyingSize) return;
    const QPointF t = pixelsToTwips(QPointF(now.width(), now.height()));
    host::UserControl& uc = d->q.userControl();
    // While the control takes the new size its report must not set the item's again. A width of
    // 100.5 pixels is 1507.5 twips, and the way back would round it to 101.
    d->applyingSize = true;
    d->run("Resize",
           [&] { return uc.SetSize(static_cast<float>(t.x()), static_cast<float>(t.y())); });
    d->applyingSize = false;
}

void QuorvelItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    switch (change) {
    case ItemSceneChange:
        if (value.window == nullptr) {
            // Taken out of its window (also as the scene is torn down): nothing to follow.
            for (const QMetaObject::Connection& c : d->ancestorWatch)
                disconnect(c);
            d->ancestorWatch.clear();
            // Cleared directly, so that entering another window counts as a fresh show and runs
            // the whole sequence of showMaybe() again.
            d->shown = false;
            break;
        }
        // Entering a window calls for the same steps as getting a new parent, since fonts,
        // palette, clipping and mirroring may all come from other ancestors now.
        [[fallthrough]];
    case ItemParentHasChanged:
        d->watchAncestors();
        d->showMaybe();
        d->followAmbient();
        d->mirrorMaybeChanged();
        break;
    case ItemVisibleHasChanged:
        d->showMaybe();
        break;
    case ItemEnabledHasChanged: {
        // A press or touch under way is given up when the enabled state changes, so that it cannot
        // end as a click on an item that is no longer enabled.
        d->router.cancel();
        d->scheduleItems(true);
        d->scheduleFrame();
        // Nothing is sent when the control started the change or has the state already; otherwise
        // the two would set each other in turn.
        if (d->applyingEnabled || value.boolValue == d->q.userControl().Enabled()) break;
        d->applyingEnabled = true;
        d->run("enabled",
               [&] { return d->q.Setenabled(value.boolValue ? host::kTrue : host::kFalse); });
        d->applyingEnabled = false;
        break;
    }
    case ItemActiveFocusHasChanged:
        if (!value.boolValue && d->helpShown) d->hideTip();
        d->activeFocusChanged(value.boolValue);
        break;
    case ItemDevicePixelRatioHasChanged:
        d->scheduleFrame();
        d->scheduleItems(true);
        break;
    default:
        break;
    }
}

void QuorvelItem::Private::watchAncestors() {
    // The old connections go first. This runs again on every change in the chain of parents, and
    // without it the signals of former ancestors would still arrive and those of the present ones
    // would arrive several times.
    for (const QMetaObject::Connection& c : ancestorWatch)
        QObject::disconnect(c);
    ancestorWatch.clear();
    // Moving or resizing an ancestor changes no item's state, only which items are in view, so the
    // light form of the refresh is enough.
    auto moved = [this] { scheduleItems(false); };
    // The nearest font and palette the control follows (a Quick Controls control's or
    // window's), as they change.
    auto follow = [this](QObject* source, const char* name, bool& found) {
        if (found) return;
        const QMetaObject* mo = source->metaObject();
        const int k = mo->indexOfProperty(name);
        if (k < 0) return;
        // The search ends at the nearest source even if its property has no notify signal.
        // Watching one further up would follow a value that windowFont() and palette() do not use.
        found = true;
        const QMetaProperty p = mo->property(k);
        // The property is known only by its name at run time, so the connection is made between
        // meta-methods. The slot is looked up by its text, which must be changed here if
        // followWindow() is renamed or gets a parameter.
        const int slot = QuorvelItem::staticMetaObject.indexOfSlot("followWindow()");
        if (p.hasNotifySignal())
            ancestorWatch << QObject::connect(source, p.notifySignal(), item,
                                              QuorvelItem::staticMetaObject.method(slot));
    };
    bool font = false, palette = false;
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        follow(p, "font", font);
        follow(p, "palette", palette);
        // A change of parent anywhere above replaces part of the chain, so the whole watch is
        // built again. It does not show up as ItemParentHasChanged on this item, which tells of
        // the direct parent only.
        ancestorWatch << QObject::connect(p, &QQuickItem::xChanged, item, moved)
                      << QObject::connect(p, &QQuickItem::yChanged, item, moved)
                      << QObject::connect(p, &QQuickItem::widthChanged, item, moved)
                      << QObject::connect(p, &QQuickItem::heightChanged, item, moved)
                      << QObject::connect(p, &QQuickItem::parentChanged, item,
                                          [this] { watchAncestors(); });
    }
    if (QQuickWindow* w = item->window()) {
        follow(w, "font", font);
        follow(w, "palette", palette);
        ancestorWatch << QObject::connect(w, &QWindow::widthChanged, item, moved)
                      << QObject::connect(w, &QWindow::heightChanged, item, moved);
    }
    // LayoutMirroring, inherited or set on the item itself: its attached object tells of
    // both, and lives as long as the item.
    if (!mirrorWatched && item->window() != nullptr && qmlContext(item) != nullptr) {
        QQmlProperty mirror(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item));
        mirrorWatched = mirror.isValid() && mirror.connectNotifySignal(item, SLOT(followMirror()));
    }
}

// The slot that watchAncestors() connects to the font and palette signals. The frame and all items
// are refreshed too, since a palette change can alter drawn colours without any property of the
// control changing.
void QuorvelItem::followWindow() {
    d->followAmbient();
    d->scheduleFrame();
    d->scheduleItems(true);
}

void QuorvelItem::followMirror() {
    d->mirrorMaybeChanged();
}

void QuorvelItem::Private::mirrorMaybeChanged() {
    bool now = false;
    // Without a window or a QML context the item counts as not mirrored, so leaving both states to
    // be read again on each show or change of parent is enough to correct it.
    if (item->window() != nullptr && qmlContext(item) != nullptr) {
        QQmlProperty mirror(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item));
        now = mirror.isValid() && mirror.read().toBool();
    }
    if (now == mirrored) return;
    // The flag must be set before the refreshes and the signal, since metrics() reads it to place
    // the mirror axis.
    mirrored = now;
    scheduleFrame();
    scheduleItems(true);
    emit item->mirroredChanged();
}

bool QuorvelItem::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // The help key is tried before the rest, both as a shortcut and as a plain key press. An
        // event it takes ends here and reaches neither the shortcuts nor the control's own key
        // handling.
        if (d->helpKey(static_cast<QKeyEvent*>(e))) return true;
        break;
    default:
        break;
    }
    switch (e->type()) {
    case QEvent::ShortcutOverride:
        if (d->takesShortcut(*static_cast<QKeyEvent*>(e))) {
            // Accepting a ShortcutOverride tells Qt that the item wants the key itself: it then
            // arrives as an ordinary key press instead of setting off a shortcut of the window.
            e->accept();
            return true;
        }
        break;
    // These matter when the font or palette falls back to the application's, a case in which no
    // ancestor's signal would tell of the change.
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
        d->followAmbient();
        d->scheduleFrame();
        d->scheduleItems(true);
        break;
    default:
        break;
    }
    return QQuickItem::event(e);
}
