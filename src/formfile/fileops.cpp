#include "formfile/fileops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::formfile {

namespace {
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

PosixFileOps& defaultFileOps() {
    static PosixFileOps ops;
    return ops;
}

} // namespace quorvel::formfile
