/*
 * Stores a bag in a form file by wrapping it as the only control of a new form, and reads one back
 * from a form's first control.
 */
#include "automation/files/form_bag_files.h"
#include "host/bag.h"

#include "formfile/formfile.h"

namespace quorvel::automation {

Reply FormBagFiles::save(const host::memory::Bag& bag, const std::string& path) {
    formfile::Form form;
    formfile::FormControl control;
    control.name = "Quorvel1";
    control.bag = bag;
    form.controls.push_back(std::move(control));
    auto saved = formfile::save(path, form);
    if (!saved) return Reply::failure(saved.error().message);
    return Reply::ok();
}

Reply FormBagFiles::load(const std::string& path, host::memory::Bag& bag) {
    auto form = formfile::load(path);
    if (!form) return Reply::failure(form.error().message);
    if (form.value().controls.empty()) return Reply::failure(path + ": the form holds no control");
    // The caller's bag is replaced only after both checks, so a failed load leaves it unchanged.
    bag = std::move(form.value().controls.front().bag);
    return Reply::ok();
}

} // namespace quorvel::automation
