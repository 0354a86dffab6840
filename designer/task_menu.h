// The task menu of a QuorvelWidget on a Designer form: "Edit Captions..." and
// "Quorvel Properties..." open the control's property page; "About Quorvel..." shows the
// control's about box.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

class QAction;
class QuorvelWidget;

namespace quorvel::designer {

class TaskMenu final : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    TaskMenu(QuorvelWidget* widget, QObject* parent);

    QAction* preferredEditAction() const override;
    QList<QAction*> taskActions() const override;

private:
    void retranslate() const;

    QPointer<QuorvelWidget> widget_;
    QAction* editCaptions_;
    QAction* properties_;
    QAction* about_;
};

class TaskMenuFactory final : public QExtensionFactory {
    Q_OBJECT

public:
    explicit TaskMenuFactory(QExtensionManager* parent);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace quorvel::designer
