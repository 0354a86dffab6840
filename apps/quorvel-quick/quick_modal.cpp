/*
 * Shows a host::ModalForm as a Qt Quick window and holds the caller in a nested event loop until
 * the form unloads. ModalView builds one QML item per control and keeps two maps, control to item
 * and item to control. A change in a control arrives through the observer calls and is written to
 * its item by sync(); a person's action arrives through the window's acted signal and goes to the
 * control's own setters. The syncing_ flag keeps the first path from feeding the second.
 * showModalAnswered() runs the same display and clicks the default button from inside it.
 */
#include "quick_modal.h"

#include <map>
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include "host/form_controls.h"
#include "qtgui/qt_convert.h"
#include "qtgui/quorvel_translations.h"
#include "qtgui/resources/pictures.h"
#include "qtgui/translate.h"
#include "quick_form.h"

Q_LOGGING_CATEGORY(lcModal, "quorvel.quick.modal")

namespace quorvel::quick {

namespace ui = host::ui;

namespace {

// The prefix carries no colon, so the resource path has to bring its own: ":/a.png" becomes
// "qrc:/a.png". An empty path gives an empty URL, which clears the picture.
QUrl pictureUrl(host::Picture p) {
    const QString path = resources::path(p);
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}

// The component of the dialog that shows a control of that kind.
const char* componentFor(ui::Kind kind) {
    // These names are properties of the window's root object in ModalWindow.qml; build() looks the
    // component up by them, so both sides must change together.
    switch (kind) {
    case ui::Kind::Frame:
        return "frame";
    case ui::Kind::Label:
        return "label";
    case ui::Kind::TextBox:
        return "textBox";
    case ui::Kind::CheckBox:
        return "checkBox";
    case ui::Kind::CommandButton:
        return "button";
    case ui::Kind::PictureBox:
        return "pictureBox";
    case ui::Kind::Image:
        return "image";
    case ui::Kind::ListView:
        return "listView";
    }
    return "pictureBox";
}

// Not a plain cast: the control counts 1 as checked and 2 as grayed, while Qt has Checked = 2 and
// PartiallyChecked = 1. Other values show as unchecked.
int checkState(int16_t v) {
    return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
// The inverse of checkState(): Qt's 2 (Checked) gives 1, its 1 (PartiallyChecked) gives 2.
int16_t fromCheckState(int state) {
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

class ModalView final : public QObject, public ui::Observer {
    Q_OBJECT

public:
    // If the QML does not load, the constructor returns before it registers anything with the form
    // or the application, and valid() is false; no other member may be used then.
    ModalView(host::ModalForm& form, QWindow* parent) : form_(&form) {
        QQmlComponent component(&engine_,
                                QUrl(QStringLiteral("qrc:/quorvel-quick/ModalWindow.qml")));
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (window_ == nullptr) {
            qCWarning(lcModal) << component.errorString();
            return;
        }
        window_->setTransientParent(parent);
        // The client size is in twips: 4500 x 3000 gives 300 x 200 pixels. Equal minimum and
        // maximum sizes keep a person from resizing the window.
        const QPoint corner = QuickForm::toPixels({form.ClientWidth(), form.ClientHeight()});
        const QSize size(corner.x(), corner.y());
        window_->setMinimumSize(size);
        window_->setMaximumSize(size);
        window_->resize(size);
        surface_ = window_->property("surface").value<QQuickItem*>();
        // Parents come before their children, so each child finds its parent's item.
        for (ui::Control* c : form.surface().controls())
            build(*c);
        // Also sets the window's title and direction, which build() does not touch, and places the
        // items again.
        retranslate();
        form.surface().setObserver(this);
        // The signal is declared in QML, so there is no C++ member to point to, and the connection
        // has to go by signature text.
        connect(window_.get(), SIGNAL(acted(QVariant, QString, QVariant)), this,
                SLOT(acted(QVariant, QString, QVariant)));
        window_->installEventFilter(this);
        // Qt sends LanguageChange to the application object when a translator is installed or
        // removed, so the window's filter alone would miss it.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ModalView() override {
        // The form outlives the view and must not keep a pointer to it; an observer that has since
        // taken its place is left alone.
        if (form_->surface().observer() == this) form_->surface().setObserver(nullptr);
        items_.clear();
        window_.reset();
    }

    bool valid() const { return window_ != nullptr; }
    QQuickWindow& window() const { return *window_; }
    // Gives nullptr for a control whose item could not be created or is already destroyed; callers
    // skip such a control or fall back.
    QQuickItem* itemOf(const ui::Control* c) const {
        auto it = items_.find(c);
        return it == items_.end() ? nullptr : it->second.data();
    }

    // ---- ui::Observer ----
    void controlChanged(const ui::Control& c, ui::Aspect what) override {
        sync(c, what);
        // Mirrored, a child's place depends on its parent's width.
        if (what == ui::Aspect::Geometry && mirrored()) placeAll();
    }
    // The observer interface hands out const controls, but acted() later calls setters on them, so
    // the map needs a mutable pointer.
    void controlLoaded(const ui::Control& c) override { build(const_cast<ui::Control&>(c)); }
    void controlUnloading(const ui::Control& c) override {
        auto it = items_.find(&c);
        if (it == items_.end()) return;
        if (QQuickItem* item = it->second.data()) {
            item->setVisible(false);
            item->deleteLater(); // it may be the one whose event is being handled
        }
        // Both entries go at once, although the item lives until the event loop deletes it: a late
        // signal from it then finds no control in acted(). The item's key is read from items_, so
        // this comes before that entry is erased.
        controls_.erase(it->second.data());
        items_.erase(it);
    }

protected:
    // As a filter on the application this sees the events of every object in its thread, so each
    // case tests the receiver as well as the type.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == QCoreApplication::instance() && e->type() == QEvent::LanguageChange) {
            retranslate();
        } else if (watched == window_.get() && e->type() == QEvent::Close) {
            // The close box unloads the form as its own button does.
            form_->Unload();
        } else if (watched == window_.get() && e->type() == QEvent::KeyPress) {
            // Enter presses the default button; Escape does not close a form that has no cancel
            // button (the close box does).
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                (void)form_->PressDefaultButton();
                // Swallows the key, so the item that has the focus does not get it too.
                return true;
            }
            if (key == Qt::Key_Escape) return true;
        }
        return false;
    }

private Q_SLOTS:
    // What a person did to an item, handed to its control through the calls the logic uses.
    void acted(const QVariant& itemValue, const QString& what, const QVariant& value) {
        auto it = controls_.find(itemValue.value<QQuickItem*>());
        // Signals caused by sync() writing a property are not a person's doing and stop here, as
        // do those of items already unloaded.
        if (it == controls_.end() || syncing_) return;
        ui::Control* c = it->second;
        switch (c->kind()) {
        case ui::Kind::TextBox: {
            auto* t = static_cast<ui::TextBox*>(c);
            const std::string text = value.toString().toStdString();
            // Setters are called only for a real change, so a value that is merely echoed ends
            // here.
            if (what == QLatin1String("text") && text != t->Text()) t->SetText(text);
            break;
        }
        case ui::Kind::CheckBox: {
            auto* b = static_cast<ui::CheckBox*>(c);
            const int16_t v = fromCheckState(value.toInt());
            if (what == QLatin1String("value") && v != b->Value()) (void)b->SetValue(v);
            break;
        }
        case ui::Kind::CommandButton:
            if (what == QLatin1String("click")) (void)static_cast<ui::CommandButton*>(c)->Click();
            break;
        case ui::Kind::ListView: {
            auto* l = static_cast<ui::ListView*>(c);
            // QML rows count from 0, the control's items from 1: row 2 is item 3, and -1 (no row)
            // becomes 0, which is no item's index.
            const int row = value.toInt() + 1;
            if (what == QLatin1String("select") && row != l->SelectedIndex())
                (void)l->SetSelectedIndex(row);
            break;
        }
        default:
            break;
        }
    }

private:
    static bool mirrored() { return qt::textDirection() == Qt::RightToLeft; }

