/*
 * Implements the tab's store: a fixed array of kMaxColumns columns filled by beginChord, addNote
 * and endChord, tempo and time-signature maps kept in tick order, a context the identity calls
 * forward to, and loading and saving through QvlFile. During a chord numEntities_ names the open
 * column: beginChord clears that slot, addNote fills it and endChord closes it by advancing the
 * count. Changes to the columns, their count, the meter map or the time division bump
 * timingChanges_ through timingChanged(), the counter the page rhythm compares to know it must be
 * made again. Loading decodes into a separate document and only then copies it over with
 * assignContent.
 */
#include "tabview/TablatureDocument.h"

#include <algorithm>
#include <cstdint>

#include "music/MessageBoxes.h"
#include "music/TickOrder.h"
#include "platform/FileIO.h"
#include "tabview/QvlFile.h"

// The columns are allocated once at full capacity; numEntities_ says how many are in use, so the
// array never grows.
TablatureDocument::TablatureDocument()
    : title_("Untitled"),
      entities_(new TabEntity[kMaxColumns]),
      context_(new TablatureContext()) {}

TablatureDocument::~TablatureDocument() = default;

// ---------------------------------------------------------------------------------------
// Building

void TablatureDocument::beginChord() {
    // A second beginChord before endChord is ignored, so the open column is not cleared twice;
    // when the tab is full the slot is left alone and later addNote calls return false.
    if (inChord_) return;
    inChord_ = true;
    if (numEntities_ < kMaxColumns) entities_[numEntities_].clear();
    timingChanged();
}

bool TablatureDocument::addNote(int string, int fret, float duration, bool converted,
                                unsigned velocity, long startTick, long endTick,
                                bool impossible) {
    timingChanged();
    TabNote note;
    note.impossible = impossible;
    note.converted = converted;
    note.rest = false;
    note.stringNum = string;
    note.fretNum = fret;
    note.length = duration;
    note.velocity = velocity;
    note.startTick = startTick;
    note.endTick = endTick;

    // Outside a chord each note is its own column, cleared, filled and counted at once.
    if (!inChord_) {
        if (numEntities_ >= kMaxColumns) return false;
        TabEntity& column = entities_[numEntities_];
        column.clear();
        column.addNote(note);
        ++numEntities_;
        return true;
    }
    if (numEntities_ >= kMaxColumns) return false;
    // A full open column is closed by advancing numEntities_ and the chord goes on in the next
    // slot; the numEntities_ + 1 check keeps that slot inside the array. With ten notes in column
    // 5, the eleventh goes into column 6, which endChord then closes, leaving numEntities_ at 7.
    if (entities_[numEntities_].isFull()) {
        // The chord goes on in a fresh column that sounds at the same time.
        if (numEntities_ + 1 >= kMaxColumns) return false;
        ++numEntities_;
        entities_[numEntities_].clear();
    }
    return entities_[numEntities_].addNote(note);
}

void TablatureDocument::endChord() {
    if (!inChord_) return;
    inChord_ = false;
    // An empty chord (beginChord then endChord with no addNote) still counts one empty column,
    // which normalise and getColumnCutTicks skip.
    if (numEntities_ < kMaxColumns) ++numEntities_;
    timingChanged();
}

void TablatureDocument::removeLastNote() {
    // Drops the last counted column whatever it holds, an empty one or one that continues a chord
    // at the same tick included.
    if (numEntities_ > 0) --numEntities_;
    timingChanged();
}

void TablatureDocument::clearCanvas() {
    // Only used columns are cleared here; slots past numEntities_ are cleared again whenever
    // beginChord or addNote reuses them.
    for (int i = 0; i < numEntities_; ++i) entities_[i].clear();
    numEntities_ = 0;
    timingChanged();
}

int TablatureDocument::getNumNotes() const {
    int total = 0;
    for (int i = 0; i < numEntities_; ++i) total += entities_[i].getNumNotes();
    return total;
}

std::vector<long> TablatureDocument::getColumnCutTicks() const {
    // Walks backwards keeping the nearest later column with notes, so every cut is found in one
    // pass; empty columns keep -1 and do not move next. Example: columns starting at 0, 0, 480
    // give column 2 -1, column 1 480, and column 0, at the same tick as column 1, takes its cut
    // 480.
    std::vector<long> cuts(static_cast<std::size_t>(numEntities_), -1);
    int next = -1;  // the nearest column with notes after c
    for (int c = numEntities_ - 1; c >= 0; --c) {
        if (entities_[c].getNumNotes() <= 0) continue;
        if (next >= 0) {
            const long start = entities_[c].notes[0].startTick;
            const long nextStart = entities_[next].notes[0].startTick;
            // Columns at the same tick (the rest of a chord of more than ten notes) sound
            // with this one: the cut is theirs. A column that starts earlier (times that run
            // backwards in a damaged file) cuts nothing.
            if (nextStart > start)
                cuts[c] = nextStart;
            else if (nextStart == start)
                cuts[c] = cuts[next];
        }
        next = c;
    }
    return cuts;
}

