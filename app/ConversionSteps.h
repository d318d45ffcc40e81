#pragma once
// The modal steps that the main window's conversion commands go through: the open-file
// wizard (track, instrument, part), the isolate, split and transposition dialogs, and the
// conversion behind its progress dialog. The frame asks an object of this kind for each
// step, so that the order of the steps and what the frame does with their answers can be
// exercised without the dialogs.
#include <wx/string.h>

#include "music/MIDINote.h"
#include "search/BatchSearch.h"
#include "search/GAErrorCode.h"

class AppSettings;
class DeepSearchSettings;
class Instrument;
class LumbrelFrm;
class MIDIFile;
class TablatureContext;
class TablatureControl;

namespace quarvel {

// What the part step of the wizard chose.
struct PartChoice {
    int choice = 0;          // 0 entire score, 1 a part, 2 equal parts
    bool byPercentage = false;
    int start = 0;
    int end = 0;
    bool toNewTab = false;
    int numParts = 0;
};

// Everything a conversion reads, prepared by the frame; untouched until it has ended.
struct ConversionJob {
    const MIDINote* notes = nullptr;
    int numNotes = 0;
    Instrument* instrument = nullptr;
    int initialFret = 12;
    bool convertOutOfRange = true;
    int outOfRangeThreshold = 20;
    TablatureContext* context = nullptr;
    GAOptions options;
    int timeDivision = 0;
    TablatureControl* tablature = nullptr;
    DeepSearchSettings* deepSearchSettings = nullptr; // set for a Deep Search
};

// How a conversion ended: run to its outcome (with its code), or cancelled by the user.
struct ConversionEnd {
    bool cancelled = false;
    GAErrorCode code = GA_SUCCESS;
    bool succeeded() const { return !cancelled && code == GA_SUCCESS; }
};

class ConversionSteps {
public:
    virtual ~ConversionSteps() = default;

    // The track dialog; 5100 when a track was chosen (written to track). A track of 0 or
    // more on entry was chosen before ("Back" in the wizard) and is shown selected.
    virtual int chooseTrack(int& track, MIDIFile& file, AppSettings& settings, bool quick) = 0;
    // The instrument selector; 5100 (instrument created, names written), 5101 or 666 (Back).
    virtual int chooseInstrument(LumbrelFrm& frame, Instrument*& instrument, wxString& instrumentName,
                                 wxString& tuningName, bool wizardStep, bool& setAsDefault) = 0;
    // The part step; 5100, 5101 or 666 (Back).
    virtual int choosePart(LumbrelFrm& frame, PartChoice& part, int numNotes) = 0;
    // The isolate-range dialog; true when confirmed.
    virtual bool chooseIsolateRange(bool& byPercentage, int& start, int& end, bool& toNewTab, int numNotes) = 0;
    // The split dialog; true when confirmed.
    virtual bool chooseSplitParts(int& numParts) = 0;
    // The transposition dialog; 5100 with the amount written.
    virtual int chooseTransposition(AppSettings& settings, int& semitones) = 0;
    // Runs the conversion (normal, or Deep Search when the job has settings) behind its
    // modal progress dialog and returns when the worker has ended.
    virtual ConversionEnd convert(LumbrelFrm& frame, const ConversionJob& job) = 0;
};

// The steps with the program's dialogs.
ConversionSteps* makeDialogConversionSteps();

} // namespace quarvel
