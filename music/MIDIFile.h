#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "music/MIDITrack.h"
#include "music/MeterLoss.h"
#include "music/MidiMaps.h"

class wxFile;

namespace quarvel {
class SmfCursor;
}

// A Standard MIDI File (formats 0 and 1) read into tracks of notes, with tempo and
// time-signature maps, texts and event counters. Use once per file: open(), parse(),
// read the getters. Every read is bounded by the file: a damaged or hostile file makes
// parse() return false, never a crash or an allocation the file does not back.
class MIDIFile {
public:
    static constexpr int kMaxMapEntries = 128;

    MIDIFile();
    ~MIDIFile();
    MIDIFile(const MIDIFile&) = delete;
    MIDIFile& operator=(const MIDIFile&) = delete;

    // Closes a file held before; true when path could be opened for reading.
    bool open(wxString path);
    // Reads header and tracks; true when the header was found and every track was read.
    // isMIDI() tells a missing "MThd" from a damaged file.
    bool parse();
    void close();
    void reset();

    wxString getFilename() const { return filename; }
    int getFilesize() const;
    wxString getScoreTitle() const { return scoreTitle; }
    wxString getCopyright() const { return copyright; }
    wxString getLyrics() const { return lyrics; }
    wxString getEmbeddedText() const { return embeddedText; }
    wxString getPropData() const { return propData; }
    int getFormat() const { return format; }
    int getNumTracks() const { return numTracks; }
    int getTimeDivision() const { return timeDivision; }
    bool isMIDI() const { return midi; }
    bool isValid() const { return valid; }
    bool hasUnknownEvents() const { return unknownEvents; }
    // The maps hold the file's changes in tick order, whatever track gives them; at one tick
    // the change read last. At most kMaxMapEntries of each: the first ones in tick order.
    Tempo* getTempoMap() { return tempoMap; }
    const Tempo* getTempoMap() const { return tempoMap; }
    int getNumTempoChanges() const { return numTempoChanges; }
    TimeSignature* getTimeSigMap() { return timeSigMap; }
    const TimeSignature* getTimeSigMap() const { return timeSigMap; }
    int getNumTimeSigChanges() const { return numTimeSigChanges; }
    // Meter changes past the map's capacity that the tablature cannot follow, and from where.
    const MeterLoss& getMeterLoss() const { return meterLoss_; }
    // Tempo and meter events as the tracks hold them (repeats included), counted up to
    // kMaxMapEntries: the counts the MIDI Analyzer shows.
    int getNumTempoEvents() const { return numTempoEvents; }
    int getNumTimeSigEvents() const { return numTimeSigEvents; }
    int getNumKeySigChanges() const { return numKeySigChanges; }
    int getNumChannelChanges() const { return numChannelChanges; }
    int getNumPortChanges() const { return numPortChanges; }
    int getNumMarkers() const { return numMarkers; }
    int getNumCuePoints() const { return numCuePoints; }
    // A copy of track index; an index at or past the end gives the last track. With no
    // track at all (which callers must not ask for) an empty track.
    MIDITrack getTrack(unsigned int index) const;
    // Tracks actually held (after a successful parse, getNumTracks() of them).
    int getNumTracksRead() const { return static_cast<int>(tracks.size()); }
    // The largest track length; 0 without tracks.
    int getTotalTicks() const;
    void calculatePitches();

private:
    bool readHeader(quarvel::SmfCursor& in);
    bool readTypeZero(quarvel::SmfCursor& in);
    bool readTypeOne(quarvel::SmfCursor& in);
    bool readTrack(quarvel::SmfCursor& in, unsigned int trackIndex);
    bool readTrackEvents(quarvel::SmfCursor& in, unsigned int trackIndex);
    bool handleMidiEvent(quarvel::SmfCursor& in, std::uint8_t status, unsigned int trackIndex);
    bool handleRunningStatus(quarvel::SmfCursor& in, std::uint8_t firstData, unsigned int trackIndex);
    bool handleChannelEvent(quarvel::SmfCursor& in, std::uint8_t kind, std::uint8_t firstData,
                            unsigned int trackIndex);
    // Reads one meta event; sets endOfTrack at the end-of-track event.
    bool handleMetaEvent(quarvel::SmfCursor& in, unsigned int trackIndex, bool& endOfTrack);
    bool handleSysexEvent(quarvel::SmfCursor& in);
    void addNote(std::uint8_t key, std::uint8_t velocity, unsigned int trackIndex);
    void closeNote(std::uint8_t key, unsigned int trackIndex);
    // Fills the maps from the events read, in tick order.
    void finishMaps();

    bool valid = false;
    bool midi = false;
    std::uint8_t chordGroup = 0;
    bool unknownEvents = false;
    long absoluteTick = 0;
    wxString scoreTitle;
    wxString filename;
    wxString copyright;
    wxString lyrics;
    wxString embeddedText;
    wxString propData;
    long headerLength = 0;
    std::int16_t format = 0;
    std::int16_t numTracks = 0;
    std::int16_t timeDivision = 0;
    std::vector<MIDITrack> tracks;
    std::uint32_t runningStatus = 0;
    std::unique_ptr<wxFile> file;
    Tempo tempoMap[kMaxMapEntries];
    int numTempoChanges = 0;
    TimeSignature timeSigMap[kMaxMapEntries];
    int numTimeSigChanges = 0;
    int numKeySigChanges = 0;
    int numChannelChanges = 0;
    int numPortChanges = 0;
    int numMarkers = 0;
    int numCuePoints = 0;

    // Tempo and meter events of every track in reading order while the file is read; the
    // maps are made from them once the tracks are read.
    std::vector<Tempo> tempoEvents;
    std::vector<TimeSignature> meterEvents;
    int numTempoEvents = 0;
    int numTimeSigEvents = 0;
    MeterLoss meterLoss_;

    // Reading state of the track being read: notes still sounding, per pitch (oldest
    // first; kDroppedNote for a note past the track's capacity), and whether any note of a
    // pitch was stored.
    static constexpr std::uint16_t kDroppedNote = 0xFFFF;
    std::deque<std::uint16_t> openNotes[256];
    bool pitchSeen[256] = {};
};