// ---------------------------------------------------------------------------------------
// Maps

namespace {

int mapCount(int count, const void* entries) {
    // A null entry array counts as empty whatever count says; other counts are clamped, 300 to 128
    // and -5 to 0.
    if (!entries) return 0;
    return std::clamp(count, 0, TablatureDocument::kMaxMapEntries);
}

} // namespace

void TablatureDocument::setTempoMap(int count, const Tempo* entries) {
    count = mapCount(count, entries);
    std::vector<Tempo> map;
    // With no entries the map holds one default entry so readers have something to walk, while
    // numTempoChanges_ stays 0.
    if (count == 0) {
        map.resize(1);  // 120 BPM
        map[0].bpm = 120.0f;
    } else {
        map.assign(entries, entries + count);
        putInTickOrder(map);
    }
    tempoMap_.swap(map);
    // The count is taken from the ordered map rather than from count, so it matches what
    // putInTickOrder left.
    numTempoChanges_ = static_cast<int>(count == 0 ? 0 : tempoMap_.size());
}

void TablatureDocument::setTimeSigMap(int count, const TimeSignature* entries) {
    count = mapCount(count, entries);
    std::vector<TimeSignature> map;
    if (count == 0) {
        map.resize(1);
        map[0].numerator = 4;
        map[0].denominator = 4;
    } else {
        map.assign(entries, entries + count);
        putInTickOrder(map);
        for (TimeSignature& entry : map) {
            // Zero parts are replaced after ordering, so the entry keeps its own tick: 0/8 at tick
            // 960 becomes 4/4 at tick 960.
            if (entry.numerator == 0 || entry.denominator == 0) {
                entry.numerator = 4;
                entry.denominator = 4;
            }
        }
    }
    timeSigMap_.swap(map);
    numTimeSigChanges_ = static_cast<int>(count == 0 ? 0 : timeSigMap_.size());
    // Only the meter map feeds the rhythm counter; setTempoMap does not call timingChanged.
    timingChanged();
}

// Null rather than a pointer into an empty vector before any map was set.
Tempo* TablatureDocument::getTempoMap() { return tempoMap_.empty() ? nullptr : tempoMap_.data(); }
const Tempo* TablatureDocument::getTempoMap() const {
    return tempoMap_.empty() ? nullptr : tempoMap_.data();
}
const TimeSignature* TablatureDocument::getTimeSigMap() const {
    return timeSigMap_.empty() ? nullptr : timeSigMap_.data();
}

// ---------------------------------------------------------------------------------------
// Preparing a filled tab

void TablatureDocument::normalise() {
    // The first note of the tab; a column left empty by beginChord/endChord has none.
    int first = 0;
    while (first < numEntities_ && entities_[first].getNumNotes() == 0) ++first;
    // A tab without notes is left as it is.
    if (first == numEntities_) return;
    const long offset = entities_[first].notes[0].startTick;

    // Everything moves by the first note's tick: with it at 1920, a time signature at 1920 goes to
    // 0 and a tempo entry at 0 to -1920. Only counted map entries move, so a default entry
    // installed for a count of 0 keeps its tick.
    for (int i = 0; i < numEntities_; ++i) entities_[i].normaliseTimes(offset);
    for (int i = 0; i < numTimeSigChanges_; ++i) timeSigMap_[i].tick -= offset;
    for (int i = 0; i < numTempoChanges_; ++i) tempoMap_[i].tick -= offset;
    timingChanged();
}

void TablatureDocument::assignContent(const TablatureDocument& source) {
    // The columns are emptied, then exactly the source's used columns are copied over them.
    clearCanvas();
    setTitle(source.title_);
    trackName_ = source.trackName_;
    numEntities_ = source.numEntities_;
    std::copy(source.entities_.get(), source.entities_.get() + numEntities_, entities_.get());
    timingChanged();
    // The maps go through the setters, so counts are clamped and entries put in tick order again,
    // and a source count of 0 installs the default entry here too.
    setTempoMap(source.numTempoChanges_, source.getTempoMap());
    setTimeSigMap(source.numTimeSigChanges_, source.getTimeSigMap());
    lyrics_ = source.lyrics_;
    globalScore_ = source.globalScore_;
    tablatureScore_ = source.tablatureScore_;

    // The context is copied field by field rather than replaced, so a pointer from getContext
    // stays valid; its state is left to copyFrom.
    const TablatureContext& from = *source.context_;
    context_->setTimeDivision(from.getTimeDivision());
    context_->setFilename(from.getFilename());
    context_->setInstrumentName(from.getInstrumentName());
    context_->setTuningName(from.getTuningName());
    context_->setTrackNum(from.getTrackNum());
    context_->setTranspositionValue(from.getTranspositionValue());
    context_->setContainedTransposition(from.getContainedTransposition());
    context_->setInstrument(from.getInstrument());
}

