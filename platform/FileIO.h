#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace quarvel {

// Opens path for reading when it is a regular file (also through a link), without ever
// waiting on a FIFO or a device: those, folders and missing files give -1. size gets the
// file's length. The caller closes the descriptor.
int openRegularFile(const wxString& path, std::uint64_t& size);

// Reads a whole regular file; fails when it cannot be opened, is not a regular file or is
// larger than maxBytes (checked before anything is read).
bool readWholeFile(const wxString& path, std::vector<std::uint8_t>& out, std::size_t maxBytes = 256u << 20);

// Creates path for writing, or empties it when it is a regular file (also through a link),
// without ever waiting on a FIFO or a device: those, folders and files that cannot be
// created give -1, and nothing is emptied. The descriptor blocks as usual afterwards;
// the caller closes it.
int createRegularFile(const wxString& path);

// True when path names something that exists and is not a regular file, also through a
// link: a folder, a FIFO, a device or a socket. Such a target is never written over.
// Nothing is opened.
bool isSpecialFile(const wxString& path);

// Writes bytes to a temporary file in the target's folder and renames it over the target
// only when every byte was written and flushed. On failure the old file stays as it was
// and no temporary file is left behind. A read-only target is never replaced, nor a
// special file (isSpecialFile).
bool writeFileAtomically(const wxString& path, const void* data, std::size_t size);
inline bool writeFileAtomically(const wxString& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

// A temporary path beside target for writers that produce the file themselves (cairo,
// image handlers): write there, then commitTemporaryFile() or discardTemporaryFile().
// Empty when no temporary file can be made there or target is a read-only or special file.
wxString temporaryPathFor(const wxString& target);
// Renames temporary over target. A regular file that is replaced keeps its permissions;
// anything else (a new file, or a link that is replaced) gets the user's usual mode for
// new files. A read-only or special target is kept and the temporary file removed: false.
bool commitTemporaryFile(const wxString& temporary, const wxString& target);
void discardTemporaryFile(const wxString& temporary);

// True when target is an existing file that must not be replaced: one without any write
// permission, or one this user may not write.
bool isReadOnlyFile(const wxString& target);

} // namespace quarvel
