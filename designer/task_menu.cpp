/*
 * Supplies the context menu entries for a QuorvelWidget in Designer. The factory answers a request
 * for a task menu with a TaskMenu bound to that widget, and other requests with null. Both edit
 * actions share one path: editProperties gathers the changes, then applyChanges writes them under
 * the action's own command name.
 */
#include "task_menu.h"

#include <QAction>
#include <QApplication>
#include <QuorvelWidget>

#include "property_edit.h"

namespace quorvel::designer {

TaskMenu::TaskMenu(QuorvelWidget* widget, QObject* parent)
    : QObject(parent), widget_(widget), editCaptions_(new QAction(tr("Edit Captions..."), this)),
      properties_(new QAction(tr("Quorvel Properties..."), this)),
      about_(new QAction(tr("About Quorvel..."), this)) {
    const auto edit = [this](PageFocus focus, const QString& command) {
        if (widget_ == nullptr) return;
        const PropertyChanges changes =
            editProperties(*widget_, focus, QApplication::activeWindow());
        // The dialog runs its own event loop, in which the widget can be deleted; the QPointer is
        // then null and the changes are dropped.
        if (widget_ != nullptr) applyChanges(*widget_, changes, command);
    };
    // Captured by value, because edit is a local that the connection outlives.
    connect(editCaptions_, &QAction::triggered, this,
            [edit] { edit(PageFocus::Captions, tr("Edit Captions")); });
    connect(properties_, &QAction::triggered, this,
            [edit] { edit(PageFocus::Settings, tr("Quorvel Properties")); });
    connect(about_, &QAction::triggered, this, [] { showAboutBox(); });
}

QAction* TaskMenu::preferredEditAction() const {
    return editCaptions_;
}

QList<QAction*> TaskMenu::taskActions() const {
    return {editCaptions_, properties_, about_};
}

TaskMenuFactory::TaskMenuFactory(QExtensionManager* parent) : QExtensionFactory(parent) {}

QObject* TaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                          QObject* parent) const {
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
    if (auto* widget = qobject_cast<QuorvelWidget*>(object)) return new TaskMenu(widget, parent);
    return nullptr;
}

} // namespace quorvel::designer
