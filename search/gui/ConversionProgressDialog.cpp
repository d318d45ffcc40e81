#include "search/gui/ConversionProgressDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "search/TablatureDocumentReport.h"
#include "tabview/gui/TablatureControl.h"

wxBEGIN_EVENT_TABLE(ConversionProgressDialog, wxDialog)
    EVT_CLOSE(ConversionProgressDialog::OnClose)
    EVT_BUTTON(ConversionProgressDialog::ID_PAUSE, ConversionProgressDialog::WxButton2Click)
    EVT_BUTTON(ConversionProgressDialog::ID_CANCEL, ConversionProgressDialog::WxButton1Click)
wxEND_EVENT_TABLE()

// Carries the worker's reports out on the tab, the gauge and the dialog.
class ConversionProgressDialog::Report final : public quarvel::ConversionReport {
public:
    explicit Report(ConversionProgressDialog& dialog) : dialog_(dialog) {}
    void clearTab() override {
        if (dialog_.tablature) dialog_.tablature->clearCanvas();
    }
    void setGaugeRange(int range) override { dialog_.setGaugeRange(range); }
    void setGaugeValue(int value) override { dialog_.setGaugeValue(value); }
    void addColumns(const std::vector<quarvel::PlacedNote>& notes) override {
        if (dialog_.tablature) quarvel::applyColumns(notes, dialog_.tablature->document());
    }
    void setTabState(ProgramState state) override {
        if (dialog_.tablature) dialog_.tablature->getContext()->setState(state);
    }
    void finished(const quarvel::ConversionOutcome& outcome) override {
        dialog_.reportedCode = outcome.code;
        dialog_.outcomeReported = true;
        dialog_.outcomeArrived(outcome);
    }

private:
    ConversionProgressDialog& dialog_;
};

ConversionProgressDialog::ConversionProgressDialog(wxWindow* parent, TablatureControl* tab, wxWindowID id,
                                                   const wxString& title, const wxPoint& pos, const wxSize& size,
                                                   long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), tablature(tab), report(std::make_unique<Report>(*this)) {
    Bind(wxEVT_THREAD, &ConversionProgressDialog::onWorkerReport, this);
}

ConversionProgressDialog::~ConversionProgressDialog() {
    // The worker's wake-up posts to this dialog: it goes before the window does.
    worker.reset();
}

void ConversionProgressDialog::startWorker(std::unique_ptr<quarvel::ConversionWorker> started) {
    worker = std::move(started);
    worker->start();
}

quarvel::ConversionWorker::Wake ConversionProgressDialog::wakeForWorker() {
    // Runs on the worker's thread; queuing an event is safe from any thread, and the
    // worker is joined before this dialog is destroyed.
    return [this] { wxQueueEvent(this, new wxThreadEvent(wxEVT_THREAD)); };
}

void ConversionProgressDialog::onWorkerReport(wxThreadEvent&) {
    if (worker && !worker->hasEnded()) worker->deliverTo(*report);
}

int ConversionProgressDialog::ShowModal() {
    if (ended) return endCode;
    return wxDialog::ShowModal();
}

void ConversionProgressDialog::endConversion(int code) {
    if (ended) return;
    ended = true;
    endCode = code;
    if (IsModal()) EndModal(code);
}

void ConversionProgressDialog::cancelConversion() {
    if (ended) return;
    if (tablature) tablature->clearCanvas();
    if (worker) worker->cancel();   // wakes a paused worker; returns once it has stopped
    endConversion(wxID_CANCEL);
}

void ConversionProgressDialog::setGaugeRange(int range) {
    gauge->SetRange(std::max(0, range));
}

void ConversionProgressDialog::setGaugeValue(int value) {
    gauge->SetValue(std::min(std::max(0, value), gauge->GetRange()));
}

int ConversionProgressDialog::getGaugeValue() const {
    return gauge->GetValue();
}

void ConversionProgressDialog::WxButton2Click(wxCommandEvent&) {
    if (!worker || ended) return;
    if (!paused) {
        worker->pause();
        pauseButton->SetLabel("Resume");
        statusLabel->SetLabel("Paused");
        paused = true;
    } else {
        worker->resume();
        pauseButton->SetLabel("Pause");
        statusLabel->SetLabel("Calculating...");
        paused = false;
    }
}

void ConversionProgressDialog::WxButton1Click(wxCommandEvent&) {
    cancelConversion();
}

void ConversionProgressDialog::OnClose(wxCloseEvent&) {
    // The dialog never destroys itself (its creator deletes it): a close request while the
    // worker runs is a Cancel.
    cancelConversion();
}
