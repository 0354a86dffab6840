#include "quick_form.h"

#include "quick_modal.h"

#include <algorithm>
#include <cmath>

#include "quick/quorvel_item.h"
#include <QQmlComponent>
#include <QQuickItem>
#include <QScreen>

#include "automation/format.h"
#include "model/quorvel.h"
#include "qt_container.h"
#include "qtgui/qt_convert.h"

namespace quorvel::quick {

namespace {
constexpr double kTwipsPerPixel = 15.0;
} // namespace

QPoint QuickForm::toPixels(QPointF t) {
    return {static_cast<int>(std::lround(qt::clampPx(t.x() / kTwipsPerPixel))),
            static_cast<int>(std::lround(qt::clampPx(t.y() / kTwipsPerPixel)))};
}

// ---- one control of the form -----------------------------------------------------------------

FormControl::FormControl(QuickForm& form, QString name) : form_(&form), name_(std::move(name)) {
    item_ = new QuorvelItem(this, &form.surface());
    item_->setObjectName(name_);
    // A form in the platform's look shows its controls as the application's Quick Controls
    // style draws a GroupBox of RadioButtons.
    item_->setLook(form.look() == formfile::Look::Native ? QuorvelItem::Look::Style
                                                         : QuorvelItem::Look::Classic);
    item_->setVisible(false);
}

FormControl::~FormControl() {
    // The item goes first: its control reports to this site until it is gone.
    delete item_;
}

void FormControl::PropertyChanged(std::string_view name) {
    form_->log(name_ + QStringLiteral(": ") +
               QString::fromStdString(automation::changedLine(name)));
}

void FormControl::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    form_->log(name_ + QStringLiteral(": ") +
               QString::fromStdString(automation::eventLine(id, args)));
}

host::Font FormControl::AmbientFont() const {
    return {};
}
host::OleColor FormControl::AmbientForeColor() const {
    return host::systemColor(host::SysColor::ButtonText);
}
host::OleColor FormControl::AmbientBackColor() const {
    return host::systemColor(host::SysColor::ButtonFace);
}

host::Status FormControl::ShowModal(host::ModalForm& form) {
    return showModal(form, &form_->window());
}

// ---- the form ----------------------------------------------------------------------------------

QuickForm::QuickForm(bool log) : log_(log) {
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/quorvel-quick/FormWindow.qml")));
    QObject* root = component.create();
    window_.reset(qobject_cast<QQuickWindow*>(root));
    if (window_ == nullptr) {
        delete root;
        qFatal("quorvel-quick: the window does not load: %s", qPrintable(component.errorString()));
    }
    window_->setProperty("showLog", log);
    surface_ = window_->findChild<QQuickItem*>(QStringLiteral("form"));
    if (surface_ == nullptr) qFatal("quorvel-quick: the window has no form");
    setSurfaceSize({320, 200});
}

QuickForm::~QuickForm() {
    // The controls before the window that holds their items.
    controls_.clear();
}

QSize QuickForm::surfaceSize() const {
    return {static_cast<int>(surface_->width()), static_cast<int>(surface_->height())};
}

void QuickForm::setSurfaceSize(QSize px) {
    px = px.expandedTo({1, 1});
    surface_->setSize(px);
    QSize window = px;
    if (log_) {
        // Room for the log beside the form and a few of its lines; a person's window fits the
        // screen, and the form scrolls inside it.
        window =
            QSize(px.width() + window_->property("logWidth").toInt(), std::max(px.height(), 240));
        if (window_->screen() != nullptr)
            window = window.boundedTo(window_->screen()->availableSize());
    }
    if (window_->size() != window) window_->resize(window);
}

void QuickForm::load(const formfile::Form& form, QStringList* problems) {
    const QPoint size = toPixels({form.width, form.height});
    setSurfaceSize({size.x(), size.y()});
    window_->setTitle(QString::fromStdString(form.caption));
    look_ = form.look;
    for (const formfile::FormControl& fc : form.controls) {
        controls_.push_back(std::make_unique<FormControl>(*this, QString::fromStdString(fc.name)));
        FormControl& c = *controls_.back();
        c.item().setPosition(toPixels({fc.left, fc.top}));
        // The container sizes the control, then the control reads its settings.
        Quorvel& q = c.item().control();
        (void)q.userControl().SetSize(fc.width, fc.height);
        host::memory::Bag copy = fc.bag;
        const host::Status st = q.ReadProperties(copy);
        if (st.failed() && problems != nullptr) problems->append(form::readProblem(c.name(), st));
    }
    for (const auto& c : controls_)
        c->item().setVisible(true);
}

void QuickForm::log(const QString& line) {
    if (!log_) return;
    QMetaObject::invokeMethod(window_.get(), "log", Q_ARG(QVariant, form::logLine(line)));
}

} // namespace quorvel::quick
