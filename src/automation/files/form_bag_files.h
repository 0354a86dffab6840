// `bag save` and `bag load` on form files: the bag is stored as the one control of a form.
#pragma once

#include "automation/interpreter.h"
#include "host/bag.h"

namespace quorvel::automation {

class FormBagFiles : public BagFiles {
public:
    Reply save(const host::memory::Bag& bag, const std::string& path) override;
    // Takes the bag of the file's first control; a form without controls is an error.
    Reply load(const std::string& path, host::memory::Bag& bag) override;
};

} // namespace quorvel::automation
