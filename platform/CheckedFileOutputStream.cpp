/*
 * Gathers the bytes a toolkit stream writes in a buffer and hands them to a raw file descriptor
 * once 64 KiB collect, then again at finish(). A failed open, write, sync or close sets failed_
 * and the stream's write error. After that IsOk() is false and OnSysWrite accepts nothing more.
 */
#include "platform/CheckedFileOutputStream.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quarvel {

namespace {
constexpr std::size_t kBufferBytes = 64 * 1024;
} // namespace

CheckedFileOutputStream::CheckedFileOutputStream(const wxString& path) {
    fd_ = ::open(std::string(path.fn_str()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ < 0) fail();
    buffer_.reserve(kBufferBytes);
}

CheckedFileOutputStream::~CheckedFileOutputStream() {
    if (fd_ >= 0) ::close(fd_);
}

void CheckedFileOutputStream::fail() {
    failed_ = true;
    m_lasterror = wxSTREAM_WRITE_ERROR;
}

bool CheckedFileOutputStream::flush() {
    std::size_t done = 0;
    while (!failed_ && done < buffer_.size()) {
        const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        // A write cut short by a signal is retried, and a partial write goes on from where it
        // stopped.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) fail();
        else done += static_cast<std::size_t>(wrote);
    }
    // Cleared on failure too: the stream stays failed, so there is nothing to retry.
    buffer_.clear();
    return !failed_;
}

size_t CheckedFileOutputStream::OnSysWrite(const void* data, size_t size) {
    if (!IsOk()) return 0;
    const char* bytes = static_cast<const char*>(data);
    buffer_.insert(buffer_.end(), bytes, bytes + size);
    // A failed flush reports zero bytes taken; position_ counts only bytes accepted into the
    // buffer, not bytes on disk.
    if (buffer_.size() >= kBufferBytes && !flush()) return 0;
    position_ += static_cast<wxFileOffset>(size);
    return size;
}

bool CheckedFileOutputStream::finish() {
    if (fd_ < 0) return false;
    bool ok = flush();
    // fsync and close run even after an earlier step failed, so the descriptor is always closed
    // and ok stays true only when every step succeeded.
    ok = ::fsync(fd_) == 0 && ok;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    if (!ok) fail();
    return ok;
}

} // namespace quarvel
