/*
 * Carries out the steps of an atomic save through POSIX and stdio and reports failures as errno
 * values. A file from PosixFileOps::open has to be written, flushed, synced and closed through its
 * Handle, in that order, if rename is to put complete data in place of the old file. The FileOps
 * methods defined here are the queries and the ownership step, which a subclass may override.
 */
#include "formfile/fileops.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::formfile {

namespace {
// Callers read 0 as success, so a failure that left errno unset is reported as EIO.
int lastError() {
    return errno != 0 ? errno : EIO;
}
} // namespace

int PosixFileOps::open(const std::filesystem::path& path, int mode, Handle& out) {
    out = nullptr;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    mode < 0 ? 0666 : static_cast<mode_t>(mode));
    if (fd < 0) return lastError();
    // The umask narrowed the bits at creation; a replacement keeps those of the file it replaces.
    if (mode >= 0) (void)::fchmod(fd, static_cast<mode_t>(mode));
    out = ::fdopen(fd, "w");
    if (out == nullptr) {
        // Saved first, since close and unlink may overwrite errno. The file just created is
        // removed so that a failed open leaves nothing behind.
        int err = lastError();
        ::close(fd);
        ::unlink(path.c_str());
        return err;
    }
    return 0;
}

int PosixFileOps::write(Handle h, std::string_view data) {
    errno = 0;
    if (std::fwrite(data.data(), 1, data.size(), h) != data.size()) return lastError();
    return 0;
}

int PosixFileOps::flush(Handle h) {
    errno = 0;
    return std::fflush(h) == 0 ? 0 : lastError();
}

int PosixFileOps::fsync(Handle h) {
    // Covers only what flush has already handed to the system, not data still in the stdio buffer.
    return ::fsync(::fileno(h)) == 0 ? 0 : lastError();
}

int PosixFileOps::close(Handle h) {
    errno = 0;
    return std::fclose(h) == 0 ? 0 : lastError();
}

int PosixFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return lastError();
    std::filesystem::path dir = to.parent_path();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
    return 0;
}

int PosixFileOps::remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : lastError();
}

int FileOps::status(const std::filesystem::path& path, struct stat& out) {
    return ::lstat(path.c_str(), &out) == 0 ? 0 : lastError();
}

int FileOps::readLink(const std::filesystem::path& path, std::string& out) {
    std::string buf(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0) return lastError();
        // readlink cuts long text without an error, so a full buffer may be incomplete and is
        // doubled; a link of exactly 256 bytes takes a second pass.
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            out = std::move(buf);
            return 0;
        }
        if (buf.size() >= 65536) return ENAMETOOLONG;
        buf.resize(buf.size() * 2);
    }
}

int FileOps::writable(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : lastError();
}

int FileOps::list(const std::filesystem::path& dir, std::vector<std::string>& out) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return lastError();
    while (const dirent* e = ::readdir(d))
        out.emplace_back(e->d_name);
    ::closedir(d);
    return 0;
}

bool FileOps::running(long pid) {
    // kill treats zero and negative ids as process groups, and an id too large for pid_t would be
    // cut to some other number.
    if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
    // Signal 0 only probes; EPERM means the process exists but may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void FileOps::own(Handle h, unsigned uid, unsigned gid, int mode) {
    const int fd = ::fileno(h);
    if (::fchown(fd, uid, gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), gid);
    if (mode >= 0) (void)::fchmod(fd, static_cast<mode_t>(mode));
}

PosixFileOps& defaultFileOps() {
    static PosixFileOps ops;
    return ops;
}

} // namespace quorvel::formfile
