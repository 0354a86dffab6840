// The host object of a property page: what the container's property dialog gives a page (the
// selected controls, the Changed flag) and the events it delivers to the page.
#pragma once

#include "quorvel/core_export.h"

#include <functional>
#include <string>
#include <vector>

#include "host/dispatch.h"
#include "host/form_controls.h"
#include "host/status.h"

namespace quorvel::host {

// The page's handlers of its host's events. Initialize is the page's construction.
class QUORVEL_CORE_EXPORT PropertyPageEvents {
public:
    virtual ~PropertyPageEvents() = default;
    // The page is shown for a selection, or the selection changed.
    virtual Status SelectionChanged() = 0;
    // The designer applied the page (OK or Apply).
    virtual Status ApplyChanges() = 0;
};

class QUORVEL_CORE_EXPORT PropertyPage {
public:
    // `width` x `height`: the page's client area in twips.
    PropertyPage(PropertyPageEvents& events, Text caption, float width, float height)
        : events_(&events), caption_(std::move(caption)), width_(width), height_(height) {}
    PropertyPage(const PropertyPage&) = delete;
    PropertyPage& operator=(const PropertyPage&) = delete;

    const std::string& Caption() const { return caption_.english(); }
    const Text& CaptionMessage() const { return caption_.text(); }
    float Width() const { return width_; }
    float Height() const { return height_; }
    // The page's child controls.
    ui::Surface& surface() { return surface_; }
    const ui::Surface& surface() const { return surface_; }

    // ---- what the page uses ----
    // The controls the designer selected, in selection order; the page acts on the first.
    const std::vector<Dispatch*>& SelectedControls() const { return selected_; }
    // True asks the container to offer applying the page. The in-memory host never clears it;
    // a container may, after it applied the page.
    bool Changed() const { return changed_; }
    void SetChanged(bool v);

    // ---- what the container does ----
    // The selection becomes `controls` and the page is told (SelectionChanged).
    Status Select(std::vector<Dispatch*> controls);
    // The designer applies the page (ApplyChanges).
    Status Apply() { return events_->ApplyChanges(); }
    // Told when Changed changes (a dialog enables its Apply button).
    void onChangedChanged(std::function<void(bool)> handler) {
        changedHandler_ = std::move(handler);
    }

private:
    PropertyPageEvents* events_;
    ui::CaptionText caption_;
    float width_, height_;
    ui::Surface surface_;
    std::vector<Dispatch*> selected_;
    bool changed_ = false;
    std::function<void(bool)> changedHandler_;
};

} // namespace quorvel::host
