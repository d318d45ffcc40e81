// Reading a Standard MIDI File into MIDIFile. Every read goes through a bounded cursor
// over the file's bytes: lengths and counts are checked against what the file holds
// before anything is read or allocated, so a damaged file fails parse() cleanly.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include <wx/file.h>
#include <wx/log.h>

#include "music/MIDIFile.h"
#include "music/SmfCursor.h"
#include "music/TickOrder.h"
#include "platform/Utf8Text.h"

using quarvel::SmfCursor;

namespace {

// Larger files are no MIDI files anyone plays; refusing them bounds the memory we take.
constexpr wxFileOffset kMaxFileBytes = 64 * 1024 * 1024;
// The smallest track chunk: tag and length.
constexpr std::size_t kMinTrackBytes = 8;
// Ticks are 32-bit values for the rest of the program.
constexpr long kMaxTick = INT32_MAX;

bool readTag(SmfCursor& in, const char (&expected)[5], bool& matches) {
    const std::uint8_t* tag = nullptr;
    if (!in.bytes(4, tag)) return false;
    matches = std::memcmp(tag, expected, 4) == 0;
    return true;
}

// Meta texts end at their first zero byte; text that is not well-formed UTF-8 is taken as
// Latin-1.
wxString decodeText(const std::uint8_t* data, std::size_t length) {
    const auto* chars = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(chars, 0, length);
    if (zero) length = static_cast<std::size_t>(static_cast<const char*>(zero) - chars);
    return quarvel::textFromUtf8(chars, length);
}

// The length a meta type must have, or -1 for any length.
int expectedMetaLength(std::uint8_t type) {
    switch (type) {
    case 0x00: return 2;
    case 0x20: return 1;
    case 0x21: return 1;
    case 0x2F: return 0;
    case 0x51: return 3;
    case 0x54: return 5;
    case 0x58: return 4;
    case 0x59: return 2;
    default: return -1;
    }
}

} // namespace

bool MIDIFile::parse() {
    tracks.clear();
    tempoEvents.clear();
    meterEvents.clear();
    numTempoEvents = 0;
    numTimeSigEvents = 0;
    if (!file || !file->IsOpened()) return false;

    wxLogNull quiet;
    const wxFileOffset length = file->Length();
    if (length < 0) return false;
    const auto toRead = static_cast<std::size_t>(std::min(length, kMaxFileBytes));
    std::vector<std::uint8_t> bytes(toRead);
    if (file->Seek(0) != 0) return false;
    if (toRead > 0 && file->Read(bytes.data(), toRead) != static_cast<ssize_t>(toRead)) return false;

    SmfCursor in(bytes.data(), bytes.size());
    if (!readHeader(in)) return false;
    if (length > kMaxFileBytes) return false;

    bool read = false;
    switch (format) {
    case 0: read = readTypeZero(in); break;
    case 1: read = readTypeOne(in); break;
    default: return false;  // format 2 (independent sequences) and unknown formats
    }
    finishMaps();
    return read;
}

void MIDIFile::finishMaps() {
    numTempoEvents = static_cast<int>(std::min<std::size_t>(tempoEvents.size(), kMaxMapEntries));
    putInTickOrder(tempoEvents);
    numTempoChanges = static_cast<int>(std::min<std::size_t>(tempoEvents.size(), kMaxMapEntries));
    std::copy(tempoEvents.begin(), tempoEvents.begin() + numTempoChanges, tempoMap);

    numTimeSigEvents = static_cast<int>(std::min<std::size_t>(meterEvents.size(), kMaxMapEntries));
    putInTickOrder(meterEvents);
    numTimeSigChanges = static_cast<int>(std::min<std::size_t>(meterEvents.size(), kMaxMapEntries));
    std::copy(meterEvents.begin(), meterEvents.begin() + numTimeSigChanges, timeSigMap);
    meterLoss_ = meterLoss(meterEvents, kMaxMapEntries, timeDivision);

    // A file of nothing but tempo or meter events holds millions: they are not kept.
    std::vector<Tempo>().swap(tempoEvents);
    std::vector<TimeSignature>().swap(meterEvents);
}

bool MIDIFile::readHeader(SmfCursor& in) {
    bool isHeader = false;
    if (!readTag(in, "MThd", isHeader) || !isHeader) {
        midi = false;
        return false;
    }
    midi = true;
    std::uint32_t declaredLength = 0;
    std::uint16_t formatField = 0, tracksField = 0, divisionField = 0;
    if (!in.u32(declaredLength) || !in.u16(formatField) || !in.u16(tracksField) || !in.u16(divisionField))
        return false;
    headerLength = static_cast<long>(declaredLength);
    format = static_cast<std::int16_t>(formatField);
    numTracks = static_cast<std::int16_t>(tracksField);
    timeDivision = static_cast<std::int16_t>(divisionField);
    // A longer header (a later revision of the standard) keeps its extra bytes to itself.
    if (declaredLength > 6 && !in.skip(declaredLength - 6)) return false;
    return true;
}

