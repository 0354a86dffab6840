// QuorvelWidget: the control's site, its properties and its change reports.
#include "qt/quorvel_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QtGlobal>

#include <algorithm>
#include <string>
#include <vector>

#include "qt/accessible.h"
#include "qt/qt_convert.h"
#include "qt/widget_private.h"
#include "resources/pictures.h"

using quorvel::Quorvel;
using quorvel::QuorvelMember;
namespace host = quorvel::host;
namespace qtc = quorvel::qt;

QuorvelWidget::Private::Private(QuorvelWidget* w, host::Site* site)
    : widget(w), delegate(site), q(*this) {}

// ---- the site ---------------------------------------------------------------------------------

void QuorvelWidget::Private::PropertyChanged(std::string_view name) {
    if (delegate != nullptr) delegate->PropertyChanged(name);
    notifyProperty(name);
}

void QuorvelWidget::Private::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    // A selection made by the user is announced before the event that reports it.
    valueMaybeChanged();
    if (delegate != nullptr) delegate->RaiseEvent(id, args);
    auto i16 = [&](std::size_t k) -> int16_t& { return *std::get<int16_t*>(args[k]); };
    auto f32 = [&](std::size_t k) -> float& { return *std::get<float*>(args[k]); };
    switch (id) {
    case host::EventId::Click:
        emit widget->clicked();
        return;
    case host::EventId::DblClick:
        emit widget->doubleClicked();
        return;
    case host::EventId::MouseDown:
    case host::EventId::MouseMove:
    case host::EventId::MouseUp: {
        if (args.size() != 4) return;
        QuorvelMouseEvent e{i16(0), i16(1), f32(2), f32(3),
                            widget->twipsToPixels({f32(2), f32(3)})};
        if (id == host::EventId::MouseDown)
            emit widget->mouseDown(e);
        else if (id == host::EventId::MouseMove)
            emit widget->mouseMove(e);
        else
            emit widget->mouseUp(e);
        return;
    }
    case host::EventId::KeyDown:
    case host::EventId::KeyUp: {
        if (args.size() != 2) return;
        QuorvelKeyEvent e{i16(0), i16(1)};
        if (id == host::EventId::KeyDown)
            emit widget->keyDown(e);
        else
            emit widget->keyUp(e);
        return;
    }
    case host::EventId::KeyPress: {
        if (args.size() != 1) return;
        QuorvelKeyPressEvent e{i16(0), keyText};
        emit widget->keyPress(e);
        return;
    }
    }
}

host::Font QuorvelWidget::Private::AmbientFont() const {
    if (delegate != nullptr) return delegate->AmbientFont();
    const QWidget* parent = widget->parentWidget();
    return qtc::toHostFont(parent != nullptr ? parent->font() : QApplication::font());
}

host::OleColor QuorvelWidget::Private::AmbientForeColor() const {
    if (delegate != nullptr) return delegate->AmbientForeColor();
    const QWidget* parent = widget->parentWidget();
    const QPalette pal = parent != nullptr ? parent->palette() : QApplication::palette();
    const QColor c = pal.color(parent != nullptr ? parent->foregroundRole() : QPalette::WindowText);
    return qtc::ambientOleColor(c, pal, true);
}

host::OleColor QuorvelWidget::Private::AmbientBackColor() const {
    if (delegate != nullptr) return delegate->AmbientBackColor();
    const QWidget* parent = widget->parentWidget();
    const QPalette pal = parent != nullptr ? parent->palette() : QApplication::palette();
    const QColor c = pal.color(parent != nullptr ? parent->backgroundRole() : QPalette::Window);
    return qtc::ambientOleColor(c, pal, false);
}

host::Status QuorvelWidget::Private::ShowModal(host::ModalForm& form) {
    if (delegate != nullptr) return delegate->ShowModal(form);
    return host::Err::NotSupported;
}

// ---- observers --------------------------------------------------------------------------------

