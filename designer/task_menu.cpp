/*
 * Supplies the Designer menu entries for a QuorvelWidget. The factory answers the extension
 * manager's request with a TaskMenu, whose two editing actions share one path: run the property
 * page, then apply the differences it returns. They differ only in what the page focuses and in
 * the undo text.
 */
#include "task_menu.h"

#include <QAction>
#include <QApplication>
#include <QuorvelWidget>

#include "property_edit.h"

namespace quorvel::designer {

TaskMenu::TaskMenu(QuorvelWidget* widget, QObject* parent)
    : QObject(parent), widget_(widget), editCaptions_(new QAction(this)),
      properties_(new QAction(this)), about_(new QAction(this)) {
    retranslate();
    const auto edit = [this](PageFocus focus, const QString& command) {
        if (widget_ == nullptr) return;
        const PropertyChanges changes =
            editProperties(*widget_, focus, QApplication::activeWindow());
        // The dialog runs its own event loop, in which the widget may be deleted; the QPointer is
        // then null, hence the second test.
        if (widget_ != nullptr) applyChanges(*widget_, changes, command);
    };
    connect(editCaptions_, &QAction::triggered, this,
            [edit] { edit(PageFocus::Captions, tr("Edit Captions")); });
    connect(properties_, &QAction::triggered, this,
            [edit] { edit(PageFocus::Settings, tr("Quorvel Properties")); });
    connect(about_, &QAction::triggered, this, [] { showAboutBox(); });
}

// Designer triggers this action when the widget is double-clicked.
QAction* TaskMenu::preferredEditAction() const {
    return editCaptions_;
}

void TaskMenu::retranslate() const {
    editCaptions_->setText(tr("Edit Captions..."));
    properties_->setText(tr("Quorvel Properties..."));
    about_->setText(tr("About Quorvel..."));
}

QList<QAction*> TaskMenu::taskActions() const {
    // Asked each time the menu opens: in the language chosen last.
    retranslate();
    return {editCaptions_, properties_, about_};
}

TaskMenuFactory::TaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* TaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                          QObject* parent) const {
    // Null tells the manager that this factory has no extension for the requested type or object.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
    if (auto* widget = qobject_cast<QuorvelWidget*>(object)) return new TaskMenu(widget, parent);
    return nullptr;
}

} // namespace quorvel::designer