bool MIDIFile::readTypeZero(SmfCursor& in) {
    if (numTracks != 1) return false;
    if (in.remaining() < kMinTrackBytes) return false;
    tracks.emplace_back();
    if (readTrack(in, 0)) return true;
    tracks[0].reset();
    return false;
}

bool MIDIFile::readTypeOne(SmfCursor& in) {
    if (numTracks < 0) return false;
    // Each track needs at least its chunk header: a count the file cannot hold is a lie.
    if (static_cast<std::size_t>(numTracks) * kMinTrackBytes > in.remaining()) return false;
    tracks.reserve(static_cast<std::size_t>(numTracks));
    for (unsigned int t = 0; t < static_cast<unsigned int>(numTracks); ++t) {
        tracks.emplace_back();
        if (!readTrack(in, t)) {
            // The failed track and those after it stay at their defaults.
            tracks[t].reset();
            tracks.resize(static_cast<std::size_t>(numTracks));
            return false;
        }
    }
    return true;
}

bool MIDIFile::readTrack(SmfCursor& in, unsigned int trackIndex) {
    absoluteTick = 0;
    // Chunks of other kinds may stand between tracks: they are skipped by their length.
    std::uint32_t chunkLength = 0;
    for (;;) {
        bool isTrack = false;
        if (!readTag(in, "MTrk", isTrack) || !in.u32(chunkLength)) return false;
        if (isTrack) break;
        if (!in.skip(chunkLength)) return false;
    }
    const std::size_t chunkEnd = in.position() + chunkLength;
    runningStatus = 0;
    for (auto& open : openNotes) open.clear();
    std::memset(pitchSeen, 0, sizeof pitchSeen);

    if (!readTrackEvents(in, trackIndex)) return false;

    // Notes still sounding at the end of the track end with it.
    MIDITrack& track = tracks[trackIndex];
    MIDINote* notes = track.getNotes();
    for (auto& open : openNotes) {
        for (std::uint16_t index : open)
            if (index != kDroppedNote) notes[index].endTick = absoluteTick;
        open.clear();
    }
    track.setLength(absoluteTick);
    // Bytes after the end-of-track event that the chunk still claims are not events.
    if (chunkEnd > in.position() && chunkEnd <= in.size()) in.seek(chunkEnd);
    return true;
}

bool MIDIFile::readTrackEvents(SmfCursor& in, unsigned int trackIndex) {
    // Every pass consumes at least two bytes, so the loop ends with the buffer.
    for (;;) {
        std::uint32_t delta = 0;
        if (!in.vlq(delta)) return false;
        if (absoluteTick > kMaxTick - static_cast<long>(delta)) return false;
        absoluteTick += static_cast<long>(delta);

        std::uint8_t b = 0;
        if (!in.u8(b)) return false;
        if (b == 0xFF) {
            bool endOfTrack = false;
            if (!handleMetaEvent(in, trackIndex, endOfTrack)) return false;
            if (endOfTrack) return true;
        } else if (b == 0xF0 || b == 0xF7) {
            if (!handleSysexEvent(in)) return false;
        } else if ((b & 0x80) != 0 || runningStatus == 0) {
            if (!handleMidiEvent(in, b, trackIndex)) return false;
        } else {
            if (!handleRunningStatus(in, b, trackIndex)) return false;
        }
    }
}

bool MIDIFile::handleMidiEvent(SmfCursor& in, std::uint8_t status, unsigned int trackIndex) {
    const std::uint8_t kind = status & 0xF0;
    if (kind < 0x80 || kind > 0xE0) {
        // A system byte, or a data byte with no running status in force: nothing to read.
        runningStatus = 0;
        return true;
    }
    std::uint8_t firstData = 0;
    if (!in.u8(firstData)) return false;
    if (!handleChannelEvent(in, kind, firstData, trackIndex)) return false;
    runningStatus = kind;
    return true;
}

bool MIDIFile::handleRunningStatus(SmfCursor& in, std::uint8_t firstData, unsigned int trackIndex) {
    return handleChannelEvent(in, static_cast<std::uint8_t>(runningStatus), firstData, trackIndex);
}

bool MIDIFile::handleChannelEvent(SmfCursor& in, std::uint8_t kind, std::uint8_t firstData,
                                  unsigned int trackIndex) {
    MIDITrack& track = tracks[trackIndex];
    std::uint8_t secondData = 0;
    switch (kind) {
    case 0x80:
        if (!in.u8(secondData)) return false;
        closeNote(firstData, trackIndex);
        return true;
    case 0x90:
        if (!in.u8(secondData)) return false;
        if (secondData != 0)
            addNote(firstData, secondData, trackIndex);
        else
            closeNote(firstData, trackIndex);
        return true;
    case 0xA0:
        if (!in.u8(secondData)) return false;
        track.addAftertouch();
        return true;
    case 0xB0:
        if (!in.u8(secondData)) return false;
        track.addControllerEvent();
        return true;
    case 0xC0:
        track.addProgramChange();
        return true;
    case 0xD0:
        track.addChannelPressure();
        return true;
    case 0xE0:
        if (!in.u8(secondData)) return false;
        track.addPitchWheelChange();
        return true;
    default:
        return true;
    }
}

