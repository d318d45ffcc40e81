#include "platform/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>

namespace quarvel {

namespace {
std::string fsPath(const wxString& path) {
    return std::string(path.fn_str());
}
} // namespace

bool readWholeFile(const wxString& path, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    std::FILE* file = std::fopen(fsPath(path).c_str(), "rb");
    if (!file) return false;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    bool ok = true;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0) {
            ok = !std::ferror(file);
            break;
        }
        if (bytes.size() + got > maxBytes) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    std::fclose(file);
    if (ok) out.swap(bytes);
    return ok;
}

wxString temporaryPathFor(const wxString& target) {
    wxFileName name(target);
    wxString dir = name.GetPath();
    if (dir.empty()) dir = ".";
    std::string pattern = fsPath(dir + wxFILE_SEP_PATH + "." + name.GetFullName() + ".tmpXXXXXX");
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) return wxString();
    ::close(fd);
    return wxString(buffer.data(), *wxConvFileName);
}

bool commitTemporaryFile(const wxString& temporary, const wxString& target) {
    // Keep the permissions of a file we replace; new files get the usual 0644 less umask.
    struct stat info;
    mode_t mode = 0666;
    if (::stat(fsPath(target).c_str(), &info) == 0) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::chmod(fsPath(temporary).c_str(), mode);
    if (std::rename(fsPath(temporary).c_str(), fsPath(target).c_str()) != 0) {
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
