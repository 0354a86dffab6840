// The property page on the in-memory host: no dialog around it, each designer action is the one
// call on the page that stands for it.
#include "automation/driver.h"
#include "proppage/quorvel_prprts.h"

namespace quorvel::automation {

namespace {

class MemoryPage final : public PlacedPage {
public:
    QuorvelPrprts& page() override { return prp_; }

    Reply select(const std::vector<PlacedControl*>& controls) override {
        std::vector<host::Dispatch*> selection;
        selection.reserve(controls.size());
        for (PlacedControl* c : controls)
            selection.push_back(&c->control());
        return Reply::from(prp_.page().Select(std::move(selection)));
    }
    Reply typeText(int k, const std::string& text) override {
        return Reply::from(prp_.TypeText(k, text));
    }
    Reply setCheck(int16_t state) override { return Reply::from(prp_.SetCheck(state)); }
    Reply apply() override { return Reply::from(prp_.page().Apply()); }
    Reply click(ColumnButton button) override {
        return Reply::from(button == ColumnButton::Next ? prp_.Command1().Click()
                                                        : prp_.Command2().Click());
    }
    Reply selectItem(int row) override { return Reply::from(prp_.SelectItem(row)); }
    ListKeyReply keyDown(int16_t code, int16_t shift) override {
        host::Result<bool> started = prp_.KeyDownInList(code, shift);
        if (!started.ok()) return {Reply::from(started.status())};
        return {Reply::ok(), *started};
    }
    Reply endEdit(const std::string& text) override { return Reply::from(prp_.EndEdit(text)); }

private:
    QuorvelPrprts prp_;
};

} // namespace

std::unique_ptr<PlacedPage> makeMemoryPage() {
    return std::make_unique<MemoryPage>();
}

} // namespace quorvel::automation
