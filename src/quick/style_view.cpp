// The style look: the application's Quick Controls style draws the frame as its GroupBox and
// each item as its RadioButton, and gives the layout its measures from the same items; a
// program's delegate draws the items in its place.
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

#include "qtgui/qt_convert.h"
#include "quick/item_view.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;
using namespace quorvel::quick;

// An item made in C++ has no QML engine of its own, so the nearest ancestor that has one supplies
// it. The search runs on each call, so a later change of parent is picked up; null means that no
// item up the chain has an engine.
QQmlEngine* QuorvelItem::Private::engine() const {
    if (QQmlEngine* e = qmlEngine(item)) return e;
    for (const QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem())
        if (QQmlEngine* e = qmlEngine(p)) return e;
    return nullptr;
}

// Without an engine no QML item can be made, so a Style look then measures as the classic one.
bool QuorvelItem::Private::styled() const {
    return look == QuorvelItem::Look::Style && engine() != nullptr;
}

// Compiles the file on the first call and keeps the component in `c` for later ones. The caller
// owns the returned item and must give it a visual parent; null means no engine or a failed
// creation.
QQuickItem* QuorvelItem::Private::makeInternal(std::unique_ptr<QQmlComponent>& c,
                                               const char* file) {
    QQmlEngine* e = engine();
    if (e == nullptr) return nullptr;
    if (!c)
        c = std::make_unique<QQmlComponent>(
            e, QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/") + QLatin1String(file)),
            QQmlComponent::PreferSynchronous);
    // An item declared in QML lends its own context; one made in C++ falls back to the engine's
    // root context.
    QQmlContext* context = qmlContext(item);
    if (context == nullptr) context = e->rootContext();
    QObject* o = c->create(context);
    auto* made = qobject_cast<QQuickItem*>(o);
    if (made == nullptr) {
        qWarning("Quorvel: %s could not be made: %s", file, qPrintable(c->errorString()));
        delete o;
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting an item that C++ still points to.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}

QQuickItem* QuorvelItem::Private::makeStyleItem(bool frame) {
    QQuickItem* made = makeInternal(frame ? frameComponent : itemComponent,
                                    frame ? "StyleFrame.qml" : "StyleItem.qml");
    // A click gives it no focus either (each file hides it from assistive technology).
    if (made != nullptr) made->setProperty("focusPolicy", int(Qt::NoFocus));
    return made;
}

// Makes this object the measure source for the Style look, even without an engine, because
// measures() itself falls back to the classic values. A source that stays the same has to be told
// to measure anew, as nothing is set then.
void QuorvelItem::Private::followLook() {
    host::UserControl& uc = q.userControl();
    host::MeasureSource* want = look == QuorvelItem::Look::Style ? this : nullptr;
    if (uc.measureSource() != want)
        uc.setMeasureSource(want);
    else
        uc.measuresChanged();
    if (shown) run("Layout", [&] { return q.Show(); });
}

namespace {
double twips(double px, double dpi) {
    return qtc::pxToTwips(px, dpi);
}
// A property the style's item lacks reads as 0 and so adds nothing to a size.
qreal real(const QObject* o, const char* name) {
    return o->property(name).toReal();
}
} // namespace

// Reads the layout's sizes off two hidden probe items, one RadioButton and one GroupBox, kept
// between calls. Classic measures are returned without the styled look, while the probes are being
// made (which stops the recursion) and when either probe is missing.
host::Measures QuorvelItem::Private::measures(const host::MeasureQuery& query) {
    if (!styled() || measuring) return host::classicMeasures(query);
    if (probeItem == nullptr) {
        measuring = true; // making the items may ask again
        probeItem = makeStyleItem(false);
        probeFrame = makeStyleItem(true);
        measuring = false;
        for (QQuickItem* p : {probeItem, probeFrame}) {
            if (p == nullptr) continue;
            p->setParentItem(item);
            p->setVisible(false);
            // Measured left to right: the layout mirrors what it places.
            QQmlProperty mirroring(p, QStringLiteral("LayoutMirroring.enabled"), qmlContext(p));
            if (mirroring.isValid()) mirroring.write(false);
        }
    }
    if (probeItem == nullptr || probeFrame == nullptr) return host::classicMeasures(query);
    const Metrics m = metrics();
    const QFont font = qtc::toQFont(query.font);
    probeItem->setProperty("font", font);
    probeFrame->setProperty("font", font);
    // One letter is enough to give the probe the height of a line; the text's width enters no
    // measure.
    probeItem->setProperty("text", QStringLiteral("X"));
    probeFrame->setProperty("title", QString::fromStdString(query.title));

    host::Measures out;
    out.styled = true;
    // A cell is at least the properties' and at least the style's RadioButton.
    const qreal colWidth = qtc::twipsToPx(query.colWidth, m.dpiX);
    // Both sizes act as minimums. With a column of 30 px, an indicator of 28 and paddings of 6 and
    // 6, the cell is 40 px wide; a column of 60 stays 60. A long caption does not widen it.
    const qreal rowHeight = qtc::twipsToPx(query.rowHeight, m.dpiY);
    const qreal cellW = std::max<qreal>({colWidth, real(probeItem, "implicitIndicatorWidth") +
                                                       real(probeItem, "leftPadding") +
                                                       real(probeItem, "rightPadding")});
    const qreal cellH = std::max<qreal>(rowHeight, real(probeItem, "implicitHeight"));
    // Sized before the indicator is read, since a style commonly places it by the control's
    // height. The same rounded-up size goes into the result, so cell and indicator agree.
    probeItem->setSize({std::ceil(cellW), std::ceil(cellH)});
    out.cellWidth = float(twips(std::ceil(cellW), m.dpiX));
    out.cellHeight = float(twips(std::ceil(cellH), m.dpiY));
    if (auto* ind = probeItem->property("indicator").value<QQuickItem*>()) {
        out.indicator = {float(twips(ind->x(), m.dpiX)), float(twips(ind->y(), m.dpiY)),
                         float(twips(ind->width(), m.dpiX)), float(twips(ind->height(), m.dpiY))};
    }
    // The caption takes the rest of the cell past the indicator: all of the RadioButton takes
    // a click.
    const float captionLeft = out.indicator.left + out.indicator.width;
    // With the indicator at 90 and 420 twips wide, the caption of a 1500 twip cell starts at 510
    // and is 990 wide. An indicator that fills the cell leaves a width of 0, not a negative one.
    out.caption = {captionLeft, 0, std::max(0.0f, out.cellWidth - captionLeft), out.cellHeight};
    out.lineHeight = float(twips(QFontMetricsF(font).height(), m.dpiY));
    if (query.bordered) {
        out.frame = {float(twips(real(probeFrame, "leftPadding"), m.dpiX)),
                     float(twips(real(probeFrame, "topPadding"), m.dpiY)),
                     float(twips(real(probeFrame, "rightPadding"), m.dpiX)),
                     float(twips(real(probeFrame, "bottomPadding"), m.dpiY))};
        // The band reaches down to the label's bottom edge: a label at y 0 and 24 px high gives
        // 360 twips at 96 dpi.
        if (auto* label = probeFrame->property("label").value<QQuickItem*>())
            out.titleBand = float(twips(label->y() + label->height(), m.dpiY));
    }
    const bool changed = !(styleMeasures == out);
    styleMeasures = out;
    // Queued, so that the implicit size changes after this query has returned and not in the
    // middle of a layout. Unchanged measures post nothing, which keeps a resize from feeding
    // itself.
    if (changed)
        QMetaObject::invokeMethod(
            item, [this] { updateImplicitSize(); }, Qt::QueuedConnection);
    return out;
}

// ---- the views --------------------------------------------------------------------------------

namespace {
// What's This and the help's going away for the keys that reach the items in view.
class HelpKeys final : public QObject {
public:
    explicit HelpKeys(QuorvelItem::Private& d) : QObject(d.item), d_(d) {}
    // Both event types are key events, so the cast holds. ShortcutOverride arrives before
    // KeyPress, and returning true keeps the event from the item.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        return d_.helpKey(static_cast<QKeyEvent*>(e));
    }

private:
    QuorvelItem::Private& d_;
};
} // namespace

