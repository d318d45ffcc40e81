#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <wx/stream.h>
#include <wx/string.h>

class PowerTabDocument;
class TablatureDocument;

namespace quarvel {

// Turns a tab's columns into a Power Tab document (one system per bar, one staff, rests
// and note values that Power Tab can show, segments tied across bar lines) and writes it as
// a format 1.7 file. Runs without a display.
class PowerTabExportBuilder {
public:
    // One note of a column, as the tab holds it (string 0 = lowest-sounding string).
    struct ColumnNote {
        int stringNum = 0;
        int fretNum = 0;
        float length = 0.0f;  // fraction of a whole note
        long startTick = 0;
        long endTick = 0;
        bool impossible = false;  // the conversion could not place it: string and fret mean nothing
    };
    struct MeterChange {
        int numerator = 4;
        int denominator = 4;
        long tick = 0;
    };
    // What the builder reads of a tab. Columns hold at least one note; the first note of
    // a column gives the timing of the whole column. A column that starts at the tick of the
    // one before it (the notes of a chord beyond a column's ten) sounds with it.
    struct Input {
        wxString title;
        wxString lyrics;
        wxString instrumentName;
        wxString tuningName;
        std::vector<int> openNotes;  // MIDI note of each string, lowest-sounding first
        int timeDivision = 480;      // ticks per quarter note
        std::vector<std::vector<ColumnNote>> columns;
        bool hasTempo = false;
        float firstTempoBpm = 120.0f;
        std::vector<MeterChange> timeSignatures;  // in map order; empty means 4/4
    };

    // Lengths and gaps longer than this many whole notes are cut to it, so that a damaged
    // tab still gives a bounded file.
    static constexpr float kMaxLengthInWholeNotes = 1024.0f;
    // Bars (systems) written in full: far more than any music has (72,000 bars of 1/8 fit),
    // and still a file of tens of megabytes. Past them the rest of the columns are written
    // without their gaps, each note as one shortest value, and the warning says so: 8192
    // columns of 1024 whole notes each would otherwise take gigabytes. The file numbers its
    // systems without a limit; only the markers that name a system (the tempo's, on the
    // first) count to 65535.
    static constexpr size_t kMaxBars = 131072;

    // The tab's data as the builder reads it; columns without notes are left out.
    static Input FromTablature(const TablatureDocument& tab);

    // Builds the document. Null, after an error box, when the tab cannot be written
    // (fewer than 3 strings, a tuning Power Tab refuses). Notes the format cannot hold
    // (strings beyond the seventh, frets above 29, a second note on one string at one
    // moment) and notes no string could play are left out; a moment left without notes is
    // a rest. One warning box says how many, and names every other limit of the file the
    // music met: meters no bar of the file carries (of a bar length no meter of the file has,
    // or replaced before a bar line), bars past those the file numbers, lengths beyond
    // kMaxLengthInWholeNotes, a tempo out of range.
    static std::unique_ptr<PowerTabDocument> Build(const Input& input);

    // Builds and writes to path through a temporary file that replaces path only when
    // every byte was written. False (after an error box) when nothing was written.
    static bool Export(const Input& input, const wxString& path);
    // The same, writing through the stream that filter puts over the file (tests use it
    // to make a write fail part way).
    using StreamFilter = std::function<std::unique_ptr<wxOutputStream>(wxOutputStream& file)>;
    static bool Export(const Input& input, const wxString& path, const StreamFilter& filter);
};

// The tab page's "Power Tab (.ptb)" export: TablatureControl::exportToPTB calls this.
bool exportTablatureToPowerTab(const TablatureDocument& tab, const wxString& path);

} // namespace quarvel
