#include "property_edit.h"

#include <QMetaProperty>
#include <QTimer>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QuorvelWidget>

#include <memory>
#include <vector>

#include "about/frm_about.h"
#include "model/quorvel.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/modal_dialog.h"
#include "qt/page/property_dialog.h"
#include "qt/page/surface_widget.h"

namespace quorvel::designer {
namespace {

// The widget's own properties that Designer shows and saves.
QList<QMetaProperty> editableProperties() {
    QList<QMetaProperty> out;
    const QMetaObject& mo = QuorvelWidget::staticMetaObject;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (p.isWritable() && p.isStored() && p.isDesignable()) out.push_back(p);
    }
    return out;
}

// Copies the properties in two rounds: a value another property bounds (Value by the grid, an
// item distance by the cell size) takes on the second once its bound is in place. The items'
// captions go last, as they were, and the caption list is then put back as it was: it may
// differ from what the items show until the next CaptionsEdit.
void copyProperties(const QuorvelWidget& from, QuorvelWidget& to) {
    const QList<QMetaProperty> props = editableProperties();
    to.setFont(from.font());
    for (int round = 0; round < 2; ++round)
        for (const QMetaProperty& p : props)
            if (qstrcmp(p.name(), "captions") != 0) (void)p.write(&to, p.read(&from));
    if (to.captions() != from.captions()) {
        to.setCaptions(from.captions());
        to.setCaptionNames(from.captionNames());
    }
}

} // namespace

PropertyChanges editProperties(const QuorvelWidget& widget, PageFocus focus,
                               QWidget* dialogParent) {
    QuorvelWidget copy;
    copy.resize(widget.size());
    copyProperties(widget, copy);

    QuorvelPrprts page;
    qt::page::PropertyDialog dialog(page, dialogParent);
    (void)page.page().Select({&copy.control()});
    if (focus == PageFocus::Captions) {
        // The caption list of the column shown, ready for its first edit.
        QTimer::singleShot(0, &dialog, [&dialog, &page] {
            if (QWidget* list = dialog.surfaceWidget().widget("lvw", page.CurrentColumn()))
                list->setFocus(Qt::OtherFocusReason);
        });
    }
    dialog.exec();

    // The captions reach the copy as soon as an edit ends, the settings when the page is
    // applied; a cancelled dialog may have changed captions already, as on any container.
    PropertyChanges changes;
    for (const QMetaProperty& p : editableProperties()) {
        const QVariant after = p.read(&copy);
        if (after != p.read(&widget)) changes.push_back({QByteArray(p.name()), after});
    }
    return changes;
}

void applyChanges(QuorvelWidget& widget, const PropertyChanges& changes,
                  const QString& commandText) {
    if (changes.isEmpty()) return;
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(&widget);
    if (form == nullptr || form->cursor() == nullptr) {
        for (const auto& [name, value] : changes)
            widget.setProperty(name.constData(), value);
        return;
    }
    form->beginCommand(commandText);
    for (const auto& [name, value] : changes)
        form->cursor()->setWidgetProperty(&widget, QString::fromLatin1(name), value);
    form->endCommand();
}

void showAboutBox() {
    std::unique_ptr<frmAbout> about = makeAboutForm();
    (void)qt::page::showModal(*about);
}

} // namespace quorvel::designer
