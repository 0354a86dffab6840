// What a user control asks of its container, and the events a container delivers.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "host/color.h"
#include "host/font.h"
#include "host/status.h"

namespace quorvel::host {

class ModalForm;

// The control's events, numbered as its event interface numbers them.
enum class EventId : int {
    Click = 1,
    DblClick = 2,
    MouseDown = 3,
    MouseMove = 4,
    MouseUp = 5,
    KeyDown = 6,
    KeyPress = 7,
    KeyUp = 8,
};

// An event argument passed by reference: the container's handler may change it.
using EventArg = std::variant<int16_t*, float*>;

// The container side of a user control.
class QUORVEL_CORE_EXPORT Site {
public:
    virtual ~Site() = default;

    // The named property changed (the container marks the form dirty, refreshes its sheet).
    virtual void PropertyChanged(std::string_view name) = 0;
    // Runs the container's handler of the event; returns after it ran.
    virtual void RaiseEvent(EventId id, std::span<const EventArg> args) = 0;

    // The container's current ambient values.
    virtual Font AmbientFont() const = 0;
    virtual OleColor AmbientForeColor() const = 0;
    virtual OleColor AmbientBackColor() const = 0;

    // Shows a form modally: returns once it was closed.
    virtual Status ShowModal(ModalForm& form) = 0;
};

// A size change of the user control runs its Resize handler before the setter returns.
class QUORVEL_CORE_EXPORT UserControlEvents {
public:
    virtual ~UserControlEvents() = default;
    virtual Status Resize() = 0;
};

} // namespace quorvel::host
