// Form files: a form's size and caption and each control's property bag, kept on disk as one
// JSON document. Nothing here throws; every failure comes back as a FormError.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/bag.h"
#include "host/text.h"

namespace quorvel::formfile {

class FileOps;

inline constexpr std::string_view kFormatId = "quorvel-form";
// The newest version read and written. Version 2 adds the form's look; a form in the classic
// look is still written as version 1, which older readers take.
inline constexpr int kFormatVersion = 2;

// Limits that keep a hostile or damaged file from exhausting memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxStringBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxJsonValues = std::size_t{1} << 20;
inline constexpr std::size_t kMaxDepth = 32;
// What the controls of a form may cost once they are made: at most kMaxControls controls, and
// at most kMaxGridCells cells in all, counting each control's grid as its stored Rows x Cols
// (each at least 1; at most 32,767 items, the most a layout loads).
inline constexpr std::size_t kMaxControls = 1000;
inline constexpr std::size_t kMaxGridCells = 200000;
// The cells a control of these settings lays out, as counted against kMaxGridCells.
std::size_t gridCells(const host::memory::Bag& bag);
// The same for a grid of `rows` x `cols` (each counted as at least 1).
std::size_t gridCells(long rows, long cols);

struct FormControl {
    std::string name;
    float left = 0, top = 0, width = 2100, height = 645; // twips
    host::memory::Bag bag;
};

// How a container draws the form's controls: in the control's own classic look, or in the
// look of the platform's widgets.
enum class Look { Classic, Native };

struct Form {
    float width = 6000, height = 4000; // twips
    std::string caption;
    Look look = Look::Classic;
    std::vector<FormControl> controls;
};

// What went wrong: the file, the place (line:column, or the path of the JSON value such as
// controls[2].bag[5].value) and what was expected there. `message` is the English text, which
// the automation language and the command line print; `text` is the same for a person, to be
// shown in their language.
struct FormError {
    FormError(host::Text t) : text(std::move(t)), message(text.english()) {}
    host::Text text;
    std::string message;
};

// A value or the error that prevented it.
template <class T> class [[nodiscard]] Expected {
public:
    Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Expected(FormError error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const FormError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, FormError> v_;
};

template <> class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(FormError error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const FormError& error() const { return *error_; }

private:
    std::optional<FormError> error_;
};

// Reads a form file. `sourceName` is the name errors give the text.
Expected<Form> load(const std::filesystem::path& file);
Expected<Form> parse(std::string_view text, std::string_view sourceName);

// Writes the form as a document that `parse` reads back to an equal form. Text that is not valid
// UTF-8 is written with U+FFFD in place of the bad bytes (save refuses such a form instead).
std::string serialize(const Form& form);

// Replaces the file atomically: either the whole new form is on disk or the previous file is left
// byte for byte. A form that would not load back (a duplicate control name, text that is not
// UTF-8, ...) is refused before anything is written. `ops` defaults to the real file system.
Expected<void> save(const std::filesystem::path& file, const Form& form, FileOps* ops = nullptr);

} // namespace quorvel::formfile
