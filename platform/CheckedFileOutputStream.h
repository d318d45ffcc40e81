#pragma once
#include <vector>

#include <wx/stream.h>
#include <wx/string.h>

namespace quarvel {

// A buffered file output stream that remembers the first failed write. Writers that save
// through a toolkit stream (image handlers) flush their last bytes when the stream goes
// away, where a full disk would go unnoticed; finish() flushes, syncs and closes the file
// and says whether every byte reached it.
class CheckedFileOutputStream : public wxOutputStream {
public:
    // Creates the file or empties it.
    explicit CheckedFileOutputStream(const wxString& path);
    ~CheckedFileOutputStream() override;
    CheckedFileOutputStream(const CheckedFileOutputStream&) = delete;
    CheckedFileOutputStream& operator=(const CheckedFileOutputStream&) = delete;

    bool IsOk() const override { return fd_ >= 0 && !failed_; }
    // True when the file was opened and every write, the flush, the sync and the close
    // succeeded. The stream is closed afterwards.
    bool finish();

protected:
    size_t OnSysWrite(const void* data, size_t size) override;
    wxFileOffset OnSysTell() const override { return position_; }

private:
    bool flush();
    void fail();

    int fd_ = -1;
    bool failed_ = false;
    wxFileOffset position_ = 0;
    std::vector<char> buffer_;
};

} // namespace quarvel