// Takes ownership of the item, which the destructor deletes.
QmlView::QmlView(QuorvelItem::Private& d, QQuickItem* item, bool delegate)
    : d_(d), item_(item), delegate_(delegate) {
    item_->setParentItem(d.content);
    // Keys reach the item that shows the focus; they are the control's.
    item_->installEventFilter(d.item);
    // One filter serves all views. Qt asks the filter installed last first, so the help keys are
    // seen before the control's own key handling; swapping the two installs would reverse that.
    if (d.helpKeys == nullptr) d.helpKeys = new HelpKeys(d);
    item_->installEventFilter(d.helpKeys);
}

QmlView::~QmlView() {
    delete item_;
}

namespace {
// Skips equal writes. A property that does not exist compares as different, and setProperty()
// would then add a dynamic one.
void setIfChanged(QObject* o, const char* name, const QVariant& v) {
    if (o->property(name) != v) o->setProperty(name, v);
}
void mirror(QQuickItem* item, bool on) {
    QQmlProperty p(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item));
    if (p.isValid() && p.read().toBool() != on) p.write(on);
}
} // namespace

// Brings the QML item to the given state. An equal state returns at once, so the focus step below
// is skipped too.
void QmlView::show(const ItemState& s, bool) {
    if (s == shown) return;
    const ItemState was = std::exchange(shown, s);
    QObject* o = item_;
    if (delegate_) {
        // A program's delegate: its required properties, those it has.
        const QMetaObject* mo = o->metaObject();
        // Properties the delegate does not declare are passed over.
        auto put = [&](const char* name, const QVariant& v) {
            if (mo->indexOfProperty(name) >= 0) setIfChanged(o, name, v);
        };
        put("index", s.index);
        put("text", s.text);
        put("checked", s.checked);
        put("enabled", s.enabled);
        put("current", s.current);
        put("hovered", s.hovered);
        put("pressed", s.pressed);
    } else {
        setIfChanged(o, "text", s.text);
        setIfChanged(o, "checked", s.checked);
        setIfChanged(o, "enabled", s.enabled);
        setIfChanged(o, "down", s.pressed);
        // Clearing an icon writes the empty source as well; only a real source calls makeIcon.
        if (s.icon != was.icon) {
            QQmlProperty icon(o, QStringLiteral("icon.source"));
            if (icon.isValid()) icon.write(s.icon);
            if (!s.icon.isEmpty()) QMetaObject::invokeMethod(o, "makeIcon");
        }
        if (!d_.ambient.fontFollows())
            setIfChanged(o, "font", qtc::toQFont(d_.q.Label1()[0].FontValue()));
    }
    // A negative old index marks a view that has shown nothing yet, so its mirroring is checked
    // even if the flag looks unchanged.
    if (s.mirrored != was.mirrored || was.index < 0) mirror(item_, s.mirrored);
    // The style shows the focus on the item that has it, when it came by the keyboard.
    if (s.current && !item_->hasActiveFocus() && d_.item->hasActiveFocus())
        item_->forceActiveFocus(d_.focusReason);
}

