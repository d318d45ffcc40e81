/*
 * Keeps one open file and the state read from it. open and close both reset the counters, texts
 * and maps, and close also frees the tracks and the file. The getters clamp their results to the
 * ranges their types hold.
 */
#include "music/MIDIFile.h"

#include <algorithm>
#include <climits>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

MIDIFile::MIDIFile() {
    reset();
}

MIDIFile::~MIDIFile() {
    close();
}

bool MIDIFile::open(wxString path) {
    if (file) close();
    reset();
    filename = path;
    wxLogNull quiet;  // failures are reported by the caller's own message
    file = std::make_unique<wxFile>();
    valid = wxFileName::FileExists(path) && file->Open(path, wxFile::read);
    return valid;
}

void MIDIFile::close() {
    if (file && file->IsOpened()) file->Close();
    reset();
    tracks.clear();
    // shrink_to_fit gives back the tracks' storage, not only their count, once a file is closed.
    tracks.shrink_to_fit();
    file.reset();
}

void MIDIFile::reset() {
    valid = false;
    midi = false;
    unknownEvents = false;
    chordGroup = 0;
    absoluteTick = 0;
    runningStatus = 0;
    scoreTitle.clear();
    filename.clear();
    copyright.clear();
    lyrics.clear();
    embeddedText.clear();
    propData.clear();
    numTempoChanges = 0;
    // Only entry 0 of each map is reset to its default; the zeroed counts mark the other entries
    // as unused.
    tempoMap[0] = Tempo();
    numTimeSigChanges = 0;
    timeSigMap[0] = TimeSignature();
    tempoEvents.clear();
    meterEvents.clear();
    numTempoEvents = 0;
    numTimeSigEvents = 0;
    meterLoss_ = MeterLoss();
    numKeySigChanges = 0;
    numChannelChanges = 0;
    numPortChanges = 0;
    numMarkers = 0;
    numCuePoints = 0;
}

int MIDIFile::getFilesize() const {
    if (!file || !file->IsOpened()) return 0;
    const wxFileOffset length = file->Length();
    if (length < 0) return 0;
    // A failed length query, which is negative, gives 0; a file of more than INT_MAX bytes reports
    // INT_MAX.
    return static_cast<int>(std::min<wxFileOffset>(length, INT_MAX));
}

MIDITrack MIDIFile::getTrack(unsigned int index) const {
    if (tracks.empty()) return MIDITrack();
    return tracks[std::min<std::size_t>(index, tracks.size() - 1)];
}

int MIDIFile::getTotalTicks() const {
    long total = 0;
    for (const MIDITrack& track : tracks) total = std::max(total, track.getLength());
    // Clamped so that a very long track cannot overflow int.
    return static_cast<int>(std::min<long>(total, INT_MAX));
}

void MIDIFile::calculatePitches() {
    for (MIDITrack& track : tracks) track.calculatePitches();
}
