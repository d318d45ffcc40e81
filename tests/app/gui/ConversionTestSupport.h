#pragma once
// Shared by the conversion tests of the main window: small MIDI files made on the spot, the
// pitches a tab's columns sound, and scripted answers for the wizard and the conversion.
#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/filename.h>

#include "app/ConversionSteps.h"
#include "app/LumbrelFrm.h"
#include "music/Instrument.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/music/SmfBuilder.h"

namespace quarvel::test {

// The melody of the "Lead" track: (start tick, pitch) with a chord of three at tick 960.
inline std::vector<std::pair<long, int>> leadNotes() {
    return {{0, 52}, {240, 55}, {480, 57}, {720, 59}, {960, 48}, {960, 52}, {960, 55},
            {1200, 60}, {1440, 62}, {1680, 64}, {1920, 57}, {2160, 55}};
}

// Writes a format-1 file: a conductor track named "Song" with tempo and meter, "Lead"
// (leadNotes, 12 notes) and "Bass" (6 notes), 480 ticks per quarter.
inline wxString writeSongFile(const wxString& dir, const std::string& name = "song.mid") {
    TrackBuilder conductor;
    conductor.text(0, 0x03, "Song").tempo(0, 500000).timeSignature(0, 3, 2).end();
    TrackBuilder lead;
    lead.text(0, 0x03, "Lead");
    long now = 0;
    std::vector<std::pair<long, int>> notes = leadNotes();
    // Note-ons in order, each note lasting 200 ticks (offs are written before the next on).
    for (size_t i = 0; i < notes.size(); ++i) {
        const long start = notes[i].first;
        lead.noteOn(static_cast<std::uint32_t>(start - now), notes[i].second);
        now = start;
        const bool chordGoesOn = i + 1 < notes.size() && notes[i + 1].first == start;
        if (!chordGoesOn) {
            // Close every note that started at this tick.
            bool first = true;
            for (size_t j = 0; j <= i; ++j)
                if (notes[j].first == start) {
                    lead.noteOff(first ? 200 : 0, notes[j].second);
                    first = false;
                }
            now = start + 200;
        }
    }
    lead.end();
    TrackBuilder bass;
    bass.text(0, 0x03, "Bass");
    for (int i = 0; i < 6; ++i) bass.noteOn(i ? 280 : 0, 40 + 2 * i).noteOff(200, 40 + 2 * i);
    bass.end();
    const Bytes bytes = smf(1, 480, {conductor, lead, bass});
    const wxString path = wxFileName(dir, name).GetFullPath();
    std::ofstream out(path.utf8_string(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Writes a format-1 file at path: a conductor track named `title` and a track named
// `trackName` with eight notes, and lyrics when given; 480 ticks per quarter.
inline void writeNamedFile(const wxString& path, const std::string& title, const std::string& trackName,
                           const std::string& lyrics = std::string()) {
    TrackBuilder conductor;
    conductor.text(0, 0x03, title).end();
    TrackBuilder lead;
    lead.text(0, 0x03, trackName);
    if (!lyrics.empty()) lead.text(0, 0x05, lyrics);
    for (int i = 0; i < 8; ++i) lead.noteOn(i ? 280 : 0, 52 + i).noteOff(200, 52 + i);
    lead.end();
    const Bytes bytes = smf(1, 480, {conductor, lead});
    std::ofstream(path.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stands for the pitch of an impossible note: its string and fret are placeholders.
constexpr int kNoPitch = -1;

// (start tick, pitch) of every placed note, pitch = open string + fret on the tab's
// instrument (kNoPitch for an impossible note), sorted.
inline std::vector<std::pair<long, int>> soundingNotes(const TablatureControl& tab) {
    std::vector<std::pair<long, int>> out;
    const Instrument& instrument = *tab.getInstrument();
    for (int c = 0; c < tab.getNumEntities(); ++c) {
        const TabEntity& column = tab.getTabEntities()[c];
        for (int n = 0; n < column.getNumNotes(); ++n) {
            const TabNote& note = column.notes[n];
            out.emplace_back(note.startTick, note.impossible ? kNoPitch
                                                             : instrument.getIndividualTuning(note.stringNum) + note.fretNum);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

inline std::vector<std::pair<long, int>> shifted(std::vector<std::pair<long, int>> notes, int semitones,
                                                 long tickOffset = 0) {
    for (auto& note : notes) {
        note.first -= tickOffset;
        if (note.second != kNoPitch) note.second += semitones;
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

// Answers the wizard and runs conversions on the spot, as scripted.
class ScriptedSteps final : public ConversionSteps {
public:
    enum class Outcome { Run, Cancel, OutOfRange };

    std::deque<int> trackAnswers;        // track index, or -1 for Cancel
    std::deque<int> instrumentAnswers;   // 5100, 5101 or 666
    std::deque<int> partAnswers;         // 5100, 5101 or 666
    PartChoice partChoice;
    int isolateStart = 0, isolateEnd = 0;
    bool isolateByPercentage = false, isolateToNewTab = false;
    int splitParts = 0;
    int transposition = 0;
    std::deque<Outcome> outcomes;        // Run when empty
    std::function<void()> duringConversion;
    int numStrings = 6;

    int tracksShown = 0, instrumentsShown = 0, partsShown = 0, conversions = 0;
    std::vector<int> convertedNoteCounts;
    std::vector<GAErrorCode> outcomeCodes;   // of the conversions that ran
    TablatureControl* lastTarget = nullptr;

    int chooseTrack(int& track, MIDIFile&, AppSettings&, bool) override {
        ++tracksShown;
        const int answer = pop(trackAnswers, -1);
        if (answer < 0) return 5101;
        track = answer;
        return 5100;
    }
    int chooseInstrument(LumbrelFrm&, Instrument*& instrument, wxString& name, wxString& tuning, bool,
                         bool&) override {
        ++instrumentsShown;
        const int answer = pop(instrumentAnswers, 5100);
        if (answer == 5100) {
            auto* guitar = new Guitar(numStrings, 22);
            if (numStrings == 6) guitar->setTuning(40, 45, 50, 55, 59, 64);
            else {
                // Basses in fourths; five strings start on the low B.
                const int lowest = numStrings == 5 ? 23 : 28;
                for (int s = 0; s < numStrings; ++s) guitar->setIndividualTuning(s, static_cast<char>(lowest + 5 * s));
            }
            instrument = guitar;
            name = numStrings == 6 ? "Guitar (6 strings)" : "Bass guitar (4 strings)";
            tuning = numStrings == 6 ? "Standard tuning - EADGBE" : "Standard tuning - EADG";
        }
        return answer;
    }
    int choosePart(LumbrelFrm&, PartChoice& part, int) override {
        ++partsShown;
        const int answer = pop(partAnswers, 5100);
        if (answer == 5100) part = partChoice;
        return answer;
    }
    bool chooseIsolateRange(bool& byPercentage, int& start, int& end, bool& toNewTab, int) override {
        byPercentage = isolateByPercentage;
        start = isolateStart;
        end = isolateEnd;
        toNewTab = isolateToNewTab;
        return true;
    }
    bool chooseSplitParts(int& numParts) override {
        numParts = splitParts;
        return true;
    }
    int chooseTransposition(AppSettings&, int& semitones) override {
        semitones = transposition;
        return 5100;
    }
    ConversionEnd convert(LumbrelFrm&, const ConversionJob& job) override {
        ++conversions;
        lastTarget = job.tablature;
        convertedNoteCounts.push_back(job.numNotes);
        if (duringConversion) duringConversion();
        const Outcome outcome = outcomes.empty() ? Outcome::Run : popOutcome();
        TablatureDocument& document = job.tablature->document();
        if (outcome == Outcome::Cancel) {
            document.clearCanvas();
            return ConversionEnd{true, GA_SUCCESS};
        }
        if (outcome == Outcome::OutOfRange) {
            document.clearCanvas();
            document.getContext()->setState(STATE_IMPOSSIBLE);
            return ConversionEnd{false, GA_ERROR_OUT_OF_RANGE};
        }
        ConversionInput input;
        input.numNotes = job.numNotes;
        input.notes = job.notes;
        input.instrument = job.instrument;
        input.initialFret = job.initialFret;
        input.convertOutOfRange = job.convertOutOfRange;
        input.outOfRangeThreshold = job.outOfRangeThreshold;
        input.options = job.options;
        input.timeDivision = job.timeDivision;
        TablatureDocumentReport report(document);
        RandomSource random(7);
        ConversionEngine engine(input, report, random);
        engine.setSearchSize(20, 10); // small and quick: the placement itself is tested elsewhere
        engine.run();
        outcomeCodes.push_back(report.outcome().code);
        return ConversionEnd{false, report.outcome().code};
    }

private:
    template <typename T>
    static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    Outcome popOutcome() {
        Outcome value = outcomes.front();
        outcomes.pop_front();
        return value;
    }
};

} // namespace quarvel::test