void MIDIFile::addNote(std::uint8_t key, std::uint8_t velocity, unsigned int trackIndex) {
    MIDITrack& track = tracks[trackIndex];
    if (track.isFull()) {
        // Past the track's capacity the note is dropped (and counted, so that the user can
        // be told); it still sounds, so that the note-offs pair as the file means them.
        track.leaveOutNote();
        openNotes[key].push_back(kDroppedNote);
        return;
    }
    // A chord is exactly the notes of this track that start on the same tick; whatever
    // lies between their note-ons (note-offs of a legato line, controllers) does not matter.
    const int stored = track.getNumNotes();
    const bool continuesChord = stored > 0 && track.getNotes()[stored - 1].startTick == absoluteTick;
    if (!continuesChord) chordGroup ^= 1;

    MIDINote note;
    note.chordGroup = chordGroup;
    note.converted = false;
    note.pitch = key;
    note.velocity = velocity;
    note.startTick = absoluteTick;
    note.endTick = -1;
    openNotes[key].push_back(static_cast<std::uint16_t>(track.getNumNotes()));
    pitchSeen[key] = true;
    track.addNote(note);
}

void MIDIFile::closeNote(std::uint8_t key, unsigned int trackIndex) {
    // The oldest note of that pitch still sounding ends here (first on, first off): a
    // repeated note that begins before the previous one ends keeps both lengths.
    std::deque<std::uint16_t>& open = openNotes[key];
    if (!open.empty()) {
        if (open.front() != kDroppedNote) tracks[trackIndex].getNotes()[open.front()].endTick = absoluteTick;
        open.pop_front();
        return;
    }
    // A second note-off for notes that have all ended changes nothing; one for a pitch
    // that never sounded in this track marks the file as not valid.
    if (!pitchSeen[key]) valid = false;
}

bool MIDIFile::handleSysexEvent(SmfCursor& in) {
    runningStatus = 0;
    std::uint32_t length = 0;
    return in.vlq(length) && in.skip(length);
}

bool MIDIFile::handleMetaEvent(SmfCursor& in, unsigned int trackIndex, bool& endOfTrack) {
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    if (!in.u8(type) || !in.vlq(length) || !in.bytes(length, data)) return false;

    // An event of fixed size with another length is skipped whole.
    const int expected = expectedMetaLength(type);
    if (expected >= 0 && length != static_cast<std::uint32_t>(expected)) return true;

    switch (type) {
    case 0x01:
        embeddedText = decodeText(data, length);
        break;
    case 0x02:
        copyright = decodeText(data, length);
        break;
    case 0x03: {
        const wxString name = decodeText(data, length);
        tracks[trackIndex].setTrackName(name);
        if (trackIndex == 0 && scoreTitle.empty()) scoreTitle = name;
        break;
    }
    case 0x05:
        if (!lyrics.empty()) lyrics += "\r\n";
        lyrics += decodeText(data, length);
        break;
    case 0x06:
        ++numMarkers;
        break;
    case 0x07:
        ++numCuePoints;
        break;
    case 0x20:
        ++numChannelChanges;
        break;
    case 0x21:
        ++numPortChanges;
        break;
    case 0x2F:
        endOfTrack = true;
        break;
    case 0x51: {
        const std::uint32_t microseconds =
            (std::uint32_t{data[0]} << 16) | (std::uint32_t{data[1]} << 8) | std::uint32_t{data[2]};
        // A tempo of 0 microseconds per quarter cannot be played: the event is ignored.
        if (microseconds != 0) {
            Tempo entry;
            entry.bpm = static_cast<float>(60000000u / microseconds);
            entry.tick = absoluteTick;
            tempoEvents.push_back(entry);
        }
        break;
    }
    case 0x58: {
        TimeSignature entry;  // common time for an exponent of no note value
        const std::uint8_t exponent = data[1];
        if (exponent <= 6) {
            entry.numerator = data[0];
            entry.denominator = 1 << exponent;
        }
        entry.tick = absoluteTick;
        meterEvents.push_back(entry);
        break;
    }
    case 0x59:
        ++numKeySigChanges;
        break;
    case 0x7F:
        propData = decodeText(data, length);
        break;
    case 0x00: case 0x04: case 0x08: case 0x09: case 0x54:
        break;  // known, not needed
    default:
        unknownEvents = true;
        break;
    }
    return true;
}
