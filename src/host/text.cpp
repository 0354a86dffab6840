#include "host/text.h"

#include <iterator>

// Qt's lupdate reads these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (it runs with
// -tr-function-alias), and the //: lines as comments for the translator.
#define QV_TRANSLATE_NOOP(context, source)                                                         \
    MessageInfo {                                                                                  \
        context, source, false                                                                     \
    }
#define QV_TRANSLATE_N_NOOP(context, source)                                                       \
    MessageInfo {                                                                                  \
        context, source, true                                                                      \
    }

namespace quorvel::host {

namespace {

constexpr MessageInfo kMessages[] = {
    MessageInfo{"", "", false},
    //: Title of the control's design-time property dialog.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Quorvel Properties"),
    //: Frame around the layout settings (columns, rows, sizes, value).
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Settings"),
    //: Frame around the editor of the items' captions, one grid column at a time.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Caption Names"),
    //: Label of the check box that switches the control's automatic alignment on; %1 is the
    //: property's name, AutoAlign, which stays as it is.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "%1 control"),
    //: Title above the captions of one grid column; %1 is its number, from 1.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Column %1"),
    //: The property dialog's button that applies the page and closes the dialog.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "OK"),
    //: The property dialog's button that closes it without applying.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Cancel"),
    //: The property dialog's button that applies the page and leaves it open.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Apply"),
    //: Title of the about box.
    QV_TRANSLATE_NOOP("QuorvelAbout", "About Quorvel"),
    //: The about box's only button, which closes it.
    QV_TRANSLATE_NOOP("QuorvelAbout", "Ok"),
    //: Spoken name of the arrow button that shows the next grid column's captions.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Next"),
    //: Spoken name of the arrow button that shows the previous grid column's captions.
    QV_TRANSLATE_NOOP("QuorvelPropertyPage", "Previous"),
    //: Spoken name of the picture in the about box.
    QV_TRANSLATE_NOOP("QuorvelAbout", "Quorvel logo"),
    //: What a screen reader says of a radio item's place: item %1 of %n items.
    QV_TRANSLATE_N_NOOP("QuorvelAccessibility", "%1 of %n"),
    //: A radio item's tool tip (%1) followed by its place among the items (%2).
    QV_TRANSLATE_NOOP("QuorvelAccessibility", "%1 (%2)"),
    //: An error: %1 is its number, %2 what it means.
    QV_TRANSLATE_NOOP("QuorvelError", "error %1 (%2)"),
    //: An error known only by its number, %1.
    QV_TRANSLATE_NOOP("QuorvelError", "error %1"),
    //: The control's property (%1) whose reading or writing failed, and the error (%2).
    QV_TRANSLATE_NOOP("QuorvelError", "%1: %2"),
    //: Error 5.
    QV_TRANSLATE_NOOP("QuorvelError", "invalid procedure call or argument"),
    //: Error 6: a number too large or too small for the property.
    QV_TRANSLATE_NOOP("QuorvelError", "overflow"),
    //: Error 9: an index beyond the items or grid columns there are.
    QV_TRANSLATE_NOOP("QuorvelError", "subscript out of range"),
    //: Error 13: a value of the wrong kind, such as text where a number belongs.
    QV_TRANSLATE_NOOP("QuorvelError", "type mismatch"),
    //: Error 380.
    QV_TRANSLATE_NOOP("QuorvelError", "invalid property value"),
    //: Error 424.
    QV_TRANSLATE_NOOP("QuorvelError", "object required"),
    //: Error 438.
    QV_TRANSLATE_NOOP("QuorvelError", "no such property or method"),
    //: Error 383: a property that the model giving the items decides while one is set.
    QV_TRANSLATE_NOOP("QuorvelError", "set by the items' model"),
};
static_assert(std::size(kMessages) == static_cast<size_t>(Msg::Count_), "one entry per Msg");

} // namespace

const MessageInfo& messageInfo(Msg m) {
    const auto i = static_cast<size_t>(m);
    return kMessages[i < std::size(kMessages) ? i : 0];
}

std::string fillIn(std::string_view pattern, const std::vector<std::string>& args,
                   const int* count) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char d = pattern[i + 1];
            if (d >= '1' && d <= '9' && static_cast<size_t>(d - '1') < args.size()) {
                out += args[static_cast<size_t>(d - '1')];
                ++i;
                continue;
            }
            if (d == 'n' && count != nullptr) {
                out += std::to_string(*count);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string Text::english() const {
    if (isLiteral()) return literal_;
    std::vector<std::string> filled;
    filled.reserve(args_.size());
    for (const Text& a : args_)
        filled.push_back(a.english());
    const MessageInfo& info = messageInfo(msg_);
    return fillIn(info.source, filled, info.plural ? &count_ : nullptr);
}

Text errorWords(Status st) {
    switch (st.code()) {
    case static_cast<int>(Err::InvalidCall):
        return Msg::ErrInvalidCall;
    case static_cast<int>(Err::Overflow):
        return Msg::ErrOverflow;
    case static_cast<int>(Err::Subscript):
        return Msg::ErrSubscript;
    case static_cast<int>(Err::TypeMismatch):
        return Msg::ErrTypeMismatch;
    case static_cast<int>(Err::InvalidPropertyValue):
        return Msg::ErrInvalidPropertyValue;
    case static_cast<int>(Err::ObjectRequired):
        return Msg::ErrObjectRequired;
    case static_cast<int>(Err::NotSupported):
        return Msg::ErrNotSupported;
    case static_cast<int>(Err::ReadOnly):
        return Msg::ErrReadOnly;
    default:
        return {};
    }
}

Text errorText(Status st, std::string_view member) {
    Text words = errorWords(st);
    Text error = words.empty() ? Text(Msg::ErrorNumber, {Text::number(st.code())})
                               : Text(Msg::ErrorWithWords, {Text::number(st.code()), words});
    if (member.empty()) return error;
    return {Msg::ErrorOfMember, {Text::literal(std::string(member)), std::move(error)}};
}

Text pictureText(Picture p) {
    switch (p) {
    case Picture::ArrowNextRed:
    case Picture::ArrowNextBlue:
        return Msg::PictureNext;
    case Picture::ArrowPrevRed:
    case Picture::ArrowPrevBlue:
        return Msg::PicturePrevious;
    case Picture::AboutLogo:
        return Msg::PictureLogo;
    default:
        return {};
    }
}

Text itemPosition(int place, int count) {
    return {Msg::ItemPosition, {Text::number(place)}, count};
}

} // namespace quorvel::host
