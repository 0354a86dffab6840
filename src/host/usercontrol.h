// The host object of a user control: its size and enabled state, and the way to its container.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "host/measures.h"
#include "host/scene.h"
#include "host/site.h"

namespace quorvel::host {

class QUORVEL_CORE_EXPORT UserControl {
public:
    UserControl(Site& site, UserControlEvents& events) : site_(&site), events_(&events) {}

    Site& site() const { return *site_; }
    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }

    float Width() const { return width_; }
    float Height() const { return height_; }
    // A size that differs from the current one runs the Resize handler before returning;
    // a negative or non-finite size is refused (380).
    Status SetWidth(float w);
    Status SetHeight(float h);
    // Both at once (a container resizing the control): one Resize when either changed.
    Status SetSize(float w, float h);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    void PropertyChanged(std::string_view name) { site_->PropertyChanged(name); }
    void RaiseEvent(EventId id, std::span<const EventArg> args = {}) {
        site_->RaiseEvent(id, args);
    }

    Font AmbientFont() const { return site_->AmbientFont(); }
    OleColor AmbientForeColor() const { return site_->AmbientForeColor(); }
    OleColor AmbientBackColor() const { return site_->AmbientBackColor(); }

    // Told when the control's own size or enabled state changes (a backend follows it).
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void controlSizeChanged() = 0;
        virtual void controlEnabledChanged() = 0;
    };
    void setObserver(Observer* o) { observer_ = o; }

    // Where the layout takes its measures from; null: the properties' own cells.
    void setMeasureSource(MeasureSource* source) {
        measures_ = source;
        ++measuresRevision_;
    }
    MeasureSource* measureSource() const { return measures_; }
    Measures measures(const MeasureQuery& query) const {
        return measures_ != nullptr ? measures_->measures(query) : classicMeasures(query);
    }
    // The source's answers may have changed: counted, so that a layout from otherwise equal
    // inputs asks again.
    void measuresChanged() { ++measuresRevision_; }
    uint64_t measuresRevision() const { return measuresRevision_; }

private:
    Site* site_;
    UserControlEvents* events_;
    Observer* observer_ = nullptr;
    MeasureSource* measures_ = nullptr;
    uint64_t measuresRevision_ = 0;
    Scene scene_;
    float width_ = 0, height_ = 0;
    bool enabled_ = true;
};

} // namespace quorvel::host