    // Runs at construction and on each language change. The reading direction may have flipped as
    // well, so every item is placed again after its caption is renewed.
    void retranslate() {
        window_->setTitle(qt::translate(form_->CaptionMessage()));
        window_->setProperty("mirrored", mirrored());
        using A = ui::Aspect;
        for (const ui::Control* c : form_->surface().controls())
            for (A a : {A::Caption, A::Picture})
                sync(*c, a);
        placeAll();
    }

    void build(ui::Control& c) {
        QQuickItem* parent = c.Parent() != nullptr ? itemOf(c.Parent()) : nullptr;
        if (parent == nullptr) parent = surface_;
        auto* component = window_->property(componentFor(c.kind())).value<QQmlComponent*>();
        QObject* made =
            component != nullptr ? component->create(qmlContext(window_.get())) : nullptr;
        auto* item = qobject_cast<QQuickItem*>(made);
        // The control goes on without an item; sync() and placeAll() pass over it, and its
        // children land on the surface.
        if (item == nullptr) {
            delete made;
            if (component != nullptr) qCWarning(lcModal) << component->errorString();
            return;
        }
        // The QObject parent owns the item and deletes it; the parent item decides where it is
        // drawn and what its position counts from. Both are needed.
        item->setParent(parent);
        item->setParentItem(parent);
        // A member of a control array gets its index, such as "name(2)"; a negative index adds
        // nothing.
        item->setObjectName(QString::fromStdString(c.Name()) +
                            (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString()));
        item->setActiveFocusOnTab(c.TabIndex() != ui::kNoTabStop);
        // The maps are filled before the first sync(), which finds the item through itemOf().
        items_[&c] = item;
        controls_[item] = &c;
        // The default button holds the focus when the dialog opens, as a widget dialog's does.
        if (c.kind() == ui::Kind::CommandButton && static_cast<ui::CommandButton&>(c).Default())
            item->setFocus(true);
        using A = ui::Aspect;
        // The full list goes to every kind; syncContent() ignores an aspect that the kind does not
        // show.
        for (A a : {A::Geometry, A::Enabled, A::Caption, A::Text, A::Value, A::Font, A::Picture,
                    A::Items, A::Selection, A::Visible})
            sync(c, a);
    }

