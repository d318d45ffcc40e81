#pragma once
#include <cstdint>
#include <vector>

#include <wx/stream.h>

namespace quarvel {

// A toolkit output stream that collects its bytes in a vector with amortised growth, for
// writing a whole file in memory before it is committed to disk. (The toolkit's memory
// stream grows its buffer a little at a time, which costs quadratic time under the
// sanitizers and for large files.)
class ByteVectorOutputStream : public wxOutputStream {
public:
    ByteVectorOutputStream() = default;

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }
    wxFileOffset GetLength() const override { return static_cast<wxFileOffset>(bytes_.size()); }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        bytes_.insert(bytes_.end(), first, first + size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(bytes_.size()); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quarvel
