// What differs between containers: how a control is placed, shown and sized, and how the
// input commands reach it. The interpreter is the same for every container.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "automation/reply.h"
#include "host/form.h"
#include "host/site.h"
#include "model/quorvel.h"

namespace quorvel {
class QuorvelPrprts;
}

namespace quorvel::automation {

// The item arrays that take clicks by member index.
enum class ItemArray : uint8_t { Image1, Image2, Image3, Label1 };
enum class MouseAction : uint8_t { Down, Move, Up };
enum class KeyAction : uint8_t { Down, Up };
// What the pointer does at a point: these go through the pointer router, which decides what
// lies under the point and which handlers run.
enum class PointerAction : uint8_t { Press, Move, Release, Click, DblClick };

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
    // The pointer at X, Y twips: `button` is the button pressed or released (1, 2 or 4), or
    // for Move the buttons held; Click and DblClick are the left button's.
    virtual Reply pointer(PointerAction action, int16_t button, int16_t shift, float x,
                          float y) = 0;
    virtual Reply key(KeyAction action, int16_t code, int16_t shift) = 0;
    virtual Reply keyPress(int16_t ascii) = 0;
    virtual Reply focus(bool gained) = 0;
};

enum class ColumnButton : uint8_t { Next, Previous }; // Command1, Command2

// What a key that went down in the page's list did.
struct ListKeyReply {
    Reply result;
    bool editStarted = false; // in-place editing of the selected caption began
};

// The property page as a container shows it. The page keeps its state in its own child
// controls, so the interpreter reads it from page(); each method is one thing the designer does
// and returns the command's result.
class PlacedPage {
public:
    virtual ~PlacedPage() = default;

    virtual QuorvelPrprts& page() = 0;

    // The selection becomes `controls`, in that order, and the page is told.
    virtual Reply select(const std::vector<PlacedControl*>& controls) = 0;
    // The designer types into text box k (1 to 7): its text becomes `text`.
    virtual Reply typeText(int k, const std::string& text) = 0;
    // The check box becomes 0, 1 or 2.
    virtual Reply setCheck(int16_t state) = 0;
    virtual Reply apply() = 0;
    virtual Reply click(ColumnButton button) = 0;
    // Row `row` (from 1) of the visible list becomes its selected item.
    virtual Reply selectItem(int row) = 0;
    // A key goes down in the visible list.
    virtual ListKeyReply keyDown(int16_t code, int16_t shift) = 0;
    // The in-place edit of the visible list's selected item ends with `text`.
    virtual Reply endEdit(const std::string& text) = 0;
};

// The page on the in-memory host: each method makes the one call on the page that it names.
std::unique_ptr<PlacedPage> makeMemoryPage();

class Driver {
public:
    virtual ~Driver() = default;

    // Creates a control on `site` and places it in the container: creation only, nothing
    // read, nothing shown. The site outlives the control.
    virtual std::unique_ptr<PlacedControl> place(host::Site& site) = 0;

    // Renders the form as it is now to a PNG file.
    virtual Reply screenshot(const std::string& path) = 0;

    // Creates the control's property page. By default, the page on the in-memory host.
    virtual std::unique_ptr<PlacedPage> openPage() { return makeMemoryPage(); }

    // Shows `form` modally for a script: answers it by pressing its default button once it is
    // up, and returns once the form is closed. `unloaded` must run when the form unloads (set it
    // as, or call it from, the form's onUnload hook). By default there is no window: the button
    // is pressed at once.
    virtual host::Status showModal(host::ModalForm& form, std::function<void()> unloaded) {
        form.onUnload(std::move(unloaded));
        return form.PressDefaultButton();
    }
};

} // namespace quorvel::automation
