/*
 * Reads and writes the QVL binary form of a tablature document through ByteReader and ByteWriter.
 * The field order is a magic string, the pending transposition, the version, the title and track
 * name, the columns with their notes, the tempo and meter maps, the lyrics, the time division, two
 * scores, the context's texts, track, transposition, the time division again, and then the
 * instrument's strings, frets and open notes. encode refuses texts over their limits, ticks beyond
 * 32 bits or a pending transposition out of range, and then leaves its output untouched. decode
 * checks each field as it reads and writes straight into the document, so a failure part way
 * leaves earlier fields changed.
 */
#include "tabview/QvlFile.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "music/Instrument.h"
#include "music/TablatureContext.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/Utf8Cut.h"
#include "platform/Utf8Text.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {
namespace {

constexpr char kMagic[] = "QVL";
constexpr int kMaxStrings = Instrument::kMaxStrings;
constexpr int kMaxFrets = Instrument::kMaxFrets;
// Bytes of one note: three flags, an 80-bit length, five 32-bit fields.
constexpr std::size_t kNoteBytes = 3 * 4 + 10 + 5 * 4;

// Ticks are held as long but stored in 32 bits; a value outside that range makes encode fail
// rather than wrap.
bool fitsInt32(long value) { return value >= INT32_MIN && value <= INT32_MAX; }

// Counted as the writer encodes it.
bool fits(const wxString& text, std::size_t maxBytes) { return utf8Bytes(text).size() <= maxBytes; }

// The largest file the limits allow: the fixed fields, full columns, full maps, the texts
// and the open notes.
constexpr std::size_t kLargestFile =
    64 * 4 + 10 * (4 + QvlFile::kMaxTextBytes) + 4 + QvlFile::kMaxLyricsBytes +
    static_cast<std::size_t>(TablatureDocument::kMaxColumns) * (4 + TablatureDocument::kMaxNotesPerColumn * kNoteBytes) +
    static_cast<std::size_t>(TablatureDocument::kMaxMapEntries) * (14 + 12) + kMaxStrings * 6;
// The build fails if raised limits would let a full tab outgrow kMaxFileBytes, a size decode
// refuses outright.
static_assert(kLargestFile <= QvlFile::kMaxFileBytes, "a full tab must fit the file size limit");

bool readBool(ByteReader& in, bool& out) {
    std::int32_t value;
    if (!in.i32(value)) return false;
    // Any nonzero value reads as true.
    out = value != 0;
    return true;
}

// A 32-bit count that must lie in 0 .. limit.
bool readCount(ByteReader& in, int limit, int& out) {
    std::int32_t value;
    // Negative values and values above the limit fail; the limit itself is accepted.
    if (!in.i32(value) || value < 0 || value > limit) return false;
    out = value;
    return true;
}

// A float stored as an 80-bit value; refused when it is not finite as a float.
bool readFiniteFloat(ByteReader& in, float& out) {
    double value;
    if (!in.extended(value)) return false;
    // The range check comes before narrowing, so a large double cannot turn into a float infinity.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// A text of at most maxBytes in the file, cut between characters to what the writer allows
// it: bytes read as Latin-1 take two bytes each in UTF-8, and every tab loaded must save.
bool readText(ByteReader& in, std::size_t maxBytes, wxString& out) {
    if (!in.utf8String(out, maxBytes)) return false;
    out = cutToUtf8Bytes(out, maxBytes);
    return true;
}

// An open-string note: a string whose first character carries the note in its code.
bool readOpenNote(ByteReader& in, char& out) {
    wxString text;
    // At most 16 bytes are read and an empty string fails; only the low 8 bits of the first
    // character's code are kept, so U+00C9 gives 0xC9.
    if (!in.utf8String(text, 16) || text.empty()) return false;
    out = static_cast<char>(static_cast<unsigned>(text[0].GetValue()) & 0xFFu);
    return true;
}

void writeOpenNote(ByteWriter& out, std::uint8_t note) {
    // The note's character code in UTF-8: one byte below 128, two above.
    if (note < 0x80) {
        // The byte count comes first, then the bytes: 0xE9 becomes the count 2 followed by 0xC3
        // 0xA9.
        out.u32(1);
        out.u8(note);
    } else {
        out.u32(2);
        out.u8(static_cast<std::uint8_t>(0xC0 | (note >> 6)));
        out.u8(static_cast<std::uint8_t>(0x80 | (note & 0x3F)));
    }
}

} // namespace

// Cutting to kMaxTextBytes makes the text pass encode's fits check.
wxString QvlFile::fittedText(const wxString& text) { return cutToUtf8Bytes(text, kMaxTextBytes); }

wxString QvlFile::fittedLyrics(const wxString& lyrics) { return cutToUtf8Bytes(lyrics, kMaxLyricsBytes); }

bool QvlFile::encode(const TablatureDocument& document, std::vector<std::uint8_t>& out) {
    const TablatureContext& context = *document.context_;
    for (const wxString& text : {document.title_, document.trackName_, context.getFilename(),
                                 context.getInstrumentName(), context.getTuningName()})
        if (!fits(text, kMaxTextBytes)) return false;
    if (!fits(document.lyrics_, kMaxLyricsBytes)) return false;

    ByteWriter writer;
    const int numColumns = document.numEntities_;
    const TabEntity* columns = document.entities_.get();
    // A size estimate only, allowing up to four UTF-8 bytes for each lyric character; the writer
    // grows past it if needed.
    writer.bytes().reserve(256 + static_cast<std::size_t>(document.getNumNotes()) * kNoteBytes +
                           static_cast<std::size_t>(numColumns) * 4 + document.lyrics_.size() * 4);

    // The transposition still to apply beyond what the columns contain (see QvlFile.h),
    // bounded as the reader bounds it.
    const long long pending =
        static_cast<long long>(context.getTranspositionValue()) - context.getContainedTransposition();
    if (!TablatureContext::isTranspositionInRange(pending)) return false;

    // decode reads these fields in exactly this order; any change here needs the same change
    // there.
    writer.utf8String(kMagic);
    writer.i32(static_cast<std::int32_t>(pending));
    writer.i32(kVersion);
    writer.utf8String(document.title_);
    writer.utf8String(document.trackName_);

    writer.i32(numColumns);
    for (int c = 0; c < numColumns; ++c) {
        const TabEntity& column = columns[c];
        const int numNotes = column.getNumNotes();
        writer.i32(numNotes);
        for (int k = 0; k < numNotes; ++k) {
            const TabNote& note = column.notes[k];
            // Checked per note while writing; the writer is local, so returning false leaves out
            // unchanged.
            if (!fitsInt32(note.startTick) || !fitsInt32(note.endTick)) return false;
            writer.i32(note.converted ? 1 : 0);
            writer.i32(note.impossible ? 1 : 0);
            writer.i32(note.rest ? 1 : 0);
            // The length is stored as an 80-bit extended value, which readFiniteFloat narrows back
            // to float.
            writer.extended(static_cast<double>(note.length));
            writer.i32(note.fretNum);
            writer.i32(note.stringNum);
            writer.i32(static_cast<std::int32_t>(note.startTick));
            writer.i32(static_cast<std::int32_t>(note.endTick));
            writer.u32(note.velocity);
        }
    }

    writer.i32(document.numTempoChanges_);
    for (int i = 0; i < document.numTempoChanges_; ++i) {
        const Tempo& tempo = document.tempoMap_[i];
        if (!fitsInt32(tempo.tick)) return false;
        writer.extended(static_cast<double>(tempo.bpm));
        writer.i32(static_cast<std::int32_t>(tempo.tick));
    }
    writer.i32(document.numTimeSigChanges_);
    for (int i = 0; i < document.numTimeSigChanges_; ++i) {
        const TimeSignature& signature = document.timeSigMap_[i];
        if (!fitsInt32(signature.tick)) return false;
        // The denominator is stored before the numerator, as decode expects.
        writer.i32(signature.denominator);
        writer.i32(signature.numerator);
        writer.i32(static_cast<std::int32_t>(signature.tick));
    }

    writer.utf8String(document.lyrics_);
    // The time division is written here and again after the transposition; the reader keeps the
    // later copy.
    writer.i32(context.getTimeDivision());
    writer.i32(document.globalScore_);
    writer.i32(document.tablatureScore_);
    writer.utf8String(context.getFilename());
    writer.utf8String(context.getInstrumentName());
    writer.utf8String(context.getTuningName());
    writer.i32(context.getTrackNum());
    writer.i32(context.getTranspositionValue());
    writer.i32(context.getTimeDivision());

    const Instrument& instrument = *context.getInstrument();
    const int numStrings = instrument.getNumStrings();
    writer.i32(numStrings);
    writer.i32(instrument.getNumFrets());
    for (int i = 0; i < numStrings; ++i) writeOpenNote(writer, instrument.getIndividualTuning(i));

    // out is replaced only once the whole document has been encoded.
    out.swap(writer.bytes());
    return true;
}

QvlFile::ReadResult QvlFile::decode(const std::uint8_t* data, std::size_t size,
                                    TablatureDocument& into) {
    // An oversized buffer is refused before any field is parsed.
    if (size > kMaxFileBytes) return ReadResult::Invalid;
    ByteReader in(data, size);

    wxString magic;
    if (!in.utf8String(magic, 64) || magic != kMagic) return ReadResult::Invalid;
    std::int32_t pending, version;
    if (!in.i32(pending) || !in.i32(version)) return ReadResult::Invalid;
    // Nothing in the document has been touched yet, so a Deprecated or Invalid result up to here
    // leaves it as it was.
    if (!isSupportedVersion(version)) return ReadResult::Deprecated;

    wxString text;
    if (!readText(in, kMaxTextBytes, text)) return ReadResult::Invalid;
    into.setTitle(text);
    if (!readText(in, kMaxTextBytes, into.trackName_)) return ReadResult::Invalid;

    int numColumns;
    if (!readCount(in, TablatureDocument::kMaxColumns, numColumns)) return ReadResult::Invalid;
    // The columns are written in place, a failed read leaving some of them changed.
    into.timingChanged();
    TabEntity* columns = into.entities_.get();
    int highestString = -1;
    for (int c = 0; c < numColumns; ++c) {
        TabEntity& column = columns[c];
        // Each column is emptied before its notes are read, so no note from the previous tab
        // survives in it.
        column.clear();
        int numNotes;
        if (!readCount(in, TablatureDocument::kMaxNotesPerColumn, numNotes))
            return ReadResult::Invalid;
        // Each note takes 42 bytes, so a count of 3 needs 126 remaining bytes; a huge count on a
        // short file fails here before any note is read.
        if (in.remaining() < numNotes * kNoteBytes) return ReadResult::Invalid;
        for (int k = 0; k < numNotes; ++k) {
            TabNote note;
            std::int32_t fret, string, start, end;
            std::uint32_t velocity;
            if (!readBool(in, note.converted) || !readBool(in, note.impossible) ||
                !readBool(in, note.rest) || !readFiniteFloat(in, note.length) ||
                !in.i32(fret) || !in.i32(string) || !in.i32(start) || !in.i32(end) ||
                !in.u32(velocity))
                return ReadResult::Invalid;
            // A fret beyond any neck the file can describe would carry its size into every
            // pitch worked out from it.
            if (string < 0 || fret < 0 || fret > kMaxFrets || start > end) return ReadResult::Invalid;
            note.fretNum = fret;
            note.stringNum = string;
            note.startTick = start;
            note.endTick = end;
            note.velocity = velocity;
            // The highest string used is kept until the string count is known, which comes later
            // in the file.
            if (string > highestString) highestString = string;
            column.addNote(note);
        }
    }
    // The column count is set only after every column has been read.
    into.numEntities_ = numColumns;

    int numTempos;
    if (!readCount(in, TablatureDocument::kMaxMapEntries, numTempos)) return ReadResult::Invalid;
    // The arrays are sized to the map limit, which readCount has already enforced on the count.
    Tempo tempos[TablatureDocument::kMaxMapEntries];
    for (int i = 0; i < numTempos; ++i) {
        std::int32_t tick;
        // A tempo must be strictly positive; zero or a negative bpm makes the file invalid.
        if (!readFiniteFloat(in, tempos[i].bpm) || !in.i32(tick) || !(tempos[i].bpm > 0.0f))
            return ReadResult::Invalid;
        tempos[i].tick = tick;
    }
    int numSignatures;
    if (!readCount(in, TablatureDocument::kMaxMapEntries, numSignatures))
        return ReadResult::Invalid;
    TimeSignature signatures[TablatureDocument::kMaxMapEntries];
    for (int i = 0; i < numSignatures; ++i) {
        std::int32_t denominator, numerator, tick;
        if (!in.i32(denominator) || !in.i32(numerator) || !in.i32(tick))
            return ReadResult::Invalid;
        signatures[i].denominator = denominator;
        signatures[i].numerator = numerator;
        signatures[i].tick = tick;
    }
    // Both maps are installed only after both have been read in full.
    into.setTempoMap(numTempos, tempos);
    into.setTimeSigMap(numSignatures, signatures);

    std::int32_t timeDivision, globalScore, tablatureScore, trackNum, transposition;
    // The first time division is read into the same variable that the later read overwrites.
    if (!readText(in, kMaxLyricsBytes, into.lyrics_) || !in.i32(timeDivision) || !in.i32(globalScore) ||
        !in.i32(tablatureScore))
        return ReadResult::Invalid;
    into.globalScore_ = globalScore;
    into.tablatureScore_ = tablatureScore;

    TablatureContext& context = *into.context_;
    wxString filename, instrumentName, tuningName;
    if (!readText(in, kMaxTextBytes, filename) || !readText(in, kMaxTextBytes, instrumentName) ||
        !readText(in, kMaxTextBytes, tuningName) || !in.i32(trackNum) || !in.i32(transposition) ||
        !in.i32(timeDivision) || !TablatureContext::isTranspositionInRange(transposition))
        return ReadResult::Invalid;
    context.setFilename(filename);
    context.setInstrumentName(instrumentName);
    context.setTuningName(tuningName);
    context.setTrackNum(trackNum);
    // The stored columns sound at the stored transposition less what was still to apply.
    // Each amount lies within what a tab can hold: a wider one re-converts every note to
    // the edge of the MIDI range.
    const long long contained = static_cast<long long>(transposition) - pending;
    // The pending value read at the start is range-checked only here, together with the amount it
    // leaves.
    if (!TablatureContext::isTranspositionInRange(pending) || !TablatureContext::isTranspositionInRange(contained))
        return ReadResult::Invalid;
    context.setTranspositionValue(transposition);
    context.setContainedTransposition(static_cast<int>(contained));
    context.setTimeDivision(timeDivision);  // the second copy of the time division wins

    int numStrings, numFrets;
    // An instrument needs at least one string; zero frets is accepted.
    if (!readCount(in, kMaxStrings, numStrings) || numStrings < 1 ||
        !readCount(in, kMaxFrets, numFrets))
        return ReadResult::Invalid;
    // Every note's string must exist on the instrument; with no notes highestString is -1 and any
    // string count passes.
    if (highestString >= numStrings) return ReadResult::Invalid;
    Guitar instrument(numStrings, numFrets);
    for (int i = 0; i < numStrings; ++i) {
        char openNote;
        if (!readOpenNote(in, openNote)) return ReadResult::Invalid;
        instrument.setIndividualTuning(i, openNote);
    }
    context.setInstrument(&instrument);
    return ReadResult::Ok;
}

} // namespace quarvel
