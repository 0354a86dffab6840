// Style sheets for the native look's items: the widget's own rule is its frame's (as a group
// box's), and the items take the rules of its sub-controls `::item` and `::indicator`. The
// style sheet style only knows a widget's own rule and those of its sub-controls, so the
// items' rules are handed to it as the rules of a hidden child standing for every item.
#pragma once

#include <QString>
#include <QStringView>

namespace quorvel::qt {

// The object name of the hidden child that stands for the items.
inline constexpr char kSheetItemName[] = "qt_quorvel_item";

// The rules of `sheet` that select the sub-controls `::item` and `::indicator` of a widget
// that may be a QuorvelWidget (its type QuorvelWidget, QWidget, `*` or none), each selector
// rewritten to select the stand-in child of that widget: `S::item:checked` becomes
// `S > QWidget#qt_quorvel_item:checked`, `S::indicator` becomes
// `S > QWidget#qt_quorvel_item::indicator`. Comments are dropped; other rules are left out.
// Linear in the sheet's length.
QString itemSheetRules(QStringView sheet);

// Whether `sheet` has a rule that may select a QuorvelWidget itself or its `::title` (by type
// as above, with any pseudo-states): the rules for its frame. The items' sub-controls do not
// count. `own`: the widget's own sheet, whose bare declarations are its rule.
bool sheetMayStyleTheGroup(QStringView sheet, bool own);

// What the rules of `sheet` that may select a QuorvelWidget itself (not a sub-control) declare
// for its frame: a border of the sheet's own (a border style or image, which replaces the
// style's frame), and a box (padding or margin). `own` as above.
struct GroupBoxRules {
    bool border = false;
    bool box = false;
};
GroupBoxRules sheetGroupBoxRules(QStringView sheet, bool own);

} // namespace quorvel::qt
