// Random operations on a control in the in-memory host, with the invariants checked after each.
// Shared by the operations fuzz target and the stress test.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "host/bag.h"
#include "host/memory/site.h"
#include "host/scene.h"
#include "host/site.h"
#include "host/variant.h"
#include "model/quorvel.h"
#include "source.h"
#include "testing/seams.h"

namespace quorvel::fuzz {

class Harness;

// A container that takes part the way a container's code may: its event handlers change the
// by-reference arguments and, now and then, call back into the control from inside the event
// or the change report.
class ReactingSite final : public host::memory::Site {
public:
    ReactingSite() {
        ambient.font = {"DejaVu Sans", 9, false, false, false, false};
        onModal = [](host::ModalForm&) { return host::Status{}; };
    }
    void PropertyChanged(std::string_view name) override;
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override;

    Harness* harness = nullptr;
    Source* source = nullptr;
    int reactionsLeft = 0;
    // A digest of every change report and event with its arguments, in order.
    uint64_t trace = 0;

private:
    void maybeReact();
    bool reacting_ = false;
};

// Keeps a digest of every repaint notification, in order.
class DigestObserver final : public host::SceneObserver {
public:
    void childChanged(const host::Child& child, const host::RectF& before,
                      const host::RectF& after) override;
    uint64_t trace = 0;
    long notifications = 0;
};

// A bag that fails the Nth read or write with the given error.
class FailingBag final : public host::PropertyBag {
public:
    Result<Variant> ReadProperty(std::string_view key, const Variant& dflt) override;
    Status WriteProperty(std::string_view key, const Variant& value, const Variant& dflt) override;

    host::memory::Bag inner;
    int failAt = 0; // 0: never
    Err error = Err::TypeMismatch;

private:
    int calls_ = 0;
};

struct Options {
    // Keep the grid at its size: no operation changes Rows or Cols (the stress test).
    bool keepGrid = false;
    // Arm the scene's fault plan now and then.
    bool faults = false;
    // Longest raw text; caption lists may still run to some 10,000 records.
    size_t maxText = 64;
    // The grid the control starts with (it is shown once before the first operation).
    int16_t rows = 1, cols = 1;
    // The layout's shortcuts (a layout that would change nothing is skipped), as in production.
    bool shortcuts = true;
    // A scene observer, as a backend attaches one; without it the layout's quiet loop runs.
    bool observe = false;
    // Nested calls from the container's handlers, per harness.
    int reactions = 8;
    // How many operations out of 256 run a full layout (the rest are input and persistence).
    int layoutShare = 96;
};

class Harness {
public:
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Draws one operation from `src`, runs it and checks the invariants. Returns the first
    // broken invariant as text, empty when all hold.
    std::string step(Source& src);
    // Runs one operation without checking (a container's nested call).
    void nested(Source& src);
    std::string checkInvariants();

    Quorvel& control() { return *q_; }
    const ReactingSite& site() const { return site_; }
    const DigestObserver& observer() const { return observer_; }
    // The last operations, oldest first, for a reproduction.
    const std::deque<std::string>& recent() const { return recent_; }
    std::chrono::nanoseconds slowestStep() const { return slowest_; }
    const std::string& slowestOp() const { return slowestOp_; }
    long steps() const { return steps_; }

private:
    std::string run(Source& src, bool top);
    void note(std::string op);
    void disarmSpentFault();

    // Values.
    int16_t anyInt16(Source& src);
    int32_t anyInt32(Source& src);
    float anyFloat(Source& src);
    double anyDouble(Source& src);
    std::string anyText(Source& src);
    std::string captionList(Source& src);
    host::Font anyFont(Source& src);
    Variant anyValue(Source& src);
    std::string propertyName(Source& src, bool& isGrid);
    int16_t anyIndex(Source& src);
    int16_t anyKey(Source& src);
    void fillBag(Source& src, host::memory::Bag& bag);

    // Checks.
    std::string checkGridMatches(const char* after);
    std::string checkSavedFormRoundTrip(const host::memory::Bag& saved);

    Options options_;
    ReactingSite site_;
    DigestObserver observer_;
    seams::FaultPlan faults_; // outlives the control, whose scene may hold it
    std::unique_ptr<Quorvel> q_;
    char separator_ = 0;                                         // 0: the locale's
    std::optional<host::ScopedDecimalSeparator> separatorScope_; // during a step
    int nesting_ = 0;
    std::deque<std::string> recent_;
    std::chrono::nanoseconds slowest_{0};
    std::string slowestOp_;
    long steps_ = 0;
};

// The invariants of a control that hold after any handler, failed or not: four item arrays of
// one size without gaps, CurrentItem and FocusItem on items, and while enabled at most one item
// with the selected look. Empty when all hold.
std::string checkControl(const Quorvel& q);

// A digest of everything a container, a backend or a client can see of the control: the host's
// size and state, CurrentItem and FocusItem, every property through its getter, the stored
// captions of the items, the frame and every member of the item arrays.
uint64_t stateDigest(const Quorvel& q);

// Values bit for bit, where a NaN equals any NaN; and the first difference of two bags (keys,
// order and values), empty when they are the same.
bool sameValue(const Variant& a, const Variant& b);
std::string bagDifference(const host::memory::Bag& a, const host::memory::Bag& b);

// Text for a reproduction.
std::string describe(const Variant& v);

} // namespace quorvel::fuzz
