#include "platform/FileIO.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

namespace quarvel {

namespace {
std::string fsPath(const wxString& path) {
    return std::string(path.fn_str());
}

// The longest name a folder entry may have.
std::size_t nameLimit(const std::string& dir) {
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

bool syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Cuts a file name to at most limit bytes without splitting a UTF-8 sequence.
std::string cutName(const std::string& name, std::size_t limit) {
    if (name.size() <= limit) return name;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

// The mode a new file gets: read and write for everyone, less the user's umask. The
// kernel tells the mask without changing it; setting and restoring it is the fallback,
// which other threads could notice.
mode_t newFileMode() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return 0666 & ~static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
} // namespace

int openRegularFile(const wxString& path, std::uint64_t& size) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    const int fd = ::open(fsPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

bool readWholeFile(const wxString& path, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    std::uint64_t size = 0;
    const int fd = openRegularFile(path, size);
    if (fd < 0) return false;
    std::vector<std::uint8_t> bytes;
    bool ok = size <= maxBytes;
    if (ok) bytes.reserve(static_cast<std::size_t>(size));
    std::uint8_t buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        // The file may have grown since it was opened.
        ok = bytes.size() + static_cast<std::size_t>(got) <= maxBytes;
        if (ok) bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    if (ok) out.swap(bytes);
    return ok;
}

int createRegularFile(const wxString& path) {
    // O_NONBLOCK: opening a FIFO that has no reader fails at once instead of waiting for
    // one. No O_TRUNC: the file is emptied only once it is known to be a regular file.
    const int fd = ::open(fsPath(path).c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool isSpecialFile(const wxString& path) {
    struct stat info;
    // A link that leads nowhere is no special file: it is replaced like any missing target.
    return ::stat(fsPath(path).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

bool isReadOnlyFile(const wxString& target) {
    const std::string path = fsPath(target);
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

wxString temporaryPathFor(const wxString& target) {
    // A FIFO or a device must not become a regular file, nor a folder be replaced.
    if (isReadOnlyFile(target) || isSpecialFile(target)) return wxString();
    wxFileName name(target);
    wxString dir = name.GetPath();
    if (dir.empty()) dir = ".";
    const std::string folder = fsPath(dir);
    const std::string prefix = ".", suffix = ".tmpXXXXXX";
    // A name near the limit leaves no room for the additions: shorten the copy of it.
    const std::size_t limit = nameLimit(folder);
    const std::string base =
        cutName(fsPath(name.GetFullName()), limit > prefix.size() + suffix.size() ? limit - prefix.size() - suffix.size() : 0);
    std::string pattern = folder + "/" + prefix + base + suffix;
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) return wxString();
    ::close(fd);
    return wxString(buffer.data(), *wxConvFileName);
}

bool commitTemporaryFile(const wxString& temporary, const wxString& target) {
    const std::string targetPath = fsPath(target);
    // Checked again: the target may have changed while the temporary file was written.
    if (isReadOnlyFile(target) || isSpecialFile(target)) {
        discardTemporaryFile(temporary);
        return false;
    }
    // Keep the permissions of a regular file we replace. A link is replaced by a file of
    // its own, so what it pointed to (a device, another user's file) lends nothing.
    struct stat info;
    mode_t mode = newFileMode();
    if (::lstat(targetPath.c_str(), &info) == 0 && S_ISREG(info.st_mode)) mode = info.st_mode & 07777;
    ::chmod(fsPath(temporary).c_str(), mode);
    // The bytes reach the disk before the name does: some file systems report a full
    // disk only here, and the old file must then stay.
    if (!syncFile(fsPath(temporary))) {
        discardTemporaryFile(temporary);
        return false;
    }
    if (std::rename(fsPath(temporary).c_str(), targetPath.c_str()) != 0) {
        discardTemporaryFile(temporary);
        return false;
    }
    return true;
}

void discardTemporaryFile(const wxString& temporary) {
    if (!temporary.empty()) std::remove(fsPath(temporary).c_str());
}

bool writeFileAtomically(const wxString& path, const void* data, std::size_t size) {
    const wxString temporary = temporaryPathFor(path);
    if (temporary.empty()) return false;
    std::FILE* file = std::fopen(fsPath(temporary).c_str(), "wb");
    if (!file) {
        discardTemporaryFile(temporary);
        return false;
    }
    bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    ok = (std::fflush(file) == 0) && ok;
    ok = (::fsync(fileno(file)) == 0) && ok;
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        discardTemporaryFile(temporary);
        return false;
    }
    return commitTemporaryFile(temporary, path);
}

} // namespace quarvel
