#include "sample_form.h"

#include <functional>

#include "host/memory/site.h"
#include "model/quorvel.h"

namespace quorvel::form {

namespace {

// A control set up by `setup` through its setters at the given place and size, its settings
// written to the form as a designer's save would.
void add(formfile::Form& form, const char* name, float left, float top, float width, float height,
         const std::function<void(Quorvel&)>& setup) {
    // The default ambient values; the sample's settings are written against them.
    host::memory::Site site;
    Quorvel q(site);
    (void)q.userControl().SetSize(width, height);
    (void)q.Show();
    setup(q);
    formfile::FormControl c;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = q.userControl().Width();
    c.height = q.userControl().Height();
    (void)q.WriteProperties(c.bag);
    form.controls.push_back(std::move(c));
}

} // namespace

formfile::Form sampleForm() {
    formfile::Form form;
    form.width = 8040;
    form.height = 2880;
    form.caption = "Quorvel sample";

    // A 2 x 3 grid under a title, the second item chosen, the last one not to be had and
    // saying why.
    add(form, "Size", 240, 180, 4320, 1005, [](Quorvel& q) {
        (void)q.SetCaption("T-shirt size");
        (void)q.SetRows(2);
        (void)q.SetCols(3);
        (void)q.SetColWidth(1380);
        (void)q.SetRowHeight(300);
        (void)q.SetCaptionNames("Small;Medium;Large;X-Large;XX-Large;3X-Large;");
        (void)q.CaptionsEdit();
        (void)q.SetValue(2);
        (void)q.SetItemEnabled(5, host::kFalse);
        (void)q.SetItemToolTip(5, "Sold out until Monday");
    });
    // No border; the control sizes itself to its grid.
    add(form, "Alignment", 4740, 180, 2100, 645, [](Quorvel& q) {
        (void)q.SetBorderStyle(0);
        (void)q.SetCaption("Alignment");
        (void)q.SetCols(3);
        (void)q.SetColWidth(1000);
        (void)q.SetCaptionNames("Left;Centre;Right;");
        (void)q.CaptionsEdit();
        (void)q.SetAutoAlign(host::kTrue);
        (void)q.SetValue(1);
    });
    // Choosing the chosen item again clears the choice.
    add(form, "Extras", 240, 1440, 3300, 1095, [](Quorvel& q) {
        (void)q.SetCaption("Extras (click again to clear)");
        (void)q.SetRows(3);
        (void)q.SetCaptionNames("Gift wrap;Express delivery;Signature on arrival;");
        (void)q.CaptionsEdit();
        (void)q.SetColWidth(3000);
        (void)q.SetClearValue(host::kTrue);
        (void)q.SetValue(2);
    });
    // Disabled: the greyed glyphs, and no input.
    add(form, "Locked", 3840, 1440, 3060, 795, [](Quorvel& q) {
        (void)q.SetCaption("Payment (locked)");
        (void)q.SetCols(2);
        (void)q.SetColWidth(1400);
        (void)q.SetCaptionNames("Card;Invoice;");
        (void)q.CaptionsEdit();
        (void)q.SetValue(1);
        (void)q.Setenabled(host::kFalse);
    });
    return form;
}

} // namespace quorvel::form