    void sync(const ui::Control& c, ui::Aspect what) {
        QQuickItem* item = itemOf(&c);
        if (item == nullptr) return;
        // Raised around the write because QML can emit acted from inside setProperty().
        syncing_ = true;
        using A = ui::Aspect;
        switch (what) {
        case A::Geometry:
            place(c, *item);
            break;
        case A::Visible:
            item->setVisible(c.Visible());
            break;
        case A::Enabled:
            item->setEnabled(c.Enabled());
            break;
        default:
            syncContent(c, *item, what);
            break;
        }
        syncing_ = false;
    }

    void syncContent(const ui::Control& c, QQuickItem& item, ui::Aspect what) {
        using A = ui::Aspect;
        switch (c.kind()) {
        case ui::Kind::Frame: {
            const auto& f = static_cast<const ui::GroupFrame&>(c);
            if (what == A::Caption) item.setProperty("title", qt::translate(f.CaptionMessage()));
            if (what == A::Font) item.setProperty("font", qt::toQFont(f.FontValue()));
            break;
        }
        case ui::Kind::Label: {
            const auto& l = static_cast<const ui::Label&>(c);
            if (what == A::Caption) item.setProperty("text", qt::translate(l.CaptionMessage()));
            if (what == A::Font) item.setProperty("font", qt::toQFont(l.FontValue()));
            break;
        }
        case ui::Kind::TextBox: {
            const auto& t = static_cast<const ui::TextBox&>(c);
            // Text a person typed comes back here through SetText() and the observer; it already
            // matches, so the item is not written again.
            if (what == A::Text && item.property("text").toString().toStdString() != t.Text())
                item.setProperty("text", QString::fromStdString(t.Text()));
            break;
        }
        case ui::Kind::CheckBox: {
            const auto& b = static_cast<const ui::CheckBox&>(c);
            if (what == A::Value) item.setProperty("checkState", checkState(b.Value()));
            break;
        }
        case ui::Kind::CommandButton: {
            const auto& b = static_cast<const ui::CommandButton&>(c);
            if (what == A::Caption) item.setProperty("text", qt::translate(b.CaptionMessage()));
            if (what == A::Picture || what == A::Enabled) {
                // The icon's source is a grouped property, which QObject::setProperty() cannot
                // reach by a dotted name.
                QQmlProperty(&item, QStringLiteral("icon.source"))
                    .write(pictureUrl(b.shownPicture()));
            }
            break;
        }
        case ui::Kind::Image: {
            const auto& i = static_cast<const ui::Image&>(c);
            if (what == A::Picture) item.setProperty("source", pictureUrl(i.PictureId()));
            break;
        }
        case ui::Kind::ListView: {
            const auto& l = static_cast<const ui::ListView&>(c);
            if (what == A::Items) {
                QStringList texts;
                for (int i = 1; i <= l.ItemCount(); ++i)
                    texts << QString::fromStdString(l.ItemText(i).value());
                item.setProperty("texts", texts);
            }
            // A new list of texts gets its selection again, after the rows exist. Item 3 is row 2;
            // index 0 gives -1, no row.
            if (what == A::Items || what == A::Selection)
                item.setProperty("selected", l.SelectedIndex() - 1);
            break;
        }
        case ui::Kind::PictureBox:
            break;
        }
    }

