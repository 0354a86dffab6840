// The container's font and colours, which the control takes until a program sets its own.
#pragma once

#include <functional>

#include "quorvel/core_export.h"

#include "host/color.h"
#include "host/font.h"

namespace quorvel {

class Quorvel;

// A backend keeps one beside its control: it calls follow() when the container's ambient values
// may have changed and changed() after every change of Font, ForeColor or BackColor.
class QUORVEL_CORE_EXPORT AmbientFollow {
public:
    // The container's current values, asked only for the members still followed.
    struct Ambient {
        std::function<host::Font()> font;
        std::function<host::OleColor()> fore, back;
    };
    // The error code and member name of each set follow() makes.
    using Report = std::function<void(int code, const char* member)>;

    // What the control holds now counts as taken from the container.
    void start(const Quorvel& q, const host::Font& fallbackFont);
    // Sets each followed member whose ambient value differs from the one last taken.
    void follow(Quorvel& q, const Ambient& ambient, const Report& report);
    // A change of Font, ForeColor or BackColor made by anyone but follow(): a value unlike the
    // container's ends following that member.
    void fontChanged(const Quorvel& q);
    void foreChanged(const Quorvel& q);
    void backChanged(const Quorvel& q);

    bool fontFollows() const { return fontFollows_; }
    // A program sets its own font: it is no longer followed.
    void stopFont() { fontFollows_ = false; }
    // The font follows the container again from the next follow().
    void resumeFont() {
        fontFollows_ = true;
        font_ = {};
    }

private:
    host::Font font_;
    host::OleColor fore_ = 0, back_ = 0;
    bool fontFollows_ = true, foreFollows_ = true, backFollows_ = true;
    bool following_ = false;
};

} // namespace quorvel
