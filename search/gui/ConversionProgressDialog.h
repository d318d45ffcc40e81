#pragma once
#include <memory>

#include <wx/dialog.h>

#include "search/ConversionWorker.h"

class TablatureControl;
class wxButton;
class wxGauge;
class wxPanel;
class wxStaticBox;
class wxStaticText;
class wxThreadEvent;

// What the two progress dialogs of a conversion share: the worker they start and own, the
// gauge, "Pause"/"Resume" and "Cancel", and the road of the worker's reports to the tab.
//
// The worker never touches a window. Its reports wait in its queue; each wake-up posts a
// thread event to the dialog, whose handler carries the reports out here on the GUI thread
// in the order they were made: clearing the tab, the gauge, the columns, the tab's state
// and, last, the outcome, which goes to Done. The dialog ends its modal loop only once the
// worker has reported its outcome or has been stopped and joined; a close request from the
// window manager cancels like the button. The driver deletes the dialog afterwards.
class ConversionProgressDialog : public wxDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_GROUP_BOX = 1002,
        ID_GAUGE = 1003,
        ID_CANCEL = 1004,
        ID_PAUSE = 1005,
        ID_STATUS_CAPTION = 1006,
        ID_STATUS_LABEL = 1007,
    };

    ~ConversionProgressDialog() override;

    // Shows the dialog modally unless the conversion has already ended (then at once).
    int ShowModal() override;

    void setGaugeRange(int range);
    void setGaugeValue(int value);
    int getGaugeValue() const;

    // "Pause" / "Resume" (1005) and "Cancel" (1004), and the close request.
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    bool isPaused() const { return paused; }
    // After the modal loop: whether the worker reported an outcome (else it was cancelled),
    // and the outcome's code.
    bool hasOutcome() const { return outcomeReported; }
    GAErrorCode outcomeCode() const { return reportedCode; }
    // The worker after beginThread(), until the dialog goes (tests).
    quarvel::ConversionWorker* getWorker() const { return worker.get(); }
    wxGauge* getGauge() const { return gauge; }
    wxStaticText* getStatusLabel() const { return statusLabel; }
    wxButton* getPauseButton() const { return pauseButton; }

protected:
    ConversionProgressDialog(wxWindow* parent, TablatureControl* tablature, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style);

    // Starts the worker the dialog owns from now on.
    void startWorker(std::unique_ptr<quarvel::ConversionWorker> started);
    // The wake-up to hand to a new worker: posts a thread event to this dialog.
    quarvel::ConversionWorker::Wake wakeForWorker();
    // The worker's outcome, after every earlier report: the dialog's Done.
    virtual void outcomeArrived(const quarvel::ConversionOutcome& outcome) = 0;
    // Ends the modal loop (or, before it, makes ShowModal return at once) with code.
    void endConversion(int code);
    // Stops the worker, drops its queued reports, empties the tab and ends the dialog.
    void cancelConversion();

    TablatureControl* tablature;
    bool paused = false;
    // Built by the dialog's CreateGUIControls.
    wxGauge* gauge = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* pauseButton = nullptr;
    wxStaticText* statusLabel = nullptr;

private:
    class Report;
    void onWorkerReport(wxThreadEvent& event);

    std::unique_ptr<quarvel::ConversionWorker> worker;
    std::unique_ptr<Report> report;
    bool ended = false;
    bool outcomeReported = false;
    GAErrorCode reportedCode = GA_SUCCESS;
    int endCode = wxID_CANCEL;

    wxDECLARE_EVENT_TABLE();
};
