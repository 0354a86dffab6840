// Shared by the reader and the writer: paths into the document, number encodings, descriptions
// of what was found. Private to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "formfile/formfile.h"
#include "host/text.h"

namespace quorvel::formfile::detail {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Where a problem is and what it is. `place` is "line:column" for a syntax error, the path of a
// value otherwise, and empty for a problem with the whole file.
struct Problem {
    std::string place;
    host::Text what;
};
using Check = std::optional<Problem>;

FormError formError(std::string_view source, const Problem& p);

// Paths: "controls[2].bag[5].value"; the empty path is the document itself.
std::string member(std::string_view path, std::string_view key);
std::string element(std::string_view path, std::size_t index);

// The place that stands for the document itself.
inline constexpr std::string_view kTopLevel = "top level";
// A place as a person reads it.
host::Text placeText(const std::string& place);
// "place: what", or "what" for a problem with the whole file.
host::Text problemText(const Problem& p);

// A short account of a JSON value for an error message: 40000, "abc", an object, ...
host::Text describe(const json& j);
std::string jsonQuoted(std::string_view text); // as a JSON string, shortened when long

// The members of `j` named in `names`, or a problem: `j` is no object, has a member not in
// `names` (reported first, it is usually a misspelling) or lacks one.
Check expectMembers(const json& j, std::string_view path, host::Msg expected,
                    std::initializer_list<std::string_view> names);

Check readInteger(const json& j, std::string_view path, int64_t lo, int64_t hi, int64_t& out);
Check readBool(const json& j, std::string_view path, bool& out);
Check readString(const json& j, std::string_view path, bool nonEmpty, std::string& out);
// A finite number that fits a Single, at least `min`.
Check readGeometry(const json& j, std::string_view path, float min, float& out);
// A number, or one of "NaN", "Infinity", "-Infinity".
Check readDouble(const json& j, std::string_view path, double& out);
Check readSingle(const json& j, std::string_view path, float& out);

// Numbers as JSON that read back bit for bit (non-finite values as the strings above). A Single
// is written with its shortest digits when those read back to the same Single.
ojson doubleToJson(double v);
ojson singleToJson(float v);

bool validUtf8(std::string_view s);

// A path as an error names it: a NUL shows as \0. A path that holds one names no file (the
// system would read it only up to the NUL), so it is refused before anything is opened.
std::string shownPath(const std::filesystem::path& file);
bool holdsNul(const std::filesystem::path& file);
inline constexpr host::Msg kNulInPath = host::Msg::NulInPath;

// What a file that is not a regular one is ("a FIFO", "a character device", ...).
host::Text fileKind(unsigned mode);

// The text with ASCII letters in lower case: keys and names match without regard to case.
std::string lowered(std::string_view s);

} // namespace quorvel::formfile::detail
