/*
 * Stores the Changed flag or the selection before telling anyone, so handlers read the new state;
 * an unchanged flag stays silent.
 */
#include "host/page.h"

namespace quorvel::host {

void PropertyPage::SetChanged(bool v) {
    if (v == changed_) return;
    changed_ = v;
    if (changedHandler_) changedHandler_(v);
}

Status PropertyPage::Select(std::vector<Dispatch*> controls) {
    selected_ = std::move(controls);
    return events_->SelectionChanged();
}

} // namespace quorvel::host