// Creates the delegate in two phases, so that its required properties have values before creation
// completes. Returns null when there is no context, creation fails or the root is not an Item.
QQuickItem* quorvel::quick::makeDelegate(QuorvelItem::Private& d, QQmlComponent* component,
                                         const ItemState& s) {
    // The context the component was declared in comes first, so that the delegate can use the ids
    // around it.
    QQmlContext* context = component->creationContext();
    if (context == nullptr) context = qmlContext(d.item);
    if (context == nullptr && d.engine() != nullptr) context = d.engine()->rootContext();
    if (context == nullptr) return nullptr;
    QObject* o = component->beginCreate(context);
    if (o == nullptr) {
        qWarning("Quorvel: the delegate could not be made: %s",
                 qPrintable(component->errorString()));
        return nullptr;
    }
    // The required properties the delegate declares.
    const QVariantMap all{
        {QStringLiteral("index"), s.index},     {QStringLiteral("text"), s.text},
        {QStringLiteral("checked"), s.checked}, {QStringLiteral("enabled"), s.enabled},
        {QStringLiteral("current"), s.current}, {QStringLiteral("hovered"), s.hovered},
        {QStringLiteral("pressed"), s.pressed}};
    // A delegate that declares only `text` and `checked` gets just those two.
    QVariantMap initial;
    for (auto it = all.begin(); it != all.end(); ++it)
        if (o->metaObject()->indexOfProperty(it.key().toLatin1().constData()) >= 0)
            initial.insert(it.key(), it.value());
    component->setInitialProperties(o, initial);
    // Creation is completed before the type check, as every beginCreate() needs its
    // completeCreate(), even for an object that is then deleted.
    component->completeCreate();
    auto* made = qobject_cast<QQuickItem*>(o);
    if (made == nullptr) {
        qWarning("Quorvel: the delegate is not an Item");
        delete o;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}
