// The automation language on real widgets, the dialogs' half: the property page in a dialog
// beside the form, each page command acting on its widgets, and modal forms answered by their
// default button.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "proppage/quorvel_prprts.h"
#include "qt/page/modal_dialog.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"
#include "qt_container.h"
#include "qt_driver.h"
#include "qtgui/qt_convert.h"

namespace quorvel::form {

using automation::Reply;

namespace {

// A person's click with the left button on `w`, at `at` in its coordinates (its centre when
// left out).
void clickWidget(QWidget* w, QPointF at = {-1, -1}) {
    if (at.x() < 0) at = QRectF(w->rect()).center();
    const QPointer<QWidget> guard(w);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (guard.isNull()) return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void keyInto(QWidget* w, int key, Qt::KeyboardModifiers m, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &release);
}

// Types `text` over the whole text of a line edit, key by key; text that no key types (control
// characters) goes in as a paste does.
void typeInto(QLineEdit* e, const QString& text) {
    keyInto(e, Qt::Key_A, Qt::ControlModifier, QString(QChar(1))); // select all
    const bool typeable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() != 0x7F;
    });
    if (!typeable) {
        e->insert(text);
        return;
    }
    if (text.isEmpty()) {
        if (!e->text().isEmpty()) keyInto(e, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        return;
    }
    for (QChar c : text) {
        const int key = c.isLetter() && c.unicode() < 0x80 ? c.toUpper().unicode() : c.unicode();
        keyInto(e, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

class DialogPage final : public automation::PlacedPage {
public:
    DialogPage() : dialog_(prp_) {
        dialog_.show();
        QApplication::processEvents();
    }

    QuorvelPrprts& page() override { return prp_; }

    Reply select(const std::vector<automation::PlacedControl*>& controls) override {
        // The container's doing: the designer selected these controls on the form.
        std::vector<host::Dispatch*> selection;
        for (automation::PlacedControl* c : controls)
            selection.push_back(&c->control());
        return Reply::from(prp_.page().Select(std::move(selection)));
    }

    Reply typeText(int k, const std::string& text) override {
        auto box = prp_.Text(k);
        if (!box.ok()) return Reply::from(box.status());
        auto* e = qobject_cast<QLineEdit*>(widgetOf(**box));
        if (e == nullptr) return Reply::from(prp_.TypeText(k, text));
        typeInto(e, QString::fromStdString(text));
        return Reply::ok();
    }

    Reply setCheck(int16_t state) override {
        auto* box = qobject_cast<QCheckBox*>(widgetOf(prp_.Check1()));
        const int16_t now = prp_.Check1().Value();
        if (box == nullptr || state < 0 || state > 2) return Reply::from(prp_.SetCheck(state));
        if (state == now) return Reply::ok();
        // A click toggles between empty and ticked; greyed is the page's own state, set on the
        // box as the page would set it.
        if ((now == 0 && state == 1) || (now == 1 && state == 0))
            clickWidget(box);
        else
            box->setCheckState(state == 2   ? Qt::PartiallyChecked
                               : state == 1 ? Qt::Checked
                                            : Qt::Unchecked);
        return Reply::ok();
    }

    Reply apply() override {
        QPushButton* button = dialog_.applyButton();
        if (!button->isEnabled()) return Reply::from(dialog_.apply());
        clickWidget(button);
        return Reply::from(prp_.lastError());
    }

    Reply click(automation::ColumnButton which) override {
        host::ui::CommandButton& b =
            which == automation::ColumnButton::Next ? prp_.Command1() : prp_.Command2();
        QWidget* w = widgetOf(b);
        if (w == nullptr) return Reply::from(b.Click());
        if (!w->isEnabled()) return Reply::ok(); // a disabled button takes no click
        clickWidget(w);
        return Reply::from(prp_.lastError());
    }

    Reply selectItem(int row) override {
        qt::page::ListViewWidget* list = currentList();
        if (list == nullptr || row < 1 || row > list->topLevelItemCount())
            return Reply::from(prp_.SelectItem(row));
        QTreeWidgetItem* item = list->topLevelItem(row - 1);
        list->scrollToItem(item);
        clickWidget(list->viewport(), QRectF(list->visualItemRect(item)).center());
        return Reply::ok();
    }

    automation::ListKeyReply keyDown(int16_t code, int16_t shift) override {
        qt::page::ListViewWidget* list = currentList();
        const qt::QtKey k = qt::keyForCode(code, shift);
        if (list == nullptr || k.key == 0) {
            host::Result<bool> started = prp_.KeyDownInList(code, shift);
            if (!started.ok()) return {Reply::from(started.status())};
            return {Reply::ok(), *started};
        }
        host::ui::ListView& model = list->list();
        const bool before = model.LabelEditing();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
        QApplication::sendEvent(list, &press);
        const host::Status st = prp_.lastError();
        if (st.failed()) return {Reply::from(st)};
        return {Reply::ok(), !before && model.LabelEditing()};
    }

    Reply endEdit(const std::string& text) override {
        qt::page::ListViewWidget* list = currentList();
        if (list == nullptr || (list->editor() == nullptr && !list->openEditor()))
            return Reply::from(prp_.EndEdit(text));
        auto* editor = qobject_cast<QLineEdit*>(list->editor());
        if (editor == nullptr) return Reply::from(prp_.EndEdit(text));
        typeInto(editor, QString::fromStdString(text));
        // Enter commits; the view takes the committed text from its event loop.
        keyInto(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        for (int i = 0; i < 100 && list->editor() != nullptr; ++i)
            QApplication::processEvents();
        return Reply::from(prp_.lastError());
    }

private:
    QWidget* widgetOf(const host::ui::Control& c) const {
        return dialog_.surfaceWidget().widgetOf(c);
    }
    qt::page::ListViewWidget* currentList() const {
        return dynamic_cast<qt::page::ListViewWidget*>(widgetOf(prp_.CurrentList()));
    }

    mutable QuorvelPrprts prp_;
    qt::page::PropertyDialog dialog_;
};

} // namespace

std::unique_ptr<automation::PlacedPage> QtDriver::openPage() {
    return std::make_unique<DialogPage>();
}

// A real modal dialog, answered as a person does: a click on its default button once it is up
// (closed through its window frame when it has none).
host::Status QtDriver::showModal(host::ModalForm& form, std::function<void()> unloaded) {
    return qt::page::showModal(
        form,
        [](qt::page::ModalDialog& d) {
            if (QPushButton* b = d.defaultButton())
                clickWidget(b);
            else
                d.close();
        },
        std::move(unloaded));
}

} // namespace quorvel::form
