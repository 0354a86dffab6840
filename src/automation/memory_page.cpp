// The container's view of the in-memory property page: replies from its results.
#include "automation/driver.h"
#include "headless/page.h"

namespace quorvel::automation {

namespace {

// Holds one headless page by value and forwards to it, turning each status into the reply a script
// sees. It keeps no state of its own besides that page.
class MemoryPage final : public PlacedPage {
public:
    QuorvelPrprts& page() override { return page_.page(); }

    Reply select(const std::vector<PlacedControl*>& controls) override {
        // The page takes dispatch pointers, so each control is passed as its base, in the order
        // given. Nothing is copied or owned here: the controls must outlive the page's use of
        // them, which is why the interpreter destroys its page first.
        std::vector<host::Dispatch*> selection;
        selection.reserve(controls.size());
        for (PlacedControl* c : controls)
            selection.push_back(&c->control());
        return Reply::from(page_.select(std::move(selection)));
    }
    Reply typeText(int k, const std::string& text) override {
        return Reply::from(page_.typeText(k, text));
    }
    Reply setCheck(int16_t state) override { return Reply::from(page_.setCheck(state)); }
    Reply apply() override { return Reply::from(page_.apply()); }
    Reply click(ColumnButton button) override {
        // Any button other than Next moves to the previous column.
        return Reply::from(button == ColumnButton::Next ? page_.nextColumn()
                                                        : page_.previousColumn());
    }
    Reply selectItem(int row) override { return Reply::from(page_.selectItem(row)); }
    ListKeyReply keyDown(int16_t code, int16_t shift) override {
        host::Result<bool> started = page_.keyDown(code, shift);
        // On failure there is no flag to read from the result, so only the error reply is filled
        // in.
        if (!started.ok()) return {Reply::from(started.status())};
        return {Reply::ok(), *started};
    }
    Reply endEdit(const std::string& text) override { return Reply::from(page_.endEdit(text)); }

private:
    headless::Page page_;
};

} // namespace

std::unique_ptr<PlacedPage> makeMemoryPage() {
    return std::make_unique<MemoryPage>();
}

} // namespace quorvel::automation
