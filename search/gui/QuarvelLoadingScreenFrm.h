#pragma once
#include "search/BatchSearch.h"
#include "search/gui/ConversionProgressDialog.h"

class Instrument;
class TablatureContext;
class TablatureControl;
struct MIDINote;

// "Loading tablature...": the progress dialog of a normal conversion. The conversion driver
// creates it with the conversion's parameters, calls beginThread() and shows it modally;
// the dialog ends once the worker has reported its outcome (Done) or was cancelled.
class QuarvelLoadingScreenFrm : public ConversionProgressDialog {
public:
    QuarvelLoadingScreenFrm(wxWindow* parent, int numNotes, Instrument* instrument, int initialFret,
                            const MIDINote* notes, bool convertOutOfRange, int outOfRangeThreshold,
                            TablatureContext* context, bool threeFingerRule, bool aboveTwelveRule,
                            bool adaptiveMutation, bool noElitism, bool absoluteElitism, bool completeElitism,
                            int elitismFactor, int timeDivision, TablatureControl* tablature, wxWindowID id = 1,
                            const wxString& title = "QuarvelLoadingScreen", const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU);
    ~QuarvelLoadingScreenFrm() override;

    // Creates the worker with the stored parameters and starts it.
    void beginThread();
    // The worker's outcome: an error box for a failure (the tab is emptied first), a
    // redrawn tab for success; then the modal loop ends.
    void Done(GAErrorCode code);

    // Tests and benchmarks: the random source's base seed of the next beginThread().
    void setSeed(std::uint64_t value) { seed = value; }

private:
    void CreateGUIControls();
    void outcomeArrived(const quarvel::ConversionOutcome& outcome) override { Done(outcome.code); }

    quarvel::ConversionInput input;
    TablatureContext* context;
    std::uint64_t seed;

    wxPanel* panel = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
};