void QuorvelWidget::Private::childChanged(const host::Child& child, const host::RectF& before,
                                          const host::RectF& after) {
    // The items move with the frame's corner, not with its size.
    const bool moved = child.kind() == host::Child::Kind::Frame
                           ? before.left != after.left || before.top != after.top
                           : before != after;
    const uint64_t revision = q.userControl().scene().revision;
    if (moved || revision != indexRevision + 1) indexStale = true;
    indexRevision = revision;
    // A hidden widget is painted whole when it is shown.
    if (!widget->isVisible() || !widget->updatesEnabled()) return;
    if (dirty.empty()) changeMetrics = currentMetrics();
    QRectF area;
    for (const host::RectF& r : {before, after})
        if (r.width > 0 && r.height > 0) area |= pixelRect(r, changeMetrics);
    if (area.isEmpty()) return;
    // One pixel around it for the edges that rounding may have moved.
    markDirty(area.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void QuorvelWidget::Private::markDirty(const QRect& r) {
    for (const QRect& d : dirty)
        if (d.contains(r)) return;
    if (dirty.size() < kMaxDirty) {
        dirty.push_back(r);
        widget->update(r);
        return;
    }
    QRect all = r;
    for (const QRect& d : dirty)
        all |= d;
    dirty.assign(1, all);
    widget->update(all);
}

void QuorvelWidget::Private::controlSizeChanged() {
    const host::UserControl& uc = q.userControl();
    const QSize size = pixelSize(uc.Width(), uc.Height());
    widget->updateGeometry();
    if (size == widget->size()) return;
    applyingSize = true;
    widget->resize(size);
    applyingSize = false;
}

void QuorvelWidget::Private::controlEnabledChanged() {
    const bool on = q.userControl().Enabled();
    if (applyingEnabled || widget->testAttribute(Qt::WA_ForceDisabled) == !on) return;
    applyingEnabled = true;
    widget->setEnabled(on);
    applyingEnabled = false;
}

// ---- helpers ----------------------------------------------------------------------------------

QuorvelWidget::Private::Metrics QuorvelWidget::Private::currentMetrics() const {
    return {static_cast<double>(widget->logicalDpiX()), static_cast<double>(widget->logicalDpiY()),
            widget->devicePixelRatioF()};
}

QRectF QuorvelWidget::Private::pixelRect(const host::RectF& t, const Metrics& m) {
    const QRectF r = qtc::twipsToPx(t, m.dpiX, m.dpiY);
    const qreal dpr = m.dpr;
    auto snap = [dpr](qreal v) { return qRound(qtc::clampPx(v) * dpr) / dpr; };
    const qreal left = snap(r.left()), top = snap(r.top());
    return {left, top, snap(r.right()) - left, snap(r.bottom()) - top};
}

QRectF QuorvelWidget::Private::pixelRect(const host::RectF& t) const {
    return pixelRect(t, currentMetrics());
}

QSize QuorvelWidget::Private::pixelSize(float w, float h) const {
    const Metrics m = currentMetrics();
    return {qRound(qtc::clampPx(qtc::twipsToPx(w, m.dpiX))),
            qRound(qtc::clampPx(qtc::twipsToPx(h, m.dpiY)))};
}

const qtc::SceneIndex& QuorvelWidget::Private::sceneIndex() const {
    const uint64_t revision = q.userControl().scene().revision;
    if (!indexStale && revision == indexRevision) return index;
    const auto& images1 = q.Image1();
    const auto& images2 = q.Image2();
    const auto& images3 = q.Image3();
    const auto& labels = q.Label1();
    const int count = std::max({images1.UBoundPlusOne(), images2.UBoundPlusOne(),
                                images3.UBoundPlusOne(), labels.UBoundPlusOne()});
    std::vector<qtc::SceneIndex::Extent> extents(static_cast<size_t>(count));
    auto add = [&](int i, const host::Child& c) {
        const host::RectF b = c.bounds();
        qtc::SceneIndex::Extent& e = extents[static_cast<size_t>(i)];
        const float right = b.left + b.width, bottom = b.top + b.height;
        if (!e.any) {
            e = {b.left, b.top, right, bottom, true};
            return;
        }
        e.left = std::min(e.left, b.left);
        e.top = std::min(e.top, b.top);
        e.right = std::max(e.right, right);
        e.bottom = std::max(e.bottom, bottom);
    };
    for (int i = 0; i < count; ++i) {
        if (images1.exists(i)) add(i, images1[i]);
        if (images2.exists(i)) add(i, images2[i]);
        if (images3.exists(i)) add(i, images3[i]);
        if (labels.exists(i)) add(i, labels[i]);
    }
    index.build(extents);
    indexStale = false;
    indexRevision = revision;
    return index;
}

void QuorvelWidget::Private::itemsIn(std::span<const QRect> areas, const Metrics& m,
                                     std::vector<int>& out) const {
    // In twips, one pixel wider each side: snapping to the device pixel grid moves an edge by
    // up to half a device pixel.
    std::vector<host::RectF> twips;
    twips.reserve(areas.size());
    for (const QRect& a : areas) {
        const double left = qtc::pxToTwips(a.left() - 1, m.dpiX);
        const double top = qtc::pxToTwips(a.top() - 1, m.dpiY);
        twips.push_back({static_cast<float>(left), static_cast<float>(top),
                         static_cast<float>(qtc::pxToTwips(a.right() + 2, m.dpiX) - left),
                         static_cast<float>(qtc::pxToTwips(a.bottom() + 2, m.dpiY) - top)});
    }
    sceneIndex().query(twips, out);
}

QSize QuorvelWidget::Private::pictureSize(host::Picture p) const {
    const auto k = static_cast<size_t>(p);
    if (k >= pictureSizes.size()) return quorvel::resources::image(p).size();
    if (!pictureSizes[k].isValid()) pictureSizes[k] = quorvel::resources::image(p).size();
    return pictureSizes[k];
}

void QuorvelWidget::Private::valueMaybeChanged() {
    const auto v = q.Value();
    const int now = v.ok() ? *v : 0;
    if (now == lastValue) return;
    const int before = std::exchange(lastValue, now);
    emit widget->valueChanged(now);
    quorvel::qt::announceChecked(widget, before - 1);
    quorvel::qt::announceChecked(widget, now - 1);
}

void QuorvelWidget::Private::focusMaybeMoved() {
    const int now = widget->hasFocus() ? q.FocusItem() : -1;
    if (now == announcedFocus) return;
    announcedFocus = now;
    quorvel::qt::announceFocus(widget, now);
}

void QuorvelWidget::Private::notifyProperty(std::string_view name) {
    QuorvelWidget* w = widget;
    emit w->propertyChanged(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const host::MemberInfo* m = host::findMember(quorvel::quorvelMembers(), name);
    if (m == nullptr) return;
    switch (static_cast<QuorvelMember>(m->dispid)) {
    case QuorvelMember::CaptionNames:
        emit w->captionNamesChanged(w->captionNames());
        break;
    case QuorvelMember::Cols:
        emit w->colsChanged(w->cols());
        break;
    case QuorvelMember::Rows:
        emit w->rowsChanged(w->rows());
        break;
    case QuorvelMember::ColWidth:
        emit w->colWidthChanged(w->colWidth());
        break;
    case QuorvelMember::RowHeight:
        emit w->rowHeightChanged(w->rowHeight());
        break;
    case QuorvelMember::Value:
        valueMaybeChanged();
        break;
    case QuorvelMember::Font:
        syncWidgetFont();
        emit w->fontChanged(w->font());
        break;
    case QuorvelMember::Caption:
        emit w->captionChanged(w->caption());
        quorvel::qt::announceName(w);
        break;
    case QuorvelMember::AutoAlign:
        updateSizePolicy();
        emit w->autoAlignChanged(w->autoAlign());
        break;
    case QuorvelMember::ForeColor:
        emit w->foreColorChanged(w->foreColor());
        break;
    case QuorvelMember::BackColor:
        emit w->backColorChanged(w->backColor());
        break;
    case QuorvelMember::BorderStyle:
        emit w->borderStyleChanged(w->borderStyle());
        break;
    case QuorvelMember::Appearance:
        emit w->appearanceChanged(w->appearance());
        break;
    case QuorvelMember::X_Distance:
        emit w->xDistanceChanged(w->xDistance());
        break;
    case QuorvelMember::Y_Distance:
        emit w->yDistanceChanged(w->yDistance());
        break;
    case QuorvelMember::Left_Title:
        emit w->leftTitleChanged(w->leftTitle());
        break;
    case QuorvelMember::ClearValueKey:
        emit w->clearValueKeyChanged(w->clearValueKey());
        break;
    case QuorvelMember::ClearValue:
        emit w->clearValueChanged(w->clearValue());
        break;
    default:
        break; // enabled: the widget follows through controlEnabledChanged
    }
}

void QuorvelWidget::Private::syncWidgetFont() {
    const auto f = q.FontValue();
    if (!f.ok()) return;
    applyingFont = true;
    widget->QWidget::setFont(qtc::toQFont(*f));
    applyingFont = false;
}

void QuorvelWidget::Private::updateSizePolicy() {
    // An auto-aligned control sizes itself; a layout should not stretch it.
    const auto p =
        q.AutoAlign().ok() && *q.AutoAlign() != 0 ? QSizePolicy::Fixed : QSizePolicy::Preferred;
    widget->setSizePolicy(p, p);
}

// ---- the widget -------------------------------------------------------------------------------

QuorvelWidget::QuorvelWidget(QWidget* parent) : QuorvelWidget(nullptr, parent) {}

QuorvelWidget::QuorvelWidget(host::Site* delegate, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(this, delegate)) {
    quorvel::resources::init();
    quorvel::qt::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // the surface reports moves without a button held
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->syncWidgetFont();
    d->updateSizePolicy();

    host::UserControl& uc = d->q.userControl();
    uc.scene().observer = d.get();
    uc.setObserver(d.get());
    if (!uc.Enabled()) d->controlEnabledChanged();
    // A newly placed control has its design size.
    report(uc.SetSize(quorvel::kDesignWidth, quorvel::kDesignHeight).code(), "Resize");
    d->lastValue = d->q.Value().ok() ? *d->q.Value() : 0;
}

QuorvelWidget::~QuorvelWidget() {
    host::UserControl& uc = d->q.userControl();
    uc.scene().observer = nullptr;
    uc.setObserver(nullptr);
}

Quorvel& QuorvelWidget::control() {
    return d->q;
}
const Quorvel& QuorvelWidget::control() const {
    return d->q;
}

void QuorvelWidget::setSiteDelegate(host::Site* delegate) {
    d->delegate = delegate;
}
host::Site* QuorvelWidget::siteDelegate() const {
    return d->delegate;
}

bool QuorvelWidget::report(int code, const char* where) {
    if (code == 0) return true;
    qWarning("QuorvelWidget: error %d in %s", code, where);
    emit error(code, QString::fromLatin1(where));
    return false;
}

// ---- by name ----------------------------------------------------------------------------------

QVariant QuorvelWidget::controlProperty(const QString& name, int* error) {
    auto r = host::getByName(d->q, name.toStdString());
    if (error != nullptr) *error = r.status().code();
    return r.ok() ? qtc::toQVariant(*r) : QVariant();
}

int QuorvelWidget::setControlProperty(const QString& name, const QVariant& value) {
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) return v.status().code();
    const int code = host::putByName(d->q, name.toStdString(), *v).code();
    d->valueMaybeChanged();
    return code;
}

int QuorvelWidget::callControlMethod(const QString& name) {
    const int code = host::callByName(d->q, name.toStdString()).code();
    d->valueMaybeChanged();
    return code;
}

void QuorvelWidget::putNamed(const char* name, const QVariant& value, const char* where) {
    report(setControlProperty(QString::fromLatin1(name), value), where);
}

// ---- properties -------------------------------------------------------------------------------

namespace {
template <class T> T valueOr(const host::Result<T>& r, T fallback = T{}) {
    return r.ok() ? *r : fallback;
}
} // namespace

QString QuorvelWidget::captionNames() const {
    return QString::fromStdString(valueOr(d->q.CaptionNames()));
}
int QuorvelWidget::cols() const {
    return valueOr(d->q.Cols());
}
int QuorvelWidget::rows() const {
    return valueOr(d->q.Rows());
}
int QuorvelWidget::colWidth() const {
    return valueOr(d->q.ColWidth());
}
int QuorvelWidget::rowHeight() const {
    return valueOr(d->q.RowHeight());
}
int QuorvelWidget::value() const {
    return valueOr(d->q.Value());
}
QString QuorvelWidget::caption() const {
    return QString::fromStdString(valueOr(d->q.Caption()));
}
bool QuorvelWidget::autoAlign() const {
    return valueOr(d->q.AutoAlign()) != 0;
}
QColor QuorvelWidget::foreColor() const {
    return qtc::toQColor(valueOr(d->q.ForeColor()), palette());
}
QColor QuorvelWidget::backColor() const {
    return qtc::toQColor(valueOr(d->q.BackColor()), palette());
}
int QuorvelWidget::borderStyle() const {
    return valueOr(d->q.BorderStyle());
}
int QuorvelWidget::appearance() const {
    return valueOr(d->q.Appearance());
}
int QuorvelWidget::xDistance() const {
    return valueOr(d->q.X_Distance());
}
int QuorvelWidget::yDistance() const {
    return valueOr(d->q.Y_Distance());
}
int QuorvelWidget::leftTitle() const {
    return valueOr(d->q.Left_Title());
}
int QuorvelWidget::clearValueKey() const {
    return valueOr(d->q.ClearValueKey());
}
bool QuorvelWidget::clearValue() const {
    return valueOr(d->q.ClearValue()) != 0;
}

void QuorvelWidget::setCaptionNames(const QString& v) {
    putNamed("CaptionNames", v, "setCaptionNames");
}
void QuorvelWidget::setCols(int v) {
    putNamed("Cols", v, "setCols");
}
void QuorvelWidget::setRows(int v) {
    putNamed("Rows", v, "setRows");
}
void QuorvelWidget::setColWidth(int v) {
    putNamed("ColWidth", v, "setColWidth");
}
void QuorvelWidget::setRowHeight(int v) {
    putNamed("RowHeight", v, "setRowHeight");
}
void QuorvelWidget::setValue(int v) {
    putNamed("Value", v, "setValue");
}
void QuorvelWidget::setCaption(const QString& v) {
    putNamed("Caption", v, "setCaption");
}
void QuorvelWidget::setAutoAlign(bool v) {
    putNamed("AutoAlign", v, "setAutoAlign");
}
void QuorvelWidget::setForeColor(const QColor& v) {
    putNamed("ForeColor", v, "setForeColor");
}
void QuorvelWidget::setBackColor(const QColor& v) {
    putNamed("BackColor", v, "setBackColor");
}
void QuorvelWidget::setBorderStyle(int v) {
    putNamed("BorderStyle", v, "setBorderStyle");
}
void QuorvelWidget::setAppearance(int v) {
    putNamed("Appearance", v, "setAppearance");
}
void QuorvelWidget::setXDistance(int v) {
    putNamed("X_Distance", v, "setXDistance");
}
void QuorvelWidget::setYDistance(int v) {
    putNamed("Y_Distance", v, "setYDistance");
}
void QuorvelWidget::setLeftTitle(int v) {
    putNamed("Left_Title", v, "setLeftTitle");
}
void QuorvelWidget::setClearValueKey(int v) {
    putNamed("ClearValueKey", v, "setClearValueKey");
}
void QuorvelWidget::setClearValue(bool v) {
    putNamed("ClearValue", v, "setClearValue");
}
void QuorvelWidget::captionsEdit() {
    report(callControlMethod(QStringLiteral("CaptionsEdit")), "captionsEdit");
}
void QuorvelWidget::showAboutBox() {
    report(callControlMethod(QStringLiteral("ShowAboutBox")), "showAboutBox");
}

// ---- geometry ---------------------------------------------------------------------------------

int QuorvelWidget::itemAt(const QPointF& pos) const {
    const qtc::Hit hit = d->hitTest(pos);
    return hit.kind == qtc::Hit::Item ? hit.index : -1;
}

QRectF QuorvelWidget::captionRect(int index) const {
    const auto label = d->q.Label1().member(index);
    return label.ok() ? d->pixelRect((*label)->bounds()) : QRectF();
}

QRectF QuorvelWidget::glyphRect(int index) const {
    const auto glyph = d->q.Image1().member(index);
    return glyph.ok() ? d->pixelRect((*glyph)->bounds()) : QRectF();
}

QRectF QuorvelWidget::frameRect() const {
    return d->pixelRect(d->q.Frame1().bounds());
}

QPointF QuorvelWidget::twipsToPixels(const QPointF& t) const {
    const Private::Metrics m = d->currentMetrics();
    return {qtc::clampPx(qtc::twipsToPx(t.x(), m.dpiX)),
            qtc::clampPx(qtc::twipsToPx(t.y(), m.dpiY))};
}

QPointF QuorvelWidget::pixelsToTwips(const QPointF& p) const {
    const Private::Metrics m = d->currentMetrics();
    return {qtc::pxToTwips(p.x(), m.dpiX), qtc::pxToTwips(p.y(), m.dpiY)};
}

QSize QuorvelWidget::sizeHint() const {
    const host::UserControl& uc = d->q.userControl();
    return d->pixelSize(uc.Width(), uc.Height());
}

QSize QuorvelWidget::minimumSizeHint() const {
    return autoAlign() ? sizeHint() : QSize(0, 0);
}
