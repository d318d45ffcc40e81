#include "app/AppSettings.h"

#include <random>

#include <wx/filename.h>
#include <wx/log.h>

#include "app/AppPaths.h"
#include "music/Instrument.h"
#include "music/MessageBoxes.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/FileIO.h"
#include "platform/Utf8Cut.h"

namespace {

constexpr const char* kMagic = "QVS";
// A settings file is about a hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::size_t kMaxNameBytes = 4096;

// A name as the file holds it, cut between characters: one read as Latin-1 grows when
// written as UTF-8, and one longer than the file holds would make the next start refuse it.
wxString fittedName(const wxString& name) { return quarvel::cutToUtf8Bytes(name, kMaxNameBytes); }

Guitar* makeDefaultGuitar() {
    auto* guitar = new Guitar(6, 22);
    const int openNotes[6] = {40, 45, 50, 55, 59, 64};
    for (int i = 0; i < 6; ++i) guitar->setIndividualTuning(i, static_cast<char>(openNotes[i]));
    return guitar;
}

// An open note is stored as a one-character string whose character code is the note
// (empty for note 0).
wxString openNoteText(unsigned note) {
    if (note == 0) return wxString();
    return wxString(wxUniChar(note));
}

} // namespace

AppSettings::AppSettings() : settingsFilename(quarvel::appPaths().settingsFile) { setDefaultSettings(); }

AppSettings::~AppSettings() { delete defaultInstrument; }

void AppSettings::replaceInstrument(Instrument* instrument) {
    delete defaultInstrument;
    defaultInstrument = instrument;
}

void AppSettings::setDefaultSettings() {
    initialPositionIndex = 0;
    convertImpossibleNotes = 1;
    impossibleThreshold = 20;
    transposeToNewTab = 0;
    openMIDIInNewTab = 0;
    dontShowPTBWarningAgain = 0;
    reserved = 0;
    replaceInstrument(makeDefaultGuitar());
    defaultInstrumentName = "Guitar (6 strings)";
    defaultInstrumentTuning = "Standard tuning - EADGBE";
}

void AppSettings::setDefaultInstrument(const Instrument* instrument) {
    if (!instrument) return;
    replaceInstrument(quarvel::copyInstrument(*instrument)); // copied before the old one goes
}

int AppSettings::getInitialPosition() const {
    switch (initialPositionIndex) {
    case 0: return 12;
    case 1: return 0;
    case 2: return 8;
    case 3: return 16;
    default: break;
    }
    static thread_local std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 15)(random);
}

std::vector<std::uint8_t> AppSettings::toBytes() const {
    quarvel::ByteWriter out;
    out.utf8String(kMagic);
    out.i32(initialPositionIndex);
    out.i32(convertImpossibleNotes);
    out.i32(impossibleThreshold);
    out.i32(transposeToNewTab);
    out.i32(openMIDIInNewTab);
    out.i32(dontShowPTBWarningAgain);
    out.i32(reserved);
    const Instrument* instrument = defaultInstrument;
    out.i32(instrument->getNumStrings());
    out.i32(instrument->getNumFrets());
    for (int i = 0; i < instrument->getNumStrings(); ++i)
        out.utf8String(openNoteText(static_cast<unsigned char>(instrument->getIndividualTuning(i))));
    out.utf8String(fittedName(defaultInstrumentName));
    out.utf8String(fittedName(defaultInstrumentTuning));
    return out.bytes();
}

bool AppSettings::fromBytes(const std::vector<std::uint8_t>& bytes) {
    quarvel::ByteReader in(bytes);
    wxString magic;
    if (!in.utf8String(magic, 16) || magic != kMagic) return false;

    std::int32_t fields[7];
    for (auto& field : fields) in.i32(field);
    std::int32_t numStrings = 0, numFrets = 0;
    in.i32(numStrings);
    in.i32(numFrets);
    // Each string takes at least its 4-byte length, so the count must fit what is left;
    // the instrument must be one the program can build and search on.
    if (!in.ok() || numStrings < 1 || numStrings > Instrument::kMaxStrings || numFrets < 0 ||
        numFrets > Instrument::kMaxFrets || static_cast<std::size_t>(numStrings) > in.remaining() / 4)
        return false;
    std::vector<unsigned char> openNotes(static_cast<std::size_t>(numStrings));
    for (auto& note : openNotes) {
        wxString text;
        if (!in.utf8String(text, 16)) return false;
        note = text.empty() ? 0 : static_cast<unsigned char>(static_cast<wxUint32>(text[0].GetValue()) & 0xFF);
    }
    wxString name, tuning;
    in.utf8String(name, kMaxNameBytes);
    in.utf8String(tuning, kMaxNameBytes);
    if (!in.ok()) return false;

    auto* instrument = new Guitar(numStrings, numFrets);
    for (int i = 0; i < numStrings; ++i) instrument->setIndividualTuning(i, static_cast<char>(openNotes[i]));
    initialPositionIndex = fields[0];
    convertImpossibleNotes = fields[1];
    impossibleThreshold = fields[2];
    transposeToNewTab = fields[3];
    openMIDIInNewTab = fields[4];
    dontShowPTBWarningAgain = fields[5];
    reserved = fields[6];
    replaceInstrument(instrument);
    defaultInstrumentName = fittedName(name);
    defaultInstrumentTuning = fittedName(tuning);
    return true;
}

void AppSettings::loadSettings() {
    std::vector<std::uint8_t> bytes;
    if (quarvel::readWholeFile(settingsFilename, bytes, kMaxFileBytes) && fromBytes(bytes)) return;
    errorMessage("Invalid settings.qvs file. Loading default settings...");
    setDefaultSettings();
}

bool AppSettings::saveSettings() const {
    const wxFileName file(settingsFilename);
    if (!file.GetPath().empty() && !wxFileName::DirExists(file.GetPath())) {
        wxLogNull quiet;  // a folder that cannot be made is reported once, below
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    if (quarvel::writeFileAtomically(settingsFilename, toBytes())) return true;
    errorMessage(wxString::Format("The settings could not be saved to %s.", settingsFilename));
    return false;
}
