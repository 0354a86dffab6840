// The property page on the in-memory host: no dialog around it, each designer action is the one
// call on the page that stands for it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proppage/quorvel_prprts.h"

namespace quorvel::headless {

using host::Dispatch;
using host::Result;
using host::Status;

class Page {
public:
    QuorvelPrprts& page() { return prp_; }

    // The selection becomes `controls`, in that order, and the page is told.
    Status select(std::vector<Dispatch*> controls) {
        return prp_.page().Select(std::move(controls));
    }
    // Text box k (1 to 7) receives `text`.
    Status typeText(int k, const std::string& text) { return prp_.TypeText(k, text); }
    Status setCheck(int16_t state) { return prp_.SetCheck(state); }
    Status apply() { return prp_.page().Apply(); }
    Status nextColumn() { return prp_.Command1().Click(); }
    Status previousColumn() { return prp_.Command2().Click(); }
    // Row `row` (from 1) of the visible list becomes its selected item.
    Status selectItem(int row) { return prp_.SelectItem(row); }
    // A key goes down in the visible list; true when in-place editing began.
    Result<bool> keyDown(int16_t code, int16_t shift) { return prp_.KeyDownInList(code, shift); }
    Status endEdit(const std::string& text) { return prp_.EndEdit(text); }

private:
    QuorvelPrprts prp_;
};

} // namespace quorvel::headless
