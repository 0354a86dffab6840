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
using host::Msg;
using host::Text;

namespace {

Text lit(std::string s) {
    return Text::literal(std::move(s));
}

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
        return Problem{std::move(path), Msg::NotUtf8};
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

// The system's words for an error, as it gives them.
Text message(int err) {
    return lit(std::generic_category().message(err));
}

// The problem of a form file (as `parse` names it) without the file's name.
Text withoutFile(const Text& located) {
    const auto& a = located.args();
    if (located.msg() == Msg::FileProblem && a.size() == 2) return a[1];
    if (a.size() == 3) return {Msg::FileProblem, {a[1], a[2]}};
    return located;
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
    auto refused = [&name](Text why) {
        return FormError{Text(Msg::SaveRefused, {lit(name), std::move(why)})};
    };
    auto refusedWith = [&refused](Msg m, std::vector<Text> args) {
        return refused({m, std::move(args)});
    };
    if (holdsNul(file)) return refused({Msg::NothingWritten, {Text(kNulInPath)}});

    std::string text;
    try {
        if (auto p = badText(form)) return refused({Msg::FileProblem, {lit(p->place), p->what}});
        text = serialize(form);
        // What is written must load again: the reader's rules (unique names, ranges, limits)
        // are checked on the very text.
        if (auto back = parse(text, name); !back.ok())
            return refused(withoutFile(back.error().text));
    } catch (const std::bad_alloc&) {
        return refused(Msg::NoMemory);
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
        if (err != 0) return refusedWith(Msg::CannotLookAt, {lit(target.string()), message(err)});
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        std::string to;
        if (hops == kMaxLinks) err = ELOOP;
        if (err == 0) err = fs.readLink(target, to);
        if (err != 0)
            return refusedWith(Msg::CannotFollowLink, {lit(target.string()), message(err)});
        const std::filesystem::path next(to);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    const Text where =
        target == file ? Text(Msg::TheFile) : Text(Msg::WhereLinkPoints, {lit(target.string())});
    if (exists && !S_ISREG(st.st_mode))
        return refusedWith(Msg::NotRegularNothingWritten, {where, fileKind(st.st_mode)});
    // As editors do: a file this process may not write, or one without any write permission
    // (which binds the superuser too), is not replaced, even where the directory would let it.
    if (exists) {
        int w = fs.writable(target);
        if (w == 0 && (st.st_mode & 0222) == 0) w = EACCES;
        if (w != 0) return refusedWith(Msg::ReadOnly, {where, message(w)});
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
    if (err != 0) return refusedWith(Msg::OpenTempFailed, {lit(tmp.string()), message(err)});
    if (exists) fs.own(h, st.st_uid, st.st_gid, mode);

    auto abandon = [&](std::string_view step, int stepErr, bool stillOpen) {
        Text m = step == "rename"
                     ? Text(Msg::RenameFailed,
                            {lit(tmp.string()), lit(target.string()), message(stepErr)})
                     : Text(Msg::StepFailed,
                            {lit(std::string(step)), lit(tmp.string()), message(stepErr)});
        if (stillOpen) (void)fs.close(h);
        if (int r = fs.remove(tmp); r != 0)
            m = Text(Msg::TempNotRemoved, {std::move(m), message(r)});
        return refused(std::move(m));
    };
    if ((err = fs.write(h, text)) != 0) return abandon("write", err, true);
    if ((err = fs.flush(h)) != 0) return abandon("flush", err, true);
    if ((err = fs.fsync(h)) != 0) return abandon("fsync", err, true);
    if ((err = fs.close(h)) != 0) return abandon("close", err, false);
    if ((err = fs.rename(tmp, target)) != 0) return abandon("rename", err, false);
    return {};
}

} // namespace quorvel::formfile
