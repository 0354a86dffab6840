// Writing form files: the document, and the atomic replacement of the file on disk.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <vector>

#include "formfile/bagjson.h"
#include "formfile/codec.h"
#include "formfile/fileops.h"

namespace quorvel::formfile {

using namespace detail;

namespace {

ojson toJson(const Form& form) {
    ojson doc = ojson::object();
    doc["format"] = kFormatId;
    // The classic look needs nothing of version 2: such a form stays readable by version 1
    // readers.
    const bool classic = form.look == Look::Classic;
    doc["version"] = classic ? 1 : kFormatVersion;
    ojson f = ojson::object();
    f["width"] = singleToJson(form.width);
    f["height"] = singleToJson(form.height);
    f["caption"] = form.caption;
    if (!classic) f["look"] = "native";
    doc["form"] = std::move(f);
    ojson controls = ojson::array();
    for (const auto& c : form.controls) {
        ojson o = ojson::object();
        o["name"] = c.name;
        o["left"] = singleToJson(c.left);
        o["top"] = singleToJson(c.top);
        o["width"] = singleToJson(c.width);
        o["height"] = singleToJson(c.height);
        o["bag"] = bagToJson(c.bag);
        controls.push_back(std::move(o));
    }
    doc["controls"] = std::move(controls);
    return doc;
}

// The first text in the form that is not valid UTF-8: the file could not carry it unchanged.
Check badText(const Form& form) {
    auto check = [](const std::string& s, std::string path) -> Check {
        if (validUtf8(s)) return std::nullopt;
        return Problem{std::move(path), "text is not valid UTF-8"};
    };
    if (auto p = check(form.caption, "form.caption")) return p;
    for (std::size_t n = 0; n < form.controls.size(); ++n) {
        const auto& c = form.controls[n];
        const std::string at = element("controls", n);
        if (auto p = check(c.name, member(at, "name"))) return p;
        const auto& entries = c.bag.entries();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::string e = element(member(at, "bag"), k);
            const auto& [key, v] = entries[k];
            if (auto p = check(key, member(e, "key"))) return p;
            if (v.type() == host::VarType::String)
                if (auto p = check(v.rawString(), member(e, "value"))) return p;
            if (v.type() == host::VarType::Font)
                if (auto p = check(v.rawFont().name, member(member(e, "value"), "name"))) return p;
        }
    }
    return std::nullopt;
}

std::string message(int err) {
    return std::generic_category().message(err);
}

// Links followed before a save gives up (as the system's own limit).
constexpr int kMaxLinks = 40;

std::string tempPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

std::filesystem::path tempPath(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           (tempPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// The process id in a temporary file's name, or -1 when the name is no temporary of `prefix`.
long tempOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return -1;
    name.remove_prefix(prefix.size());
    const auto dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || dash + 1 == name.size())
        return -1;
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return -1;
    return std::stol(std::string(name.substr(0, dash)));
}

// A save that was killed leaves its temporary file behind. The next save of the same file
// removes those of processes that no longer run, where this process made them.
void removeStaleTemporaries(FileOps& fs, const std::filesystem::path& target) {
    const std::filesystem::path dir = target.parent_path();
    const std::string prefix = tempPrefix(target);
    std::vector<std::string> names;
    if (fs.list(dir, names) != 0) return;
    for (const std::string& name : names) {
        const long pid = tempOwner(name, prefix);
        if (pid < 0 || fs.running(pid)) continue;
        struct stat st {};
        const std::filesystem::path stale = dir / name;
        if (fs.status(stale, st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            (void)fs.remove(stale);
    }
}

} // namespace

std::string serialize(const Form& form) {
    return toJson(form).dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}

Expected<void> save(const std::filesystem::path& file, const Form& form, FileOps* ops) {
    FileOps& fs = ops != nullptr ? *ops : defaultFileOps();
    const std::string name = shownPath(file);
    const std::string refused = name + ": cannot save: ";
    if (holdsNul(file))
        return FormError{refused + std::string(kNulInPath) + "; nothing was written"};

    std::string text;
    try {
        if (auto p = badText(form)) return FormError{refused + p->place + ": " + p->what};
        text = serialize(form);
        // What is written must load again: the reader's rules (unique names, ranges, limits)
        // are checked on the very text.
        if (auto back = parse(text, name); !back.ok()) {
            std::string why = back.error().message.substr(name.size());
            why.erase(0, why.find_first_not_of(": "));
            return FormError{refused + why};
        }
    } catch (const std::bad_alloc&) {
        return FormError{refused + "not enough memory"};
    }

    // A link is followed to the file it names, which is replaced (or, for a link that names
    // no file yet, created), so that the link stays.
    std::filesystem::path target = file;
    struct stat st {};
    bool exists = false;
    int err = 0;
    for (int hops = 0;; ++hops) {
        err = fs.status(target, st);
        if (err == ENOENT) break;
        if (err != 0)
            return FormError{refused + "cannot look at '" + target.string() + "': " + message(err) +
                             "; the file is unchanged"};
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        std::string to;
        if (hops == kMaxLinks) err = ELOOP;
        if (err == 0) err = fs.readLink(target, to);
        if (err != 0)
            return FormError{refused + "cannot follow the link '" + target.string() +
                             "': " + message(err) + "; the file is unchanged"};
        const std::filesystem::path next(to);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    const std::string where = target == file ? std::string("the file")
                                             : "'" + target.string() + "' (where the link points)";
    if (exists && !S_ISREG(st.st_mode))
        return FormError{refused + where + " is " + fileKind(st.st_mode) +
                         ", not a regular file; nothing was written"};
    // As editors do: a file this process may not write, or one without any write permission
    // (which binds the superuser too), is not replaced, even where the directory would let it.
    if (exists) {
        int w = fs.writable(target);
        if (w == 0 && (st.st_mode & 0222) == 0) w = EACCES;
        if (w != 0)
            return FormError{refused + where + " is read-only (" + message(w) +
                             "); the file is unchanged"};
    }
    removeStaleTemporaries(fs, target);
    const int mode = exists ? static_cast<int>(st.st_mode & 07777) : -1;

    std::filesystem::path tmp;
    FileOps::Handle h = nullptr;
    for (int attempt = 0; attempt < 16; ++attempt) { // another writer may hold a name
        tmp = tempPath(target);
        err = fs.open(tmp, mode, h);
        if (err != EEXIST) break;
    }
    if (err != 0)
        return FormError{refused + "open failed (temporary file '" + tmp.string() +
                         "'): " + message(err) + "; the file is unchanged"};
    if (exists) fs.own(h, st.st_uid, st.st_gid, mode);

    auto abandon = [&](std::string_view step, int stepErr, bool stillOpen) {
        std::string m = refused + std::string(step) + " failed (";
        m += step == "rename" ? "'" + tmp.string() + "' over '" + target.string() + "'"
                              : "temporary file '" + tmp.string() + "'";
        m += "): " + message(stepErr) + "; the file is unchanged";
        if (stillOpen) (void)fs.close(h);
        if (int r = fs.remove(tmp); r != 0)
            m += "; the temporary file could not be removed: " + message(r);
        return FormError{std::move(m)};
    };
    if ((err = fs.write(h, text)) != 0) return abandon("write", err, true);
    if ((err = fs.flush(h)) != 0) return abandon("flush", err, true);
    if ((err = fs.fsync(h)) != 0) return abandon("fsync", err, true);
    if ((err = fs.close(h)) != 0) return abandon("close", err, false);
    if ((err = fs.rename(tmp, target)) != 0) return abandon("rename", err, false);
    return {};
}

} // namespace quorvel::formfile
