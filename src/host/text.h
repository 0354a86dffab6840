// The texts a person reads on the page, the about box and in what assistive technology hears,
// as message ids with their arguments. The core keeps every such text as a Text; its English
// form is what the in-memory host, the automation language and the transcripts see, always.
// A backend shows a Text in the user's language by looking its message up in its catalogues
// (context and English source as the key) and filling in the arguments, themselves Texts.
//
// Member names and data (captions the designer typed, numbers) are literal Texts: shown as
// they are, never looked up.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene.h"
#include "host/status.h"

namespace quorvel::host {

enum class Msg : uint8_t {
    None, // a literal text
    // the property page
    PageTitle,
    SettingsFrame,
    CaptionNamesFrame,
    AutoAlignLabel, // %1: the member name
    ColumnTitle,    // %1: the column number from 1
    // the buttons of a container's property dialog
    DialogOk,
    DialogCancel,
    DialogApply,
    // the about box
    AboutTitle,
    AboutOk,
    // what a picture shows, for a button or image that shows only a picture
    PictureNext,
    PicturePrevious,
    PictureLogo,
    // what assistive technology reads of an item
    ItemPosition,    // %1 of %n
    ItemTipAndPlace, // %1 (%2): the tool tip and the position
    // errors
    ErrorWithWords, // %1: the number, %2: the words
    ErrorNumber,    // %1: the number
    ErrorOfMember,  // %1: the member, %2: the error
    ErrInvalidCall,
    ErrOverflow,
    ErrSubscript,
    ErrTypeMismatch,
    ErrInvalidPropertyValue,
    ErrObjectRequired,
    ErrNotSupported,
    ErrReadOnly,
    // form files: where a problem is
    FileProblem,     // %1: %2: the file (or a place in it) and the problem
    FileLineProblem, // %1:%2: %3: the file, line:column, the problem
    FilePathProblem, // %1: %2: %3: the file, the path of a value in it, the problem
    TopLevel,        // the document itself, as a place
    SaveRefused,     // %1: the file, %2: why
    // form files: what was found
    FoundObject,
    FoundArray,
    FoundBinary,
    FoundNothing,
    KindFifo,
    KindCharDevice,
    KindBlockDevice,
    KindSocket,
    KindDirectory,
    KindSymlink,
    KindSpecial,
    // form files: what was expected
    ExpectedFound, // %1: what was expected, %2: what was found
    AControlObject,
    AFontObject,
    AnEntryObject,
    UnknownMember, // %1: the members there may be
    Missing,
    ExpectedInteger,  // %1 to %2, %3: found
    ExpectedBool,     // %1: found
    ExpectedNonEmpty, // %1: found
    ExpectedString,   // %1: found
    ExpectedGeometry, // %1: the least, %2: found
    ExpectedNumber,   // %1: found
    ExpectedSingle,   // %1: found
    ExpectedEmpty,    // %1: found
    ExpectedBoolBits, // %1: found
    UnsupportedType,
    ExpectedEntries,  // %1: found
    DuplicateKey,     // %1: the key, %2: the entry before, %3: its key
    UnknownType,      // %1: found, %2: the type names
    ExpectedTypeName, // %1: found, %2: the type names
    // form files: reading
    Mebibytes, // %1
    BinaryNotAllowed,
    DuplicateMember,
    StringTooLong, // %1: bytes, %2: the limit
    TooManyValues, // %1: the limit
    NestedTooDeep, // %1: the limit
    NoFormFile,
    NewerVersion,     // %1: the file's, %2: the newest read
    ExpectedVersion,  // %2: found, %1: the newest read
    ExpectedLook,     // %1: found
    ExpectedControls, // %1: found
    TooManyControls,  // %n: controls, %1: the limit
    TooManyCells,     // %1: the last control, %2: cells, %3: the limit
    DuplicateName,    // %1: the name, %2: the control before, %3: its name
    TextTooLarge,     // %1: bytes, %2: the limit
    CouldNotRead,
    NoMemoryToRead,
    CouldNotReadBecause, // %1: why
    CannotOpen,          // %1: why
    CannotRead,          // %1: why
    NulInPath,
    NotARegularFile, // %1: the kind of file
    FileTooLarge,    // %1: bytes, %2: the limit
    GrewTooLarge,    // %1: the limit
    // form files: saving
    NotUtf8,
    NothingWritten, // %1: why
    NoMemory,
    CannotLookAt,     // %1: the file, %2: why
    CannotFollowLink, // %1: the link, %2: why
    TheFile,
    WhereLinkPoints,          // %1: the file
    NotRegularNothingWritten, // %1: the file, %2: its kind
    ReadOnly,                 // %1: the file, %2: why
    OpenTempFailed,           // %1: the temporary file, %2: why
    StepFailed,               // %1: the step, %2: the temporary file, %3: why
    RenameFailed,             // %1: the temporary file, %2: the file, %3: why
    TempNotRemoved,           // %1: what failed, %2: why the temporary file stays
    Count_
};

// A message's key in the catalogues: its context and English source. `plural` messages carry
// %n, the count that chooses the plural form.
struct MessageInfo {
    const char* context;
    const char* source;
    bool plural;
};

QUORVEL_CORE_EXPORT const MessageInfo& messageInfo(Msg m);

class QUORVEL_CORE_EXPORT Text {
public:
    Text() = default;
    // Message `m` with arguments %1, %2, ... and, for a plural message, the count %n.
    Text(Msg m, std::vector<Text> args = {}, int count = 0)
        : msg_(m), args_(std::move(args)), count_(count) {}
    // Shown as written: a member name, a number, the designer's data.
    static Text literal(std::string s) {
        Text t;
        t.literal_ = std::move(s);
        return t;
    }
    static Text number(long long n) { return literal(std::to_string(n)); }

    Msg msg() const { return msg_; }
    bool isLiteral() const { return msg_ == Msg::None; }
    const std::string& literalText() const { return literal_; }
    const std::vector<Text>& args() const { return args_; }
    int count() const { return count_; }
    bool empty() const { return isLiteral() && literal_.empty(); }

    // The text as the core shows it without a catalogue.
    std::string english() const;

    bool operator==(const Text&) const = default;

private:
    Msg msg_ = Msg::None;
    std::string literal_;
    std::vector<Text> args_;
    int count_ = 0;
};

// `pattern` with %1 .. %9 replaced by `args` in one pass (what an argument holds is not looked
// at again) and, when `count` is given, %n by it. Other % sequences stay as they are.
QUORVEL_CORE_EXPORT std::string
fillIn(std::string_view pattern, const std::vector<std::string>& args, const int* count = nullptr);

// The words for an error: "error 6 (overflow)", with the member whose get, put or call failed
// in front when there is one ("Rows: error 6 (overflow)"); "error N" for a number without words.
QUORVEL_CORE_EXPORT Text errorText(Status st, std::string_view member = {});
// The error's words alone ("overflow"); an empty literal for a number without words.
QUORVEL_CORE_EXPORT Text errorWords(Status st);

// What a picture shows, in words (empty for a picture that needs none).
QUORVEL_CORE_EXPORT Text pictureText(Picture p);

// "3 of 6": an item's place among `count` items, from 1.
QUORVEL_CORE_EXPORT Text itemPosition(int place, int count);

} // namespace quorvel::host
