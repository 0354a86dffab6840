// What differs between containers: how a control is placed, shown and sized, and how the
// input commands reach it. The interpreter is the same for every container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "automation/reply.h"
#include "host/site.h"
#include "model/quorvel.h"

namespace quorvel::automation {

// The item arrays that take clicks by member index.
enum class ItemArray : uint8_t { Image1, Image2, Image3, Label1 };
enum class MouseAction : uint8_t { Down, Move, Up };
enum class KeyAction : uint8_t { Down, Up };

// One control as a container placed it. The interpreter checks beforehand that an addressed
// item member exists; every method returns the command's result.
class PlacedControl {
public:
    virtual ~PlacedControl() = default;

    virtual Quorvel& control() = 0;

    // The container shows the control (its layout runs).
    virtual Reply show() = 0;
    // The container sets the control's width, then its height, in twips.
    virtual Reply resize(float width, float height) = 0;

    virtual Reply clickItem(ItemArray array, int index) = 0;
    // A click on the control's own surface, outside every child.
    virtual Reply clickSurface() = 0;
    virtual Reply dblClick() = 0;
    // X and Y in twips, relative to the control.
    virtual Reply mouse(MouseAction action, int16_t button, int16_t shift, float x, float y) = 0;
    virtual Reply key(KeyAction action, int16_t code, int16_t shift) = 0;
    virtual Reply keyPress(int16_t ascii) = 0;
    virtual Reply focus(bool gained) = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    // Creates a control on `site` and places it in the container: creation only, nothing
    // read, nothing shown. The site outlives the control.
    virtual std::unique_ptr<PlacedControl> place(host::Site& site) = 0;

    // Renders the form as it is now to a PNG file.
    virtual Reply screenshot(const std::string& path) = 0;
};

} // namespace quorvel::automation
