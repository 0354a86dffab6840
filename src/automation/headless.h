// The container without a screen: each input command calls the one handler it names.
#pragma once

#include "automation/driver.h"

namespace quorvel::automation {

class HeadlessDriver final : public Driver {
public:
    std::unique_ptr<PlacedControl> place(host::Site& site) override;
    Reply screenshot(const std::string& path) override;
};

} // namespace quorvel::automation
