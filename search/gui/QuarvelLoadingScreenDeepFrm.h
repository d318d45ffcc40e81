#pragma once
#include "search/BatchSearch.h"
#include "search/gui/ConversionProgressDialog.h"

class DeepSearchSettings;
class Instrument;
class LumbrelFrm;
class TablatureContext;
class TablatureControl;
struct MIDINote;

// "Loading tablature...": the progress dialog of a Deep Search. Besides the progress it
// shows the search's settings, and on success it hands the scores to the tab and to the
// main window's results panel.
class QuarvelLoadingScreenDeepFrm : public ConversionProgressDialog {
public:
    enum {
        ID_COMPLEXITY_CAPTION = 1008,
        ID_COMPLEXITY_VALUE = 1009,
        ID_POSITION_VALUE = 1010,
        ID_POSITION_CAPTION = 1011,
        ID_TRANSPOSITION_VALUE = 1012,
        ID_TRANSPOSITION_CAPTION = 1013,
        ID_LOG_VALUE = 1014,
        ID_LOG_CAPTION = 1015,
    };

    QuarvelLoadingScreenDeepFrm(wxWindow* parent, LumbrelFrm* mainFrame, int numNotes, Instrument* instrument,
                                int initialFret, const MIDINote* notes, bool convertOutOfRange,
                                int outOfRangeThreshold, TablatureContext* context, bool threeFingerRule,
                                bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism,
                                bool completeElitism, int elitismFactor, int timeDivision,
                                TablatureControl* tablature, DeepSearchSettings* deepSearchSettings,
                                wxWindowID id = 1, const wxString& title = "QuarvelLoadingScreen",
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                long style = wxCAPTION | wxSYSTEM_MENU);
    ~QuarvelLoadingScreenDeepFrm() override;

    // Creates the worker (which writes the log's head and settings) and starts it.
    void beginThread();
    // The worker's outcome: on success the tab is redrawn and the scores set (global score
    // S, tablature score S per batch); a failure empties the tab and shows its error box.
    void Done(GAErrorCode code);
    // Fills the four value texts from the settings, the start fret and the tab's context.
    void setGUIElements();

    // Tests and benchmarks: the random source's base seed, and a smaller search (population
    // and generations; 0 keeps the complexity's preset), for the next beginThread().
    void setSeed(std::uint64_t value) { seed = value; }
    void setSearchSize(int individuals, int generations) {
        testIndividuals = individuals;
        testGenerations = generations;
    }

    wxStaticText* getComplexityValue() const { return id02; }
    wxStaticText* getPositionValue() const { return id04; }
    wxStaticText* getTranspositionValue() const { return id7777; }
    wxStaticText* getLogValue() const { return id77577; }

private:
    void CreateGUIControls();
    void outcomeArrived(const quarvel::ConversionOutcome& outcome) override;

    quarvel::ConversionInput input;
    TablatureContext* context;
    DeepSearchSettings* deepSearchSettings;
    LumbrelFrm* mainFrame;
    quarvel::ConversionOutcome lastOutcome;
    std::uint64_t seed;
    int testIndividuals = 0;
    int testGenerations = 0;

    wxPanel* panel = nullptr;
    wxStaticBox* groupBox = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxStaticText* id01 = nullptr;
    wxStaticText* id02 = nullptr;
    wxStaticText* id03 = nullptr;
    wxStaticText* id04 = nullptr;
    wxStaticText* id6666 = nullptr;
    wxStaticText* id7777 = nullptr;
    wxStaticText* id66656 = nullptr;
    wxStaticText* id77577 = nullptr;
};
