// A container for tests: records change reports and events in the order they happen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/memory/site.h"
#include "model/quorvel.h"

namespace quorvel::testing {

class RecordingSite : public host::memory::Site {
public:
    RecordingSite() { ambient.font = {"Arial", 10, false, false, false, false}; }
    void PropertyChanged(std::string_view name) override {
        log.push_back("changed " + std::string(name));
        host::memory::Site::PropertyChanged(name);
    }
    // Logs the event with its arguments, then runs onEvent.
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override {
        std::string line = "event " + std::string(quorvelEvents()[static_cast<int>(id) - 1].name);
        for (const host::EventArg& a : args) {
            if (auto* i = std::get_if<int16_t*>(&a))
                line += " " + std::to_string(**i);
            else
                line += " " + host::formatSingle(*std::get<float*>(a));
        }
        log.push_back(line);
        host::memory::Site::RaiseEvent(id, args);
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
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
