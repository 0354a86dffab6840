// The container side of a control on the in-memory host: ambient values that a test or a
// script sets, counts of the change reports and events, and optional handlers for each.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "host/color.h"
#include "host/font.h"
#include "host/site.h"

namespace quorvel::host::memory {

// The values a container offers its controls: by default the system's button text and face
// colours and the default font.
struct Ambient {
    Font font;
    OleColor foreColor = systemColor(SysColor::ButtonText);
    OleColor backColor = systemColor(SysColor::ButtonFace);
};

class Site : public host::Site {
public:
    void PropertyChanged(std::string_view name) override {
        ++changes;
        if (onChanged) onChanged(name);
    }
    void RaiseEvent(EventId id, std::span<const EventArg> args) override {
        ++events;
        if (onEvent) onEvent(id, args);
    }
    Font AmbientFont() const override { return values().font; }
    OleColor AmbientForeColor() const override { return values().foreColor; }
    OleColor AmbientBackColor() const override { return values().backColor; }
    // Without a handler there is no screen to show a form on.
    Status ShowModal(ModalForm& form) override {
        return onModal ? onModal(form) : Status(Err::NotSupported);
    }

    // This site's ambient values; the sites of one container may share the container's
    // instead (nullptr: the site's own again). The shared values outlive the site.
    Ambient ambient;
    void shareAmbient(const Ambient* container) { shared_ = container; }
    const Ambient& values() const { return shared_ != nullptr ? *shared_ : ambient; }

    std::function<void(std::string_view)> onChanged;
    std::function<void(EventId, std::span<const EventArg>)> onEvent;
    std::function<Status(ModalForm&)> onModal;

    long changes = 0;
    long events = 0;

private:
    const Ambient* shared_ = nullptr;
};

} // namespace quorvel::host::memory
