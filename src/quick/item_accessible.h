// The Qt Quick item's accessible interfaces (the group and its items) and the events that tell
// assistive technology of changes.
#pragma once

class QuorvelItem;

namespace quorvel::quick {

// Installs the factory that gives QuorvelItem its interface (once per process).
void installAccessibility();
// Item `index` was checked or unchecked (ignored for -1).
void announceChecked(QuorvelItem* item, int index);
// Item `index` carries the focus now.
void announceFocus(QuorvelItem* item, int index);

} // namespace quorvel::quick
