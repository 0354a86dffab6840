// The file operations an atomic save performs, behind an interface so that tests can make any
// one of them fail.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::formfile {

class FileOps {
public:
    using Handle = std::FILE*;
    virtual ~FileOps() = default;

    // Each returns 0 on success or the errno value of the failure.
    // Creates a new file for writing; fails if the file exists. `mode` holds the permission bits
    // to give it, or -1 for the usual ones (0666 less the umask).
    virtual int open(const std::filesystem::path& path, int mode, Handle& out) = 0;
    virtual int write(Handle h, std::string_view data) = 0; // all of data, or an error
    virtual int flush(Handle h) = 0;                        // the library's buffer to the system
    virtual int fsync(Handle h) = 0;                        // the system's cache to the disk
    virtual int close(Handle h) = 0;                        // the handle is gone even on failure
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& path) = 0;

    // What the save looks at before it writes; by default the real file system.
    // The file itself, a symbolic link not followed (lstat); ENOENT when there is none.
    virtual int status(const std::filesystem::path& path, struct stat& out);
    // The text of a symbolic link.
    virtual int readLink(const std::filesystem::path& path, std::string& out);
    // 0 when this process may write the file, else why not (EACCES, EROFS, ...).
    virtual int writable(const std::filesystem::path& path);
    // The names in a directory.
    virtual int list(const std::filesystem::path& dir, std::vector<std::string>& out);
    // Whether a process of that id runs: a temporary file of one that does not is stale.
    virtual bool running(long pid);
    // Gives the new file the owner and group of the one it replaces, as far as this process may
    // (else the group alone, else neither), then `mode` again (a new owner clears set-id bits).
    virtual void own(Handle h, unsigned uid, unsigned gid, int mode);
};

// The real file system through POSIX and stdio.
class PosixFileOps : public FileOps {
public:
    int open(const std::filesystem::path& path, int mode, Handle& out) override;
    int write(Handle h, std::string_view data) override;
    int flush(Handle h) override;
    int fsync(Handle h) override;
    int close(Handle h) override;
    // Also syncs the directory afterwards, so that the new name survives a crash (best effort:
    // the file has been replaced by then, whatever the directory sync reports).
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int remove(const std::filesystem::path& path) override;
};

PosixFileOps& defaultFileOps();

} // namespace quorvel::formfile
