#pragma once
// The long texts of the MIDI Analyzer: a track's notes by name, proprietary data in
// hexadecimal, and the text exports. Each is built in one pass into one string, so the
// largest file the reader accepts is formatted in a few milliseconds.
#include <cstddef>
#include <string>

#include <wx/string.h>

#include "platform/Utf8Text.h"

struct MIDINote;

namespace quarvel::analyzer {

// Name and octave of every note followed by a blank: "C4 E4 G4 ". No line breaks.
std::string notesRun(const MIDINote* notes, int count);

// The UTF-8 encoding of a text, as every writer of the program encodes it.
using quarvel::utf8Bytes;

// Two lowercase hexadecimal digits and a blank for each of count bytes from first.
std::string hexRun(const std::string& bytes, std::size_t first, std::size_t count);
inline std::string hexRun(const std::string& bytes) { return hexRun(bytes, 0, bytes.size()); }

// The proprietary-data export of the MIDI file at path: a header line, the data's UTF-8
// bytes in hexadecimal, then the data as text; or a single line saying there is none.
std::string propDataReport(const wxString& path, const wxString& data);

// Writes an export through a temporary file beside path; false leaves an older file as
// it was.
bool writeExport(const wxString& path, const std::string& bytes);

} // namespace quarvel::analyzer
