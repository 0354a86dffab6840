// What tests, benchmarks and fuzzers use to reach paths that a program never takes. No layer of
// the library may include this (the build's layer check refuses it): the shipped code knows only
// the general hooks these are built on.
#pragma once

#include "host/scene.h"
#include "model/quorvel.h"

namespace quorvel::seams {

// Makes the Nth child property set fail. Attached as the scene's check, it also makes every
// set before that one, and every one after it while attached, take the checked path.
struct FaultPlan final : host::SetCheck {
    long countdown = 0; // the set that brings this to 0 fails; 0 disarms
    host::Err error = host::Err::InvalidPropertyValue;

    FaultPlan() = default;
    FaultPlan(long n, host::Err e) : countdown(n), error(e) {}
    bool fire() { return countdown > 0 && --countdown == 0; }
    host::Status childSetting(const host::Child&) override {
        return fire() ? host::Status(error) : host::Status();
    }
};

// A check that refuses nothing: attached, every layout runs whole through the checked setters,
// the reference that the shortcuts (an unchanged layout skipped, the item loop without per-set
// hooks and over only the items it would change) must match.
struct PlainSets final : host::SetCheck {
    host::Status childSetting(const host::Child&) override { return {}; }
};

// The control's layout caches, for benchmarks.
struct QuorvelCaches {
    // The next layout runs its item loop over every item, as after a change of the grid,
    // though nothing may have changed.
    static void forgetPlacement(Quorvel& q) {
        q.settled_.reset();
        q.placed_.reset();
    }
};

} // namespace quorvel::seams
