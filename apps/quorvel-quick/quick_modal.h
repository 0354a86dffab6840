// The control's modal forms (the about box) as Qt Quick dialogs, so that the container needs no
// widgets: a window of Qt Quick Controls, one item per control of the form, kept in step with
// the controls and handing what a person does to them.
#pragma once

#include <functional>

#include "host/form.h"
#include "host/status.h"

class QQuickItem;
class QQuickWindow;
class QWindow;

namespace quorvel::quick {

// Shows `form` as a modal dialog over `parent` (none: over the application) until the form
// unloads: through its own button, Enter on its default button, or the dialog's close box.
// `whenShown` runs once the dialog is up, from inside the modal display, with the dialog and the
// item of the form's default button (nullptr when it has none); `unloaded` when the form
// unloads.
host::Status showModal(host::ModalForm& form, QWindow* parent,
                       std::function<void(QQuickWindow&, QQuickItem*)> whenShown = {},
                       std::function<void()> unloaded = {});

// The same, answered as a person answers it: a click on its default button once it is up
// (closed through its window frame when it has none).
host::Status showModalAnswered(host::ModalForm& form, QWindow* parent,
                               std::function<void()> unloaded);

} // namespace quorvel::quick