    // Lengths count from the parent's left edge; right to left, from its right edge.
    void place(const ui::Control& c, QQuickItem& item) const {
        // Edges rounded separately, so that neighbours that touch in twips touch in pixels.
        const ui::Bounds& b = c.bounds();
        const QPoint topLeft = QuickForm::toPixels({b.left, b.top});
        // Example: controls 112 twips wide at 0 and 112 get edges 0, 7 and 15 pixels, so the
        // second is 8 wide. Rounding its width alone would give 7 and leave a gap before a
        // neighbour at 224.
        const QPoint bottomRight = QuickForm::toPixels({b.left + b.width, b.top + b.height});
        const QRect r(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
        int x = r.left();
        if (mirrored()) {
            const QQuickItem* parent = item.parentItem();
            const int width = parent != nullptr ? static_cast<int>(parent->width()) : 0;
            // In a parent 300 pixels wide, an item at 20 with width 80 moves to 200, which leaves
            // the same 20 pixels on its right.
            x = width - r.left() - r.width();
        }
        item.setPosition(QPointF(x, r.top()));
        item.setSize(QSizeF(r.width(), r.height()));
    }

    void placeAll() {
        // Parents first: each child is placed within its parent's final width.
        for (const ui::Control* c : form_->surface().controls())
            if (QQuickItem* item = itemOf(c)) place(*c, *item);
    }

    // Not owned; the destructor still uses it, so the form must outlive the view.
    host::ModalForm* form_;
    // Declared before the window so that it is destroyed after the objects it created.
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* surface_ = nullptr;
    // Guarded pointers, since an item is also destroyed along with its parent item.
    std::map<const ui::Control*, QPointer<QQuickItem>> items_;
    // The keys are only compared, never followed.
    std::map<const QQuickItem*, ui::Control*> controls_;
    bool syncing_ = false;
};

// A person's click with the left button at the middle of `item`, through its window.
void click(QQuickWindow& window, QQuickItem& item) {
    const QPointF at = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    // The press is handled before sendEvent() returns and may destroy the item; the release is
    // then not sent.
    const QPointer<QQuickItem> guard(&item);
    QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    if (guard.isNull()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace

host::Status showModal(host::ModalForm& form, QWindow* parent,
                       std::function<void(QQuickWindow&, QQuickItem*)> whenShown,
                       std::function<void()> unloaded) {
    // A form that is not loaded would never report an unload to end the loop, so there is nothing
    // to wait for.
    if (!form.Loaded()) return {};
    ModalView view(form, parent);
    if (!view.valid()) return host::Err::InvalidCall;
    QEventLoop loop;
    // The callback refers to this function's locals, so it is taken off the form again before they
    // go out of scope.
    form.onUnload([&] {
        if (unloaded) unloaded();
        loop.quit();
    });
    view.window().show();
    view.window().requestActivate();
    if (whenShown) {
        // From inside the modal display, once the dialog is up.
        QTimer::singleShot(0, &loop, [&] {
            const ui::CommandButton* b = form.defaultButton();
            whenShown(view.window(), b != nullptr ? view.itemOf(b) : nullptr);
        });
    }
    // Showing the window may already have unloaded the form. quit() has no effect on a loop that
    // is not yet running, so exec() would then never return.
    if (form.Loaded()) loop.exec();
    form.onUnload({});
    view.window().hide();
    return {};
}

host::Status showModalAnswered(host::ModalForm& form, QWindow* parent,
                               std::function<void()> unloaded) {
    return showModal(
        form, parent,
        [&form](QQuickWindow& window, QQuickItem* button) {
            // The click takes a person's whole path: window, button item, acted(), then the
            // control's Click().
            if (button != nullptr) click(window, *button);
            // A form without a default button, or one whose button the click did not reach,
            // is closed through its window frame.
            if (form.Loaded()) window.close();
        },
        std::move(unloaded));
}

} // namespace quorvel::quick

#include "quick_modal.moc"
