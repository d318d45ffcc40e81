#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace quarvel {

// Reads a whole file; fails when it cannot be opened or is larger than maxBytes.
bool readWholeFile(const wxString& path, std::vector<std::uint8_t>& out, std::size_t maxBytes = 256u << 20);

// Writes bytes to a temporary file in the target's folder and renames it over the target
// only when every byte was written and flushed. On failure the old file stays as it was
// and no temporary file is left behind.
bool writeFileAtomically(const wxString& path, const void* data, std::size_t size);
inline bool writeFileAtomically(const wxString& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

// A temporary path beside target for writers that produce the file themselves (cairo,
// image handlers): write there, then commitTemporaryFile() or discardTemporaryFile().
wxString temporaryPathFor(const wxString& target);
bool commitTemporaryFile(const wxString& temporary, const wxString& target);
void discardTemporaryFile(const wxString& temporary);

} // namespace quarvel
