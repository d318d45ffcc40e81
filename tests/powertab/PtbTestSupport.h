#pragma once
// Helpers shared by the Power Tab tests: a hex fixture reader, byte helpers and the small
// tabs the export tests are built from.
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/mstream.h>

#include "music/MidiMaps.h"
#include "powertab/PowerTabExportBuilder.h"
#include "tabview/TablatureDocument.h"

namespace ptbtest {

using Bytes = std::vector<std::uint8_t>;

// Reads a hand-written hex fixture: hex bytes, "text" for ASCII bytes, YEAR for the
// current year (uint16, little-endian); '#' starts a comment.
inline Bytes readHexFixture(const std::string& path) {
    std::ifstream in(path);
    Bytes bytes;
    std::string line;
    const int year = wxDateTime::Now().GetYear();
    while (std::getline(in, line)) {
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == '#')
                break;
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '"') {
                const size_t end = line.find('"', i + 1);
                for (size_t k = i + 1; k < end; ++k)
                    bytes.push_back(static_cast<std::uint8_t>(line[k]));
                i = end + 1;
            } else if (line.compare(i, 4, "YEAR") == 0) {
                bytes.push_back(static_cast<std::uint8_t>(year & 0xFF));
                bytes.push_back(static_cast<std::uint8_t>((year >> 8) & 0xFF));
                i += 4;
            } else {
                bytes.push_back(static_cast<std::uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
                i += 2;
            }
        }
    }
    return bytes;
}

inline Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

// Index of the first differing byte, or -1.
inline long firstDifference(const Bytes& a, const Bytes& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

inline void addSingle(TablatureDocument& tab, int string, int fret, float length, long start, long end) {
    tab.addNote(string, fret, length, false, 100, start, end, false);
}

inline void addChord(TablatureDocument& tab, std::initializer_list<std::pair<int, int>> notes, float length, long start,
                     long end) {
    tab.beginChord();
    for (const auto& note : notes)
        tab.addNote(note.first, note.second, length, false, 100, start, end, false);
    tab.endChord();
}

// The golden tab: chords, a rest, a dotted note, triplets, a note tied over a bar line,
// 4/4 then 3/4 from tick 1920, 120 BPM, 480 ticks per quarter.
inline void fillGoldenTab(TablatureDocument& tab) {
    tab.setTitle(wxT("Golden"));
    tab.setLyrics(wxT("la la"));
    tab.setTimeDivision(480);
    const Tempo tempo{120.0f, 0};
    tab.setTempoMap(1, &tempo);
    const TimeSignature meters[2] = {{4, 4, 0}, {3, 4, 1920}};
    tab.setTimeSigMap(2, meters);
    addChord(tab, {{0, 0}, {1, 2}, {2, 2}}, 0.25f, 0, 480);
    addSingle(tab, 3, 2, 0.375f, 960, 1680);
    addSingle(tab, 4, 0, 0.125f, 1680, 1920);
    addSingle(tab, 5, 0, 1.0f / 12.0f, 1920, 2080);
    addSingle(tab, 5, 1, 1.0f / 12.0f, 2080, 2240);
    addSingle(tab, 5, 3, 1.0f / 12.0f, 2240, 2400);
    addSingle(tab, 4, 1, 0.75f, 2400, 3840);
    addChord(tab, {{0, 3}, {2, 0}}, 0.5f, 3840, 4800);
}

// An export input of a standard guitar in 4/4 at 480 ticks per quarter, no columns yet.
inline quarvel::PowerTabExportBuilder::Input standardInput() {
    quarvel::PowerTabExportBuilder::Input input;
    input.title = wxT("Test");
    input.instrumentName = wxT("Guitar (6 strings)");
    input.tuningName = wxT("Standard tuning - EADGBE");
    input.openNotes = {40, 45, 50, 55, 59, 64};
    input.timeDivision = 480;
    input.hasTempo = true;
    input.firstTempoBpm = 120.0f;
    input.timeSignatures.push_back({4, 4, 0});
    return input;
}

// A full tab for the export: the most columns a tab holds, two notes each, of dotted
// eighth, triplet sixteenth and sixteenth lengths in turn, with a gap now and then.
inline quarvel::PowerTabExportBuilder::Input fullTabInput() {
    quarvel::PowerTabExportBuilder::Input input = standardInput();
    long tick = 0;
    for (int i = 0; i < TablatureDocument::kMaxColumns; ++i) {
        const float length = (i % 3 == 0) ? 0.375f : (i % 3 == 1 ? 1.0f / 12.0f : 0.25f);
        input.columns.push_back({{i % 6, i % 20, length, tick, tick + 100}, {(i + 2) % 6, 3, length, tick, tick + 100}});
        tick += 100 + (i % 5 == 0 ? 240 : 0);
    }
    return input;
}

// Appends a one-note column of the given length (whole notes) starting at tick start.
inline void addColumn(quarvel::PowerTabExportBuilder::Input& input, long start, float length, int string = 5,
                      int fret = 0, int timeDivision = 480) {
    const long end = start + static_cast<long>(length * 4.0f * static_cast<float>(timeDivision) + 0.5f);
    input.columns.push_back({{string, fret, length, start, end}});
}

} // namespace ptbtest

#include "powertab/PowerTabDocument.h"

namespace ptbtest {

// "r4" rest, "4." dotted, "8t" triplet (all three marks and timing 3:2), notes "s/f" with
// "~" when tied, e.g. "4:5/0,4/2".
inline std::string describePosition(const Position& position) {
    std::ostringstream out;
    if (position.IsRest())
        out << 'r';
    out << static_cast<int>(position.GetDurationType());
    if (position.IsDotted())
        out << '.';
    wxUint8 played = 0, over = 0;
    position.GetIrregularGroupingTiming(played, over);
    if (position.IsIrregularGroupingStart() && position.IsIrregularGroupingMiddle() && position.IsIrregularGroupingEnd() &&
        played == 3 && over == 2)
        out << 't';
    for (size_t i = 0; i < position.GetNoteCount(); ++i) {
        const Note* note = position.GetNote(static_cast<wxUint32>(i));
        out << (i == 0 ? ':' : ',') << note->GetString() << '/' << static_cast<int>(note->GetFretNumber());
        if (note->IsTied())
            out << '~';
    }
    return out.str();
}

// One system per "|": "4/4 [positions] e<end bar type>".
inline std::string describeScore(const Score& score) {
    std::ostringstream out;
    for (size_t s = 0; s < score.GetSystemCount(); ++s) {
        System* system = score.GetSystem(static_cast<wxUint32>(s));
        if (s > 0)
            out << " | ";
        wxUint8 beats = 0, amount = 0;
        system->GetStartBarRef().GetTimeSignature2Ref().GetMeter(beats, amount);
        out << static_cast<int>(beats) << '/' << static_cast<int>(amount) << " [";
        const Staff* staff = system->GetStaff(0);
        for (size_t p = 0; staff != nullptr && p < staff->GetPositionCount(0); ++p)
            out << (p == 0 ? "" : " ") << describePosition(*staff->GetPosition(0, static_cast<wxUint32>(p)));
        out << "] e" << static_cast<int>(system->GetEndBarConstRef().GetType());
    }
    return out.str();
}

} // namespace ptbtest
