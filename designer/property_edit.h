// The property page on a widget of a Designer form. The page works on a copy of the widget, and
// what it changed reaches the widget through the form window's cursor as one undoable command,
// so that Designer's undo stack and the saved .ui file see every change. Without a form window
// (a widget outside Designer) the changes are set on the widget directly.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QuorvelWidget;
class QWidget;

namespace quorvel::designer {

// Qt properties of the widget and their new values, in the widget's declaration order.
using PropertyChanges = QList<QPair<QByteArray, QVariant>>;

// What the page shows first: the grid settings, or the caption list.
enum class PageFocus { Settings, Captions };

// Opens the "Quorvel Properties" dialog on a copy of `widget` and returns, once it has closed,
// the Qt properties the page changed (none when it was cancelled). `widget` is not changed.
PropertyChanges editProperties(const QuorvelWidget& widget, PageFocus focus, QWidget* dialogParent);

// Writes `changes` to `widget`: through its form window's cursor, as one command named
// `commandText`, when it lies on a Designer form; else directly.
void applyChanges(QuorvelWidget& widget, const PropertyChanges& changes,
                  const QString& commandText);

// Shows the control's about box, modal, and returns once it has been closed.
void showAboutBox();

} // namespace quorvel::designer
