#pragma once
#include <cstdint>
#include <vector>

#include <wx/string.h>

class Instrument;

// The user's choices that outlast a run and the default instrument, kept in the binary
// settings file "settings.qvs".
class AppSettings {
public:
    AppSettings();
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Reads the file. A missing, foreign, truncated or nonsensical file shows
    // "Invalid settings.qvs file. Loading default settings..." and leaves the defaults;
    // the object is changed only by a file that was read whole.
    void loadSettings();
    // Writes the file through a temporary file; false (and a message) when it failed,
    // in which case an existing file stays as it was.
    bool saveSettings() const;
    void setDefaultSettings();

    int getInitialPositionIndex() const { return initialPositionIndex; }
    void setInitialPositionIndex(int index) { initialPositionIndex = index; }
    // The starting fret of a conversion: 12, 0, 8, 16 for the indices 0 to 3, a new random
    // fret from 0 to 15 on every call for any other index.
    int getInitialPosition() const;

    int getConvertImpossibleNotes() const { return convertImpossibleNotes; }
    void setConvertImpossibleNotes(int value) { convertImpossibleNotes = value; }
    int getImpossibleThreshold() const { return impossibleThreshold; }
    void setImpossibleThreshold(int value) { impossibleThreshold = value; }
    int getTransposeToNewTab() const { return transposeToNewTab; }
    void setTransposeToNewTab(int value) { transposeToNewTab = value; }
    int getOpenMIDIInNewTab() const { return openMIDIInNewTab; }
    void setOpenMIDIInNewTab(int value) { openMIDIInNewTab = value; }
    bool getDontShowPTBWarningAgain() const { return dontShowPTBWarningAgain != 0; }
    void setDontShowPTBWarningAgain(bool value) { dontShowPTBWarningAgain = value ? 1 : 0; }
    int getReserved() const { return reserved; }

    // Owned by the settings; callers copy it and neither delete nor keep it.
    Instrument* getDefaultInstrument() { return defaultInstrument; }
    const Instrument* getDefaultInstrument() const { return defaultInstrument; }
    // The default becomes a copy of instrument (string count, fret count, open notes).
    void setDefaultInstrument(const Instrument* instrument);

    wxString getDefaultInstrumentName() const { return defaultInstrumentName; }
    void setDefaultInstrumentName(const wxString& name) { defaultInstrumentName = name; }
    wxString getDefaultInstrumentTuning() const { return defaultInstrumentTuning; }
    void setDefaultInstrumentTuning(const wxString& name) { defaultInstrumentTuning = name; }

    wxString getSettingsFilename() const { return settingsFilename; }
    void setSettingsFilename(const wxString& path) { settingsFilename = path; }

    // The file's bytes for the current fields, and the parse of such bytes into this
    // object (false, object untouched, when the bytes are not a whole settings file).
    std::vector<std::uint8_t> toBytes() const;
    bool fromBytes(const std::vector<std::uint8_t>& bytes);

private:
    void replaceInstrument(Instrument* instrument);

    int initialPositionIndex = 0;
    int convertImpossibleNotes = 1;
    int impossibleThreshold = 20;
    int transposeToNewTab = 0;
    int openMIDIInNewTab = 0;
    int dontShowPTBWarningAgain = 0;
    int reserved = 0;
    Instrument* defaultInstrument = nullptr;
    wxString defaultInstrumentName;
    wxString defaultInstrumentTuning;
    wxString settingsFilename;
};
