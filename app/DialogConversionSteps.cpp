// The wizard's and the conversion's steps with the program's dialogs. Every dialog is
// created, shown modally and deleted here; the frame only sees the answers.
#include <memory>

#include "app/ConversionSteps.h"
#include "app/LumbrelFrm.h"
#include "dialogs/InstrumentSelectorFrm.h"
#include "dialogs/OpenMIDIDialog.h"
#include "dialogs/PartSelectionFrm.h"
#include "dialogs/SelectPartFrm.h"
#include "dialogs/SplitTablatureFrm.h"
#include "dialogs/TrackList.h"
#include "dialogs/TransposeScreenFrm.h"
#include "search/gui/QuarvelLoadingScreenDeepFrm.h"
#include "search/gui/QuarvelLoadingScreenFrm.h"

namespace quarvel {
namespace {

// Window style shared by the wizard's dialogs and the isolate, split and transposition dialogs:
// captioned and closable, with no resize or maximise box.
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;

// Shows the dialog modally and deletes it; its modal result.
template <typename Dialog>
int showAndDelete(Dialog* dialog) {
    // The unique_ptr deletes the dialog when this returns, including when ShowModal throws, so no
    // caller has to free it.
    std::unique_ptr<Dialog> owned(dialog);
    return owned->ShowModal();
}

class DialogConversionSteps final : public ConversionSteps {
public:
    // The dialog writes the chosen track through its pointer to track, so the entry value is saved
    // first and track is zeroed. For example, an entry value of 2 (after Back) leaves track at 0
    // while row 2 is shown selected.
    int chooseTrack(int& track, MIDIFile& file, AppSettings& settings, bool quick) override {
        const int chosenBefore = track;
        track = 0;
        auto* dialog = new OpenMIDIDialog(&track, &file, &settings, quick, nullptr, -1, "Select MIDI track...",
                                          wxDefaultPosition, wxDefaultSize, kDialogStyle | wxDIALOG_NO_PARENT);
        quarvel::selectTrackRow(dialog->trackList(), chosenBefore);
        return showAndDelete(dialog);
    }

    int chooseInstrument(LumbrelFrm& frame, Instrument*& instrument, wxString& instrumentName, wxString& tuningName,
                         bool wizardStep, bool& setAsDefault) override {
        return showAndDelete(new InstrumentSelectorFrm(&frame, instrument, &instrumentName, &tuningName, wizardStep,
                                                       &setAsDefault, 1, "InstrumentSelector", wxDefaultPosition,
                                                       wxDefaultSize, kDialogStyle));
    }

    int choosePart(LumbrelFrm& frame, PartChoice& part, int numNotes) override {
        return showAndDelete(new SelectPartFrm(&frame, part.choice, part.byPercentage, part.start, part.end,
                                               part.toNewTab, numNotes, part.numParts, 1, "SelectPart",
                                               wxDefaultPosition, wxDefaultSize, kDialogStyle));
    }

    // The modal result is ignored here: only the dialog's ok flag counts.
    bool chooseIsolateRange(bool& byPercentage, int& start, int& end, bool& toNewTab, int numNotes) override {
        // The flag starts false, so closing the dialog without confirming reports false.
        bool ok = false;
        showAndDelete(new PartSelectionFrm(nullptr, &byPercentage, &start, &end, &toNewTab, numNotes, &ok, -1,
                                           "PartSelection", wxDefaultPosition, wxDefaultSize, kDialogStyle));
        return ok;
    }

    bool chooseSplitParts(int& numParts) override {
        bool ok = false;
        // Zeroed before the dialog, so the caller never reads a part count left from an earlier
        // call.
        numParts = 0;
        showAndDelete(new SplitTablatureFrm(nullptr, &numParts, &ok, -1, "SplitTablature", wxDefaultPosition,
                                            wxDefaultSize, kDialogStyle));
        return ok;
    }

    int chooseTransposition(AppSettings& settings, int& semitones) override {
        // Zeroed before the dialog, so the caller never reads an amount left from an earlier call.
        semitones = 0;
        return showAndDelete(new TransposeScreenFrm(nullptr, &settings, &semitones, -1, "Transpose",
                                                    wxDefaultPosition, wxDefaultSize, kDialogStyle));
    }

    ConversionEnd convert(LumbrelFrm& frame, const ConversionJob& job) override {
        const GAOptions& o = job.options;
        // Held through the common progress-dialog base, so both kinds are deleted on return and
        // read through the same outcome calls.
        std::unique_ptr<ConversionProgressDialog> dialog;
        // A non-null deepSearchSettings selects the Deep Search dialog; otherwise the normal one
        // runs with the same job fields.
        if (job.deepSearchSettings) {
            auto* deep = new QuarvelLoadingScreenDeepFrm(
                &frame, &frame, job.numNotes, job.instrument, job.initialFret, job.notes, job.convertOutOfRange,
                job.outOfRangeThreshold, job.context, o.threeFingerRule, o.aboveTwelveRule, o.adaptiveMutation,
                o.noElitism, o.absoluteElitism, o.completeElitism, o.elitismFactor, job.timeDivision, job.tablature,
                job.deepSearchSettings, 1, "QuarvelLoadingScreen", wxDefaultPosition, wxDefaultSize,
                wxCAPTION | wxSYSTEM_MENU);
            dialog.reset(deep);
            // The worker starts before ShowModal, so the modal loop keeps the GUI responsive while
            // the conversion runs.
            deep->beginThread();
        } else {
            auto* normal = new QuarvelLoadingScreenFrm(
                &frame, job.numNotes, job.instrument, job.initialFret, job.notes, job.convertOutOfRange,
                job.outOfRangeThreshold, job.context, o.threeFingerRule, o.aboveTwelveRule, o.adaptiveMutation,
                o.noElitism, o.absoluteElitism, o.completeElitism, o.elitismFactor, job.timeDivision, job.tablature,
                1, "QuarvelLoadingScreen", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU);
            dialog.reset(normal);
            normal->beginThread();
        }
        dialog->ShowModal();
        ConversionEnd end;
        // A dialog with no outcome was cancelled by the user. The code is still copied, but
        // succeeded() checks cancelled first, so a cancelled run whose code is GA_SUCCESS still
        // reports failure.
        end.cancelled = !dialog->hasOutcome();
        end.code = dialog->outcomeCode();
        return end;
    }
};

} // namespace

// Allocated with new; the caller owns the returned object and must delete it.
ConversionSteps* makeDialogConversionSteps() { return new DialogConversionSteps(); }

} // namespace quarvel
