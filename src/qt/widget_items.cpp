// QuorvelWidget: the items' own state (enabled, shown, tool tip, help text) through the
// control's item properties, the icons the facade keeps, and the help that shows on hover.
#include <QCoreApplication>
#include <QHelpEvent>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWhatsThis>

#include "model/item_state.h"
#include "qt/widget_private.h"
#include "qtgui/qt_convert.h"

using quorvel::QuorvelMember;
namespace host = quorvel::host;
namespace qtc = quorvel::qt;

void QuorvelWidget::putItemById(QuorvelMember id, int index, const QVariant& value,
                                const char* where) {
    if (!quorvel::ItemStates::inRange(index)) {
        report(static_cast<int>(host::Err::Subscript), where);
        return;
    }
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) {
        report(v.status().code(), where);
        return;
    }
    const QVariant before = itemById(id, index);
    const auto i = static_cast<int16_t>(index);
    if (!report(d->q.PutItemProperty(static_cast<int>(id), i, *v).code(), where)) return;
    d->valueMaybeChanged();
    d->focusMaybeMoved();
    if (itemById(id, index) != before) emit itemChanged(index);
}

QVariant QuorvelWidget::itemById(QuorvelMember id, int index) const {
    if (!quorvel::ItemStates::inRange(index)) return {};
    auto r = d->q.GetItemProperty(static_cast<int>(id), static_cast<int16_t>(index));
    return r.ok() ? qtc::toQVariant(*r) : QVariant();
}

bool QuorvelWidget::itemEnabled(int index) const {
    const QVariant v = itemById(QuorvelMember::ItemEnabled, index);
    return !v.isValid() || v.toBool();
}
bool QuorvelWidget::itemVisible(int index) const {
    const QVariant v = itemById(QuorvelMember::ItemVisible, index);
    return !v.isValid() || v.toBool();
}
QString QuorvelWidget::itemToolTip(int index) const {
    return itemById(QuorvelMember::ItemToolTip, index).toString();
}
QString QuorvelWidget::itemWhatsThis(int index) const {
    return itemById(QuorvelMember::ItemHelpText, index).toString();
}
QIcon QuorvelWidget::itemIcon(int index) const {
    const QIcon* icon = d->icons.image(d->q, index);
    return icon != nullptr ? *icon : QIcon();
}

void QuorvelWidget::setItemEnabled(int index, bool enabled) {
    putItemById(QuorvelMember::ItemEnabled, index, enabled, "setItemEnabled");
}
void QuorvelWidget::setItemVisible(int index, bool visible) {
    putItemById(QuorvelMember::ItemVisible, index, visible, "setItemVisible");
}
void QuorvelWidget::setItemToolTip(int index, const QString& toolTip) {
    putItemById(QuorvelMember::ItemToolTip, index, toolTip, "setItemToolTip");
}
void QuorvelWidget::setItemWhatsThis(int index, const QString& whatsThis) {
    putItemById(QuorvelMember::ItemHelpText, index, whatsThis, "setItemWhatsThis");
    // A status tip showing for this item follows the new text.
    if (d->hoverIndex == index) d->showStatusTip(index);
}

void QuorvelWidget::setItemIcon(int index, const QIcon& icon) {
    if (!quorvel::ItemStates::inRange(index)) {
        report(static_cast<int>(host::Err::Subscript), "setItemIcon");
        return;
    }
    // The model's decoration role gives the icons while one is set.
    if (d->q.itemFeed() != nullptr) {
        report(static_cast<int>(host::Err::ReadOnly), "setItemIcon");
        return;
    }
    const bool hadIcons = !d->icons.empty();
    const bool changed = icon.isNull() ? d->icons.clear(d->q, index)
                                       : d->icons.set(d->q, index, icon.cacheKey(), icon);
    if (!changed) return;
    // The first icon, or the last one gone, changes the cells' size in the native look.
    if (hadIcons == d->icons.empty()) d->measuresMayHaveChanged();
    d->repaintItem(index);
    emit itemChanged(index);
}

// ---- help on hover ----------------------------------------------------------------------------

bool QuorvelWidget::Private::itemHelpEvent(QEvent* e) {
    auto* help = static_cast<QHelpEvent*>(e);
    // Hidden items are not hit; disabled ones are, so that their tip can say why.
    const int index = widget->itemAt(help->pos());
    switch (e->type()) {
    case QEvent::ToolTip: {
        const QString tip = index >= 0 ? widget->itemToolTip(index) : QString();
        if (tip.isEmpty()) {
            if (!widget->toolTip().isEmpty()) return false; // the widget's own tip
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        // The tip stays while the pointer is over the same item.
        QRectF area = widget->captionRect(index) | widget->glyphRect(index);
        QToolTip::showText(help->globalPos(), tip, widget, area.toAlignedRect());
        return true;
    }
    case QEvent::QueryWhatsThis:
    case QEvent::WhatsThis: {
        const QString text = index >= 0 ? widget->itemWhatsThis(index) : QString();
        if (text.isEmpty()) return false; // the widget's own What's This, if it has one
        if (e->type() == QEvent::WhatsThis) QWhatsThis::showText(help->globalPos(), text, widget);
        e->accept();
        return true;
    }
    default:
        return false;
    }
}

void QuorvelWidget::Private::showStatusTip(int index) {
    // Over no item, or one without help, the widget's own status tip shows as before.
    QString tip = index >= 0 ? widget->itemWhatsThis(index) : QString();
    if (tip.isEmpty()) tip = widget->statusTip();
    sendStatusTip(tip);
}

void QuorvelWidget::Private::sendStatusTip(const QString& tip) {
    if (tip == shownStatusTip) return;
    shownStatusTip = tip;
    QStatusTipEvent event(tip);
    QCoreApplication::sendEvent(widget, &event);
}
