/*
 * Builds the analyzer's long output strings, each in one pass: note names, hex dumps of bytes and
 * the proprietary-data report. hexRun clamps its window to the byte string. propDataReport runs
 * hexRun over the UTF-8 bytes of the data. writeExport hands a finished string to the atomic file
 * writer.
 */
#include "analyzer/format/AnalyzerRuns.h"

#include <cstdint>
#include <cstdio>

#include "music/MIDINote.h"
#include "music/PitchHelpers.h"
#include "platform/FileIO.h"

namespace quarvel::analyzer {

std::string notesRun(const MIDINote* notes, int count) {
    std::string run;
    // A null array or a count of zero or less gives an empty run.
    if (!notes || count <= 0) return run;
    // About five bytes are reserved per note; the string still grows if names or octaves run
    // longer.
    run.reserve(static_cast<std::size_t>(count) * 5);
    char octave[8];
    for (int i = 0; i < count; ++i) {
        const char pitch = static_cast<char>(notes[i].pitch);
        run += getNoteName(pitch);
        // The octave number and its trailing blank are appended using the length snprintf reports.
        const int length = std::snprintf(octave, sizeof octave, "%i ", getNoteOctave(pitch));
        run.append(octave, static_cast<std::size_t>(length));
    }
    return run;
}

std::string hexRun(const std::string& bytes, std::size_t first, std::size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string run;
    if (first >= bytes.size()) return run;
    // A start past the end gives an empty run, and count is cut to what is left: 10 bytes with
    // first 8 and count 5 dump only bytes 8 and 9.
    if (count > bytes.size() - first) count = bytes.size() - first;
    // Each byte takes three characters (high nibble, low nibble, blank): 0x3c becomes "3c ".
    run.resize(count * 3);
    char* out = &run[0];
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[first + i]);
        *out++ = kDigits[byte >> 4];
        *out++ = kDigits[byte & 0x0F];
        *out++ = ' ';
    }
    return run;
}

std::string propDataReport(const wxString& path, const wxString& data) {
    const std::string file = utf8Bytes(path);
    // Empty data gives this single line, with no line break.
    if (data.empty()) return "No proprietary data found in " + file;
    const std::string bytes = utf8Bytes(data);
    std::string report;
    // Hex takes three bytes per data byte and the raw text one more, hence four per byte plus room
    // for the fixed headings.
    report.reserve(file.size() + bytes.size() * 4 + 96);
    report += "Proprietary data found in ";
    report += file;
    // The report uses CR LF line breaks throughout.
    report += ":\r\n\r\n";
    report += "1. Hex notation:\r\n";
    report += hexRun(bytes);
    report += "\r\n\r\n";
    report += "2. Alphanumeric notation:\r\n";
    report += bytes;
    return report;
}

bool writeExport(const wxString& path, const std::string& bytes) {
    // The result is the atomic writer's success flag.
    return writeFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace quarvel::analyzer
