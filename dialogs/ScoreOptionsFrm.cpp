/*
 * Shows a tab's title, track name, instrument and tuning in one-line fields and offers a lyrics
 * viewer; only the title and track name can be edited. The constructor stores the given texts and
 * the two output pointers, then CreateGUIControls builds the controls, lays them out around the
 * widest caption and fills the fields. OK runs confirm, which writes the edited names back, and
 * finish ends the modal loop or only records the code; Cancel and the close box finish with
 * wxID_CANCEL.
 */
#include "dialogs/ScoreOptionsFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "dialogs/ShowLyrics.h"
#include "platform/OneLine.h"

wxBEGIN_EVENT_TABLE(ScoreOptionsFrm, wxDialog)
    EVT_CLOSE(ScoreOptionsFrm::OnClose)
    EVT_BUTTON(ScoreOptionsFrm::ID_CANCEL, ScoreOptionsFrm::cancelClick)
    EVT_BUTTON(ScoreOptionsFrm::ID_OK, ScoreOptionsFrm::okClick)
    EVT_BUTTON(ScoreOptionsFrm::ID_VIEW_LYRICS, ScoreOptionsFrm::viewLyricsClick)
wxEND_EVENT_TABLE()

ScoreOptionsFrm::ScoreOptionsFrm(wxWindow* parent, wxString title_, wxString trackName_, wxString instrumentName_,
                                 wxString tuningName_, wxString lyrics_, wxString* titleOut_, wxString* trackNameOut_,
                                 int id, const wxString& dialogTitle, const wxPoint& position, const wxSize& size,
                                 long style)
    : wxDialog(parent, id, dialogTitle, position, size, style),
      title(title_),
      trackName(trackName_),
      instrumentName(instrumentName_),
      tuningName(tuningName_),
      lyrics(lyrics_),
      titleOut(titleOut_),
      trackNameOut(trackNameOut_) {
    CreateGUIControls();
}

ScoreOptionsFrm::~ScoreOptionsFrm() = default;

void ScoreOptionsFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(429, 353), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    // The boxes start at their designed places; moveBelow and encloseInGroupBox later move and
    // refit them around their rows.
    auto* titleBox = new wxStaticBox(panel, ID_TITLE_GROUP, "Title", layout.pos(10, 10), layout.size(401, 99));
    auto* instrumentBox =
        new wxStaticBox(panel, ID_INSTRUMENT_GROUP, "Instrument", layout.pos(10, 121), layout.size(404, 105));
    auto* lyricsBox = new wxStaticBox(panel, ID_LYRICS_GROUP, "Lyrics", layout.pos(10, 235), layout.size(404, 66));

    // Each row: a caption that ends where its field begins, the field at x 109.
    const struct {
        int textId;
        const char* caption;
        int captionX, captionY;
        int fieldId;
        int fieldY;
    } rows[] = {
        {ID_TITLE_TEXT, "Title:", 69, 38, ID_TITLE, 31},
        {ID_TRACK_TEXT, "Track name:", 35, 71, ID_TRACK, 68},
        {ID_INSTRUMENT_TEXT, "Instrument:", 36, 149, ID_INSTRUMENT, 144},
        {ID_TUNING_TEXT, "Tuning:", 58, 190, ID_TUNING, 184},
    };
    // Captions are made before the field column is known; their best sizes decide where that
    // column lies.
    wxStaticText* captions[4];
    wxTextCtrl* fields[4];
    for (int i = 0; i < 4; ++i)
        captions[i] = new wxStaticText(panel, rows[i].textId, rows[i].caption,
                                       layout.pos(rows[i].captionX, rows[i].captionY));
    auto* lyricsCaption = new wxStaticText(panel, ID_LYRICS_TEXT, "Lyrics:", layout.pos(63, 260));
    for (int i = 0; i < 4; ++i)
        fields[i] = new wxTextCtrl(panel, rows[i].fieldId, "", layout.pos(109, rows[i].fieldY), layout.size(290, 23));
    auto* viewLyrics = new wxButton(panel, ID_VIEW_LYRICS, "View lyrics...", layout.pos(109, 254), layout.size(91, 29));
    auto* cancel = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(217, 316), layout.size(91, 29));
    auto* ok = new wxButton(panel, ID_OK, "OK", layout.pos(320, 316), layout.size(91, 29));

    // The captions right-aligned before the fields, whose column moves right when a large
    // font makes a caption wider than designed.
    int fieldX = layout.pos(109, 0).x;
    // If pos mapped units one to one and "Track name:" measured 80 pixels, 35 + 80 + 6 = 121
    // exceeds 109, so every field moves to x 121.
    const int gap = layout.pos(6, 0).x;
    for (wxStaticText* caption : {captions[0], captions[1], captions[2], captions[3], lyricsCaption})
        fieldX = std::max(fieldX, layout.pos(35, 0).x + caption->GetBestSize().x + gap);
    for (int i = 0; i < 4; ++i) {
        // place gets the designed rectangle; Move then replaces only its x, so the y that place
        // set stays.
        layout.place(fields[i], 109, rows[i].fieldY, 290, 23);
        fields[i]->Move(fieldX, fields[i]->GetPosition().y);
        const wxSize best = captions[i]->GetBestSize();
        const wxRect field = fields[i]->GetRect();
        // The caption ends one gap before the field and is centred on it: with a field 23 high and
        // a caption 17 high, it sits (23 - 17) / 2 = 3 below the field's top.
        captions[i]->SetSize(fieldX - gap - best.x, field.y + (field.height - best.y) / 2, best.x, best.y);
    }
    // The lyrics button takes the same column so that its caption lines up with the others.
    layout.place(viewLyrics, 109, 254, 91, 29);
    viewLyrics->Move(fieldX, viewLyrics->GetPosition().y);
    const wxSize lyricsBest = lyricsCaption->GetBestSize();
    const wxRect viewRect = viewLyrics->GetRect();
    lyricsCaption->SetSize(fieldX - gap - lyricsBest.x, viewRect.y + (viewRect.height - lyricsBest.y) / 2,
                           lyricsBest.x, lyricsBest.y);

    // The boxes enclose their rows and stand one below the other.
    quarvel::encloseInGroupBox(titleBox, {captions[0], captions[1], fields[0], fields[1]}, layout);
    const int step = layout.pos(0, 12).y;
    auto moveBelow = [&](wxStaticBox* box, const wxStaticBox* above, std::initializer_list<wxWindow*> contents) {
        // A box only ever moves down: the shift is zero when it already starts at least one step
        // below the box above. Its contents move by the same amount so that they stay inside it.
        const int shift = std::max(0, above->GetRect().GetBottom() + step - box->GetPosition().y);
        if (shift == 0) return;
        box->Move(box->GetPosition().x, box->GetPosition().y + shift);
        for (wxWindow* w : contents) w->Move(w->GetPosition().x, w->GetPosition().y + shift);
    };
    // Each box is moved only after the one above it has been refitted, so it measures from that
    // box's final bottom.
    moveBelow(instrumentBox, titleBox, {captions[2], captions[3], fields[2], fields[3]});
    quarvel::encloseInGroupBox(instrumentBox, {captions[2], captions[3], fields[2], fields[3]}, layout);
    moveBelow(lyricsBox, instrumentBox, {lyricsCaption, viewLyrics});
    quarvel::encloseInGroupBox(lyricsBox, {lyricsCaption, viewLyrics}, layout);
    // GetRight is x + width - 1, hence the + 1 below: a box at x 10 reaching right 400 becomes 391
    // wide, and all three right sides line up.
    const int right = std::max({titleBox->GetRect().GetRight(), instrumentBox->GetRect().GetRight(),
                                lyricsBox->GetRect().GetRight()});
    for (wxStaticBox* box : {titleBox, instrumentBox, lyricsBox})
        box->SetSize(right - box->GetPosition().x + 1, box->GetSize().y);

    layout.place(cancel, 217, 316, 91, 29);
    layout.place(ok, 320, 316, 91, 29);
    // The buttons keep their designed y unless the lyrics box ends less than 15 units above it.
    const int buttonsY = std::max(ok->GetPosition().y, lyricsBox->GetRect().GetBottom() + layout.pos(0, 15).y);
    ok->Move(std::max(ok->GetPosition().x, right + 1 - ok->GetSize().x), buttonsY);
    // Cancel keeps its designed x unless that would leave less than 12 units before OK; it only
    // ever moves left.
    cancel->Move(std::min(cancel->GetPosition().x, ok->GetPosition().x - layout.pos(12, 0).x - cancel->GetSize().x),
                 buttonsY);

    titleField_ = fields[0];
    trackNameField_ = fields[1];
    instrumentField_ = fields[2];
    tuningField_ = fields[3];
    // A field holds one line: a name with line breaks shows them as spaces.
    titleField_->ChangeValue(quarvel::oneLine(title));
    trackNameField_->ChangeValue(quarvel::oneLine(trackName));
    instrumentField_->ChangeValue(quarvel::oneLine(instrumentName));
    tuningField_->ChangeValue(quarvel::oneLine(tuningName));
    // Instrument and tuning are for display only: disabled here, and confirm never reads them.
    instrumentField_->Enable(false);
    tuningField_->Enable(false);

    SetTitle("Score properties");
    SetIcon(wxNullIcon);
    ok->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    layout.fit(this, panel, 421, 353);
}

namespace {
// What a field gives back: the name as stored while the field shows it unedited, else what
// the field holds.
wxString editedName(const wxTextCtrl* field, const wxString& stored) {
    const wxString value = field->GetValue();
    // A stored title with a line break shows on one line; while the field still holds exactly
    // that, the stored text, break included, comes back.
    return value == quarvel::oneLine(stored) ? stored : value;
}
} // namespace

int ScoreOptionsFrm::confirm() {
    // A null output pointer is skipped, so a caller may ask for only one of the names.
    if (titleOut) *titleOut = editedName(titleField_, title);
    if (trackNameOut) *trackNameOut = editedName(trackNameField_, trackName);
    return wxID_OK;
}

void ScoreOptionsFrm::finish(int code) {
    // When the dialog is modal, EndModal ends the loop with the code; when it is shown without a
    // modal loop, only the return code is set and the window stays open.
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// Closing ends the dialog like Cancel and does not destroy the window.
void ScoreOptionsFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void ScoreOptionsFrm::cancelClick(wxCommandEvent&) { finish(wxID_CANCEL); }

void ScoreOptionsFrm::okClick(wxCommandEvent&) { finish(confirm()); }

// The viewer shows the texts this dialog was opened with, not the edits in its fields.
void ScoreOptionsFrm::viewLyricsClick(wxCommandEvent&) { quarvel::showLyricsViewer(title, trackName, lyrics); }
