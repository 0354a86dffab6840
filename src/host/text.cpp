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
    //: A problem (%2) with a form file (%1) as a whole, or at a place in it (%1) before saving.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1: %2"),
    //: A problem (%3) at a line and column (%2) of a form file (%1); no space before the place.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1:%2: %3"),
    //: A problem (%3) at a value (%2, such as controls[2].bag) of a form file (%1).
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1: %2: %3"),
    //: The place of a problem that is the whole JSON document.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "top level"),
    //: A form file (%1) that was not saved, and why (%2).
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1: cannot save: %2"),
    //: A JSON object: what a form file holds, or should hold, at a place.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "an object"),
    //: What a form file holds where something else was expected: a JSON array.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "an array"),
    //: What a form file holds where something else was expected.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "binary data"),
    //: What a form file holds where something else was expected: no value at all.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "nothing"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a FIFO"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a character device"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a block device"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a socket"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a directory"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a symbolic link"),
    //: A kind of file that is no form file.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a special file"),
    //: %1 is what a form file should hold at a place, %2 what it holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected %1, found %2"),
    //: What a form file should hold at a place: a JSON object describing one control.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a control object"),
    //: What a form file should hold at a place: a JSON object describing a font.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "a font object"),
    //: What a form file should hold at a place: a JSON object holding one property's key, type and
    //: value.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "an entry object"),
    //: A member of a JSON object that is not known; %1 lists the members there may be, which stay
    //: as they are.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "unknown member; expected only %1"),
    //: A member of a JSON object that the form file lacks.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "missing"),
    //: %1 and %2 are the least and greatest integers, %3 what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected an integer from %1 to %2, found %3"),
    //: true and false are JSON's words and stay as they are; %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected true or false, found %1"),
    //: %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected a non-empty string, found %1"),
    //: %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected a string, found %1"),
    //: A size or place: %1 is the least number, Single the property type (as it stays), %2 what the
    //: file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "expected a number of at least %1 that fits a Single, found %2"),
    //: "NaN", "Infinity" and "-Infinity" are written in the file as they are; %1 is what the file
    //: holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\", found %1"),
    //: Single is the property type, as it stays; %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "expected a number within the range of a Single, found %1"),
    //: null and Empty stay as they are; %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected null for an Empty value, found %1"),
    //: true and false stay as they are; %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "expected true, false or an integer from -32768 to 32767, found %1"),
    //: A property value of a type a form file cannot hold.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "unsupported type"),
    //: A property list: %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected an array of entries, found %1"),
    //: A property key (%1) given twice; %2 is the entry that has it already, %3 its key there.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "duplicate key %1 (%2 has %3)"),
    //: %1 is the type the file names, %2 the type names there are, which stay as they are.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "unknown type %1; expected one of %2"),
    //: %1 is what the file holds, %2 the type names there are, which stay as they are.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected a type name, found %1; expected one of %2"),
    //: A size in mebibytes.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1 MiB"),
    //: A form file holds no binary data.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "binary data is not allowed"),
    //: A member of a JSON object given twice.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "duplicate member"),
    //: %1 is the length in bytes, %2 the limit such as 1 MiB.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "text of %1 bytes is longer than the %2 limit"),
    //: %1 is the most values a form file may hold.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "more than %1 values; this is too large for a form"),
    //: %1 is the most levels of nested objects and arrays.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "nested deeper than %1 levels"),
    //: The file lacks its format member.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "missing; this is no form file"),
    //: %1 is the file's format version, %2 the newest this program reads.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "version %1 is newer than this program reads (up to %2)"),
    //: %1 is the newest format version this program reads, %2 what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected 1 to %1, found %2"),
    //: "classic" and "native" are written in the file as they are; %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected \"classic\" or \"native\", found %1"),
    //: %1 is what the file holds.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "expected an array of controls, found %1"),
    //: %n is the number of controls in the file, %1 the most a form holds.
    QV_TRANSLATE_N_NOOP("QuorvelFormFile", "%n controls; a form holds at most %1"),
    //: %1 is the last control counted (such as controls[12]), %2 the cells of their grids, %3 the
    //: most a form holds.
    QV_TRANSLATE_NOOP(
        "QuorvelFormFile",
        "the grids of controls[0] to %1 have %2 cells; a form holds at most %3 in all"),
    //: %1 is a control's name, %2 the control that has it already (such as controls[0]), %3 its
    //: name there.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "duplicate control name %1 (%2 has %3)"),
    //: %1 is the length in bytes, %2 the limit such as 64 MiB.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "text of %1 bytes is larger than the %2 limit"),
    //: A form file whose text could not be read.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "could not be read"),
    //: A form file too large for the memory there is.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "not enough memory to read it"),
    //: %1 is why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "could not be read: %1"),
    //: %1 is why the file could not be opened, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "cannot open: %1"),
    //: %1 is why the file could not be read, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "cannot read: %1"),
    //: A file name with a NUL character in it.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "the path holds a NUL character, which no file name can"),
    //: %1 is the kind of file, such as a FIFO.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "cannot read: %1 is no form file (only regular files are read)"),
    //: %1 is the file's size in bytes, %2 the limit such as 64 MiB.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "file of %1 bytes is larger than the %2 limit"),
    //: A file that grew while it was read; %1 is the limit such as 64 MiB.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "file is larger than the %1 limit"),
    //: Text in a form that a form file cannot hold unchanged.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "text is not valid UTF-8"),
    //: %1 is why the form was not saved.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1; nothing was written"),
    //: A form that could not be saved for want of memory.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "not enough memory"),
    //: %1 is the file, %2 why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "cannot look at '%1': %2; the file is unchanged"),
    //: %1 is a symbolic link, %2 why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "cannot follow the link '%1': %2; the file is unchanged"),
    //: The file being saved, as the subject of a sentence.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "the file"),
    //: The file a symbolic link names (%1), as the subject of a sentence.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "'%1' (where the link points)"),
    //: %1 is the file, %2 its kind, such as a directory.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1 is %2, not a regular file; nothing was written"),
    //: %1 is the file, %2 why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1 is read-only (%2); the file is unchanged"),
    //: %1 is the temporary file the save writes first, %2 why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "open failed (temporary file '%1'): %2; the file is unchanged"),
    //: %1 is the step that failed (write, flush, fsync, close: the system's names, as they stay),
    //: %2 the temporary file, %3 why.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "%1 failed (temporary file '%2'): %3; the file is unchanged"),
    //: %1 is the temporary file, %2 the file it was to replace, %3 why, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile",
                      "rename failed ('%1' over '%2'): %3; the file is unchanged"),
    //: %1 is the failure before, %2 why the temporary file stays, in the words of the system.
    QV_TRANSLATE_NOOP("QuorvelFormFile", "%1; the temporary file could not be removed: %2"),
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
