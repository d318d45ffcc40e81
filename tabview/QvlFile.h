#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

class TablatureDocument;

namespace quarvel {

// The tablature file (.qvl): magic "QVL", an int32, version, then the tab's texts, columns,
// maps, scores and context in the toolkit's data-stream layout (little-endian int32,
// big-endian 80-bit extended floats, u32-length UTF-8 strings).
//
// Transposition: the context's field holds the transposition the tab applies to its next
// conversion. The columns contain the transposition of the conversion that placed them,
// which is the same value unless it was changed afterwards (the Deep Search panel changes
// it without converting). The int32 before the version, which every reader skips and
// which was always written as 0, holds the difference, the transposition still to apply:
// the columns contain the stored value minus it. So a file written with nothing pending
// is byte for byte what it always was, and every older file reads as it always did.
class QvlFile {
public:
    static constexpr std::int32_t kVersion = 9;
    // Files of older versions are refused.
    static bool isSupportedVersion(std::int32_t version) { return version > 8; }

    enum class ReadResult { Ok, Invalid, Deprecated };

    // What a tab can sensibly hold: each text at most kMaxTextBytes of UTF-8 (the lyrics
    // kMaxLyricsBytes), and so a file of at most kMaxFileBytes. Larger ones are refused
    // when written and when read; a text read as Latin-1, which grows as UTF-8, is cut as
    // it is read, so that every tab loaded can be saved.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    static constexpr std::size_t kMaxLyricsBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;

    // A text cut (between characters) to what the file holds for it: texts taken into a tab
    // from elsewhere (a MIDI file's names and lyrics) go through these, so that the tab
    // can be saved.
    static wxString fittedText(const wxString& text);
    static wxString fittedLyrics(const wxString& lyrics);

    // Fails when a tick does not fit the file's 32-bit fields or a text is too long.
    static bool encode(const TablatureDocument& document, std::vector<std::uint8_t>& out);

    // Reads a whole file into into, which must be a new document. Every count, string
    // index, length and tick is checked; on failure into holds an unspecified part of the
    // file and must be thrown away.
    static ReadResult decode(const std::uint8_t* data, std::size_t size, TablatureDocument& into);
};

} // namespace quarvel
