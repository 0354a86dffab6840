// A container for tests: records change reports and events in the order they happen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/site.h"
#include "model/quorvel.h"

namespace quorvel::testing {

class RecordingSite : public host::Site {
public:
    void PropertyChanged(std::string_view name) override {
        log.push_back("changed " + std::string(name));
    }
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override {
        std::string line = "event " + std::string(quorvelEvents()[static_cast<int>(id) - 1].name);
        for (const host::EventArg& a : args) {
            if (auto* i = std::get_if<int16_t*>(&a))
                line += " " + std::to_string(**i);
            else
                line += " " + host::formatSingle(*std::get<float*>(a));
        }
        log.push_back(line);
        if (onEvent) onEvent(id, args);
    }
    host::Font AmbientFont() const override { return font; }
    host::OleColor AmbientForeColor() const override { return fore; }
    host::OleColor AmbientBackColor() const override { return back; }
    host::Status ShowModal(host::ModalForm&) override { return host::Err::NotSupported; }

    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::function<void(host::EventId, std::span<const host::EventArg>)> onEvent;
    host::Font font{"Arial", 10, false, false, false, false};
    host::OleColor fore = 0x80000012;
    host::OleColor back = 0x8000000F;
};

// A control on a recording site, shown once (the layout ran), with the log cleared.
struct Shown {
    RecordingSite site;
    Quorvel q{site};
    Shown() {
        (void)q.userControl().SetSize(kDesignWidth, kDesignHeight);
        EXPECT_TRUE(q.Show().ok());
        site.take();
    }
};

inline host::RectF rectOf(const host::Child& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

} // namespace quorvel::testing