void TablatureDocument::copyFrom(const TablatureDocument& source) {
    // Copying a tab onto itself would empty it first.
    if (&source == this) return;
    assignContent(source);
    // Only copyFrom copies the state; takeLoaded, used after a load, keeps this tab's own state.
    context_->setState(source.context_->getState());
}

// ---------------------------------------------------------------------------------------
// Accessors

void TablatureDocument::setTitle(const wxString& title) {
    title_ = title.empty() ? wxString("Untitled") : title;
}

Instrument* TablatureDocument::getInstrument() const { return context_->getInstrument(); }
void TablatureDocument::setInstrument(const Instrument* instrument) {
    context_->setInstrument(instrument);
}
wxString TablatureDocument::getInstrumentName() const { return context_->getInstrumentName(); }
void TablatureDocument::setInstrumentName(const wxString& name) {
    context_->setInstrumentName(name);
}
wxString TablatureDocument::getTuningName() const { return context_->getTuningName(); }
void TablatureDocument::setTuningName(const wxString& name) { context_->setTuningName(name); }
int TablatureDocument::getTimeDivision() const { return context_->getTimeDivision(); }
void TablatureDocument::setTimeDivision(int ticksPerQuarter) {
    // The counter is bumped here as well, although the rhythm also compares the division itself.
    context_->setTimeDivision(ticksPerQuarter);
    timingChanged();
}
int TablatureDocument::getNumStrings() const {
    const Instrument* instrument = context_->getInstrument();
    // Zero strings without an instrument; getNoteY then returns baseY and isNoteSharp false.
    return instrument ? instrument->getNumStrings() : 0;
}

float TablatureDocument::getRestLength(long fromTick, long toTick) const {
    return quarvel::NoteValues::getRestLength(fromTick, toTick, context_->getTimeDivision());
}

int TablatureDocument::getNoteY(const TabNote& note, int baseY) const {
    const Instrument* instrument = context_->getInstrument();
    return instrument ? quarvel::NoteValues::getNoteY(note, baseY, *instrument) : baseY;
}

bool TablatureDocument::isNoteSharp(const TabNote& note) const {
    const Instrument* instrument = context_->getInstrument();
    return instrument && quarvel::NoteValues::isNoteSharp(note, *instrument);
}

// ---------------------------------------------------------------------------------------
// The .qvl file

bool TablatureDocument::verifyVersion(int /*first*/, int second) {
    // Only the second value is checked: 9 passes, 8 shows the error box and returns false.
    if (quarvel::QvlFile::isSupportedVersion(second)) return true;
    errorMessage("Deprecated .qvl file version");
    return false;
}

bool TablatureDocument::saveToFile(const wxString& file) const {
    std::vector<std::uint8_t> bytes;
    // Encoding finishes before anything is written, so a tab that fails encode, a tick or text too
    // large, never touches the file; both failures share one message.
    if (!quarvel::QvlFile::encode(*this, bytes) || !quarvel::writeFileAtomically(file, bytes)) {
        errorMessage(wxString("File could not be saved."));
        return false;
    }
    return true;
}

bool TablatureDocument::loadFromFile(const wxString& file) {
    // Read into a document of its own so that a bad file leaves this tab untouched.
    const std::unique_ptr<TablatureDocument> loaded = readFile(file);
    if (!loaded) return false;
    takeLoaded(*loaded);
    return true;
}

std::unique_ptr<TablatureDocument> TablatureDocument::readFile(const wxString& file) {
    std::vector<std::uint8_t> bytes;
    // kMaxFileBytes is passed as the read limit, so an oversized file fails here with the
    // invalid-file message before any decoding.
    if (!quarvel::readWholeFile(file, bytes, quarvel::QvlFile::kMaxFileBytes)) {
        errorMessage("Invalid .qvl file");
        return nullptr;
    }
    // A fresh document, as decode requires; on any failure it is destroyed with the unique_ptr, so
    // a partial decode never reaches the caller's tab.
    auto loaded = std::make_unique<TablatureDocument>();
    switch (quarvel::QvlFile::decode(bytes.data(), bytes.size(), *loaded)) {
    case quarvel::QvlFile::ReadResult::Ok:
        return loaded;
    case quarvel::QvlFile::ReadResult::Deprecated:
        errorMessage("Deprecated .qvl file version");
        return nullptr;
    case quarvel::QvlFile::ReadResult::Invalid:
        // Invalid leaves the switch, so it and any value not handled above share the invalid-file
        // message.
        break;
    }
    errorMessage("Invalid .qvl file");
    return nullptr;
}
