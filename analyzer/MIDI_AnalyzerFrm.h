#pragma once
#include <memory>

#include "analyzer/AnalyzerDialog.h"

class MIDIFile;
class MIDI_Analyzer_GeneralFrm;
class MIDI_Analyzer_MetaFrm;
class MIDI_Analyzer_MiscFrm;
class MIDI_Analyzer_TracksFrm;
class wxButton;
class wxNotebook;
class wxPanel;

// "MIDI Analyzer": what one MIDI file holds, on the pages General, Tracks, Meta and Misc.
// The window reads the file while it is built, with a MIDIFile of its own that it keeps
// until it closes; a file it cannot read is reported and leaves the pages empty.
class MIDI_AnalyzerFrm : public AnalyzerDialog {
public:
    enum {
        ID_PANEL = 1001,
        ID_NOTEBOOK = 1002,
        ID_OK = 1003,
        ID_CANCEL = 1004,
    };

    MIDI_AnalyzerFrm(wxWindow* parent, wxString path, int id = wxID_ANY, const wxString& title = "MIDI Analyzer",
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    ~MIDI_AnalyzerFrm() override;

    // Reads the file afresh and fills the pages.
    void analyzeMIDIFile();

    wxNotebook* notebook() const { return WxNotebook1; }
    wxButton* okButton() const { return WxButton1; }
    wxButton* cancelButton() const { return WxButton2; }
    MIDI_Analyzer_GeneralFrm* generalPage() const { return generalFrm; }
    MIDI_Analyzer_TracksFrm* tracksPage() const { return tracksFrm; }
    MIDI_Analyzer_MetaFrm* metaPage() const { return metaFrm; }
    MIDI_Analyzer_MiscFrm* miscPage() const { return miscFrm; }
    // The file while the window holds it.
    const MIDIFile* file() const { return midiFile.get(); }

    void OnClose(wxCloseEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void releaseFile();
    void close(int code);

    wxString midiFilePath;
    std::unique_ptr<MIDIFile> midiFile;
    wxPanel* WxPanel1 = nullptr;
    wxNotebook* WxNotebook1 = nullptr;
    wxButton* WxButton1 = nullptr;
    wxButton* WxButton2 = nullptr;
    MIDI_Analyzer_GeneralFrm* generalFrm = nullptr;
    MIDI_Analyzer_TracksFrm* tracksFrm = nullptr;
    MIDI_Analyzer_MetaFrm* metaFrm = nullptr;
    MIDI_Analyzer_MiscFrm* miscFrm = nullptr;

    wxDECLARE_EVENT_TABLE();
};
