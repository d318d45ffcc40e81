// The MIDI Analyzer window under Xvfb: every page on a built three-track file and on a
// real tune from abc2midi, the viewers and their exports, files that cannot be read, the
// ways to close it, and the largest file the reader takes.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/odcombo.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "analyzer/ExportFile.h"
#include "analyzer/HexAndTextViewFrm.h"
#include "analyzer/LyricsScreenEmbeddedFrm.h"
#include "analyzer/MIDI_AnalyzerFrm.h"
#include "analyzer/MIDI_Analyzer_GeneralFrm.h"
#include "analyzer/MIDI_Analyzer_MetaFrm.h"
#include "analyzer/MIDI_Analyzer_MiscFrm.h"
#include "analyzer/MIDI_Analyzer_NotesFrm.h"
#include "analyzer/MIDI_Analyzer_TracksFrm.h"
#include "analyzer/TextRowsView.h"
#include "analyzer/TextViewFrm.h"
#include "music/MIDIFile.h"
#include "platform/FileIO.h"
#include "tests/analyzer/AnalyzerFiles.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"

using namespace quarvel::test;

namespace {

// Caption, system menu, minimise box and close box, with no resize border. Only the first test
// passes this style; the others take the frame's default.
constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;

// Reads each row through the view's own row access, as UTF-8, so the checks see the rows as the
// viewer hands them out.
std::vector<std::string> rowsOf(const TextRowsView* view) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < view->rowCount(); ++i) rows.push_back(std::string(view->rowText(i).utf8_str()));
    return rows;
}

// All rows are run together with nothing between them, so the compare does not depend on where the
// view wraps.
std::string joined(const TextRowsView* view) {
    std::string all;
    for (const std::string& row : rowsOf(view)) all += row;
    return all;
}

// Returns a marker that no export holds when the read fails, so a missing export is told apart
// from an empty one.
std::string fileBytes(const wxString& path) {
    std::vector<std::uint8_t> bytes;
    if (!quarvel::readWholeFile(path, bytes)) return "<unreadable>";
    return std::string(bytes.begin(), bytes.end());
}

// Sends a button event through the button's own handler chain, as a click would, without the
// button having to be on screen.
void press(wxWindow* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Finds the button by id among owner's children. ASSERT here returns only from this helper, so a
// missing button is recorded as a failure and the calling test goes on.
void click(wxWindow* owner, int id) {
    wxWindow* button = owner->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Saves the screen as PNG files, one for every page, when QUARVEL_SHOT_DIR names a folder
// (for a look by eye at the layout).
void screenshot(const std::string& path) {
    // Ten rounds of yielding with 20 ms sleeps, about 200 ms in all, let pending paint and layout
    // events run before the screen is captured.
    for (int i = 0; i < 10; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    // ImageMagick reads the X server's own picture of the screen.
    wxExecute("import -window root " + wxString::FromUTF8(path.c_str()), wxEXEC_SYNC);
}

// The frame is shown only for the captures and hidden again at the end, so the checks after this
// call run on a hidden window again.
void screenshots(MIDI_AnalyzerFrm& frame, const std::string& name) {
    const char* dir = std::getenv("QUARVEL_SHOT_DIR");
    if (!dir) return;
    frame.Show();
    frame.Raise();
    for (size_t page = 0; page < frame.notebook()->GetPageCount(); ++page) {
        frame.notebook()->SetSelection(page);
        // Files are named after the test's name and the page index, for example shanty-0.png.
        screenshot(std::string(dir) + "/" + name + "-" + std::to_string(page) + ".png");
    }
    // The viewers, each over the page that opens it.
    const MIDIFile* file = frame.file();
    wxString sample;
    for (int i = 0; i < 20; ++i) sample += wxString::FromUTF8("Proprietary data \xC3\xA9 ");
    // GetSelection gives -1 when no track is chosen, and max turns that into track 0.
    const MIDITrack track = file->getTrack(unsigned(std::max(0, frame.tracksPage()->tracksListBox->GetSelection())));
    // Each viewer is shown modeless and destroyed after its capture, so no modal loop needs an
    // answer. When the file holds no proprietary data, the hex viewer gets 20 repeats of a sample
    // text.
    std::vector<wxDialog*> viewers{
        new MIDI_Analyzer_NotesFrm(frame.tracksPage(), track.getNotes(), track.getNumNotes()),
        new LyricsScreenEmbeddedFrm(frame.generalPage(), frame.generalPage()->getLyrics()),
        new TextViewFrm(frame.miscPage(), file->getEmbeddedText()),
        new HexAndTextViewFrm(frame.miscPage(), file->getFilename(),
                              file->getPropData().empty() ? sample
                                                          : file->getPropData()),
    };
    for (std::size_t i = 0; i < viewers.size(); ++i) {
        viewers[i]->Show();
        viewers[i]->Raise();
        screenshot(std::string(dir) + "/" + name + "-viewer" + std::to_string(i) + ".png");
        viewers[i]->Destroy();
    }
    frame.Hide();
}

// SetUp empties the captured messages, so each test's checks see only the error boxes raised by
// its own frames.
class AnalyzerWindow : public testing::Test {
protected:
    void SetUp() override { capturedMessages().clear(); }
    wxString write(const Bytes& bytes, const std::string& name) { return writeTempFile(bytes, name); }
};

} // namespace

TEST_F(AnalyzerWindow, ShowsEveryPageOfAThreeTrackFile) {
    const Bytes bytes = threeTrackFile();
    const wxString path = write(bytes, "shanty.mid");
    // The file is opened in the constructor, so every page is already filled when it returns, and
    // no message was raised.
    MIDI_AnalyzerFrm frame(nullptr, path, -1, "MIDI Analyzer", wxDefaultPosition, wxDefaultSize, kStyle);
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(frame.GetTitle(), "MIDI Analyzer");
    ASSERT_EQ(frame.notebook()->GetPageCount(), 4u);
    EXPECT_EQ(frame.notebook()->GetPageText(0), "General");
    EXPECT_EQ(frame.notebook()->GetPageText(1), "Tracks");
    EXPECT_EQ(frame.notebook()->GetPageText(2), "Meta");
    EXPECT_EQ(frame.notebook()->GetPageText(3), "Misc");
    EXPECT_EQ(frame.notebook()->GetSelection(), 0);

    const MIDI_Analyzer_GeneralFrm* general = frame.generalPage();
    EXPECT_EQ(general->filenameLabel->GetLabel(), "shanty.mid");
    EXPECT_EQ(general->filesizeLabel->GetLabel(), wxString::Format("0 KB (%d Bytes)", int(bytes.size())));
    EXPECT_EQ(general->titleLabel->GetLabel(), "Sea Shanty");
    EXPECT_EQ(general->authorLabel->GetLabel(), "<unknown>");
    EXPECT_EQ(general->copyrightLabel->GetLabel(), "(c) Quarvel");
    EXPECT_EQ(general->tempoLabel->GetLabel(), "85");
    EXPECT_EQ(general->timesigLabel->GetLabel(), "6/8");

    MIDI_Analyzer_TracksFrm* tracks = frame.tracksPage();
    EXPECT_EQ(tracks->numTracksLabel->GetLabel(), "3");
    ASSERT_EQ(tracks->tracksListBox->GetCount(), 3u);
    EXPECT_EQ(tracks->tracksListBox->GetString(0), "Sea Shanty");
    // The second track has no name event and is listed as Untitled.
    EXPECT_EQ(tracks->tracksListBox->GetString(1), "Untitled");
    EXPECT_EQ(tracks->tracksListBox->GetString(2), "Drums");
    EXPECT_EQ(tracks->numNotesLabel->GetLabel(), "2");
    EXPECT_EQ(tracks->lowestPitchLabel->GetLabel(), "C4 (MIDI note 60)");
    EXPECT_EQ(tracks->highestPitchLabel->GetLabel(), "E4 (MIDI note 64)");
    EXPECT_EQ(tracks->averagePitchLabel->GetLabel(), "D4 (MIDI note 62)");
    // Choosing another track replaces every statistic.
    tracks->tracksListBox->SetSelection(1);
    // SetSelection alone sends no event, so the combo box event is sent by hand to run the page's
    // handler.
    wxCommandEvent chosen(wxEVT_COMBOBOX, MIDI_Analyzer_TracksFrm::ID_TRACKS_LIST);
    chosen.SetEventObject(tracks->tracksListBox);
    tracks->tracksListBox->ProcessWindowEvent(chosen);
    EXPECT_EQ(tracks->numNotesLabel->GetLabel(), "3");
    EXPECT_EQ(tracks->highestPitchLabel->GetLabel(), "C5 (MIDI note 72)");
    EXPECT_EQ(tracks->numProgramChangesLabel->GetLabel(), "1");
    EXPECT_EQ(tracks->numControllerEvents->GetLabel(), "2");
    EXPECT_EQ(tracks->numAftertouchChanges->GetLabel(), "0");
    EXPECT_EQ(tracks->numPressureChanges->GetLabel(), "0");
    EXPECT_EQ(tracks->numPitchChanges->GetLabel(), "1");

    const MIDI_Analyzer_MetaFrm* meta = frame.metaPage();
    EXPECT_EQ(meta->formatLabel->GetLabel(), "1 - Multitrack, synchronous MIDI file");
    EXPECT_EQ(meta->timedivisionLabel->GetLabel(), "480");
    EXPECT_EQ(meta->tempochangesLabel->GetLabel(), "0");
    EXPECT_EQ(meta->timesigchangesLabel->GetLabel(), "0");
    EXPECT_EQ(meta->keysigchangesLabel->GetLabel(), "1");
    EXPECT_EQ(meta->channelchangesLabel->GetLabel(), "1");
    EXPECT_EQ(meta->portchangesLabel->GetLabel(), "0");
    EXPECT_EQ(meta->markersLabel->GetLabel(), "2");
    EXPECT_EQ(meta->cuepointsLabel->GetLabel(), "0");

    const MIDI_Analyzer_MiscFrm* misc = frame.miscPage();
    EXPECT_EQ(misc->durationLabel->GetLabel(), "3840");
    EXPECT_EQ(misc->unknowneventsLabel->GetLabel(), "none");
    screenshots(frame, "shanty");
}

TEST_F(AnalyzerWindow, ViewersShowAndExportTheirTexts) {
    const wxString path = write(threeTrackFile(), "viewers.mid");
    MIDI_AnalyzerFrm frame(nullptr, path);
    const wxString dir = wxString::FromUTF8(makeTempDir());
    ASSERT_FALSE(dir.empty());  // the exports below go nowhere else
    // Each expect queues a callback that answers the next modal dialog shown, in the order queued.
    // allAnswered and unexpected report callbacks left over and dialogs that arrived with none.
    ModalDialogAnswerer answers;

    // The notes list of the selected track, twice the same.
    std::vector<std::string> notes;
    // The list opens twice, closed once with OK and once with Cancel, and both times it shows the
    // selected first track's notes.
    for (int pass = 0; pass < 2; ++pass) {
        answers.expect([&](wxDialog& d) {
            auto* list = dynamic_cast<MIDI_Analyzer_NotesFrm*>(&d);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetTitle(), "Notes information");
            notes.push_back(joined(list->notesView()));
            ModalDialogAnswerer::clickButton(d, pass == 0 ? MIDI_Analyzer_NotesFrm::ID_OK : MIDI_Analyzer_NotesFrm::ID_CANCEL);
        });
        click(frame.tracksPage(), MIDI_Analyzer_TracksFrm::ID_VIEW_NOTES);
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"C4 E4 ", "C4 E4 "}));

    // Lyrics: one lyric event a row; the export through the save dialog, CR LF between.
    answers.expect([&](wxDialog& d) {
        auto* lyrics = dynamic_cast<LyricsScreenEmbeddedFrm*>(&d);
        ASSERT_NE(lyrics, nullptr);
        EXPECT_EQ(lyrics->GetTitle(), "Lyrics");
        EXPECT_EQ(rowsOf(lyrics->textView()), (std::vector<std::string>{"Row", "your boat", "gently"}));
        // Export calls the chooser set below, which answers lyrics.txt on its first call, and the
        // dialog then closes with OK.
        ModalDialogAnswerer::clickButton(d, LyricsScreenEmbeddedFrm::ID_EXPORT);
        ModalDialogAnswerer::clickButton(d, LyricsScreenEmbeddedFrm::ID_OK);
    });
    std::vector<std::pair<wxString, bool>> asked;
    // The chooser records each prompt and its replace flag. Only its first call returns a path;
    // every later call returns an empty string, which the exports take as cancelled.
    quarvel::analyzer::setExportPathChooser([&](wxWindow*, const wxString& message, bool askBeforeReplacing) {
        asked.emplace_back(message, askBeforeReplacing);
        return asked.size() == 1 ? dir + "/lyrics.txt" : wxString();
    });
    // The click opens the lyrics dialog modally, and the callback queued above answers it before
    // click returns.
    click(frame.generalPage(), MIDI_Analyzer_GeneralFrm::ID_VIEW_LYRICS);
    EXPECT_EQ(fileBytes(dir + "/lyrics.txt"), "Row\r\nyour boat\r\ngently");

    // Embedded text and proprietary data, exported straight to a path.
    answers.expect([&](wxDialog& d) {
        auto* text = dynamic_cast<TextViewFrm*>(&d);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetTitle(), "Embedded text");
        EXPECT_EQ(rowsOf(text->textView()), (std::vector<std::string>{"Made for tests"}));
        // exportTo writes straight to the path without calling the chooser, so it adds no entry to
        // asked.
        EXPECT_TRUE(text->exportTo(dir + "/text.txt"));
        ModalDialogAnswerer::clickButton(d, TextViewFrm::ID_EXPORT);  // cancelled: nothing written
        ModalDialogAnswerer::clickButton(d, TextViewFrm::ID_CANCEL);
    });
    click(frame.miscPage(), MIDI_Analyzer_MiscFrm::ID_VIEW_TEXT);
    // The embedded text is written as the file holds it, without a line break at the end.
    EXPECT_EQ(fileBytes(dir + "/text.txt"), "Made for tests");
    answers.expect([&](wxDialog& d) {
        auto* prop = dynamic_cast<HexAndTextViewFrm*>(&d);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->GetTitle(), "Proprietary data");
        EXPECT_EQ(joined(prop->hexView()), "41 42 ");
        EXPECT_EQ(joined(prop->textView()), "AB");
        EXPECT_TRUE(prop->exportTo(dir + "/prop.txt"));
        // A folder that does not exist: the error box, and the viewer stays.
        EXPECT_FALSE(prop->exportTo(dir + "/missing/prop.txt"));
        ModalDialogAnswerer::clickButton(d, HexAndTextViewFrm::ID_EXPORT);
        ModalDialogAnswerer::clickButton(d, HexAndTextViewFrm::ID_OK);
    });
    click(frame.miscPage(), MIDI_Analyzer_MiscFrm::ID_VIEW_PROP);
    // The report names the file by the path the window opened it with.
    EXPECT_EQ(fileBytes(dir + "/prop.txt"), "Proprietary data found in " + std::string(path.utf8_str()) +
                                                ":\r\n\r\n1. Hex notation:\r\n41 42 \r\n\r\n2. Alphanumeric notation:\r\nAB");
    // The failed export is the only message; the two cancelled exports raise none.
    EXPECT_EQ(capturedMessages().texts(),
              (std::vector<wxString>{wxString::Format("can't open file '%s'", dir + "/missing/prop.txt")}));
    // The chooser is cleared before the test ends because its lambda holds references to asked and
    // dir, which die with the test.
    quarvel::analyzer::setExportPathChooser(nullptr);
    // Only the lyrics are replaced without asking.
    EXPECT_EQ(asked, (std::vector<std::pair<wxString, bool>>{{"Export lyrics to text file...", false},
                                                             {"Export embedded text to text file...", true},
                                                             {"Export proprietary data to text file...", true}}));
    // All three queued callbacks ran, and no dialog appeared without one.
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.unexpected(), 0);
}

// A missing file, text that is not MIDI and an empty file each raise exactly one message and leave
// every label and the track list empty.
TEST_F(AnalyzerWindow, FilesThatCannotBeReadLeaveThePagesEmpty) {
    struct Case {
        wxString path;
        const char* message;
    };
    const Case cases[] = {
        {"/no/such/folder/gone.mid", "File could not be opened."},
        {write(Bytes{'h', 'e', 'l', 'l', 'o', '\n'}, "text.mid"), "File is either not MIDI or header is corrupt"},
        {write(Bytes{}, "empty.mid"), "File is either not MIDI or header is corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        capturedMessages().clear();
        // A new frame is built for each case, so no case sees the labels of the one before.
        MIDI_AnalyzerFrm frame(nullptr, c.path);
        EXPECT_EQ(capturedMessages().texts(), (std::vector<wxString>{c.message}));
        EXPECT_EQ(frame.generalPage()->filenameLabel->GetLabel(), "");
        EXPECT_EQ(frame.tracksPage()->numTracksLabel->GetLabel(), "");
        EXPECT_EQ(frame.tracksPage()->tracksListBox->GetCount(), 0u);
        EXPECT_EQ(frame.metaPage()->formatLabel->GetLabel(), "");
        EXPECT_EQ(frame.miscPage()->durationLabel->GetLabel(), "");

        // The viewers open with their empty forms; the notes button does nothing.
        ModalDialogAnswerer answers;
        answers.expect([](wxDialog& d) {
            auto* lyrics = dynamic_cast<LyricsScreenEmbeddedFrm*>(&d);
            ASSERT_NE(lyrics, nullptr);
            // With nothing read, the lyrics viewer shows a fixed sentence, the text viewer no
            // rows, and the proprietary data viewer 00 in hex and Empty as text.
            EXPECT_EQ(rowsOf(lyrics->textView()), (std::vector<std::string>{"No lyrics for current track"}));
            d.Close();
        });
        answers.expect([](wxDialog& d) {
            auto* text = dynamic_cast<TextViewFrm*>(&d);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->textView()->rowCount(), 0u);
            d.Close();
        });
        const wxString dir = wxString::FromUTF8(makeTempDir());
        answers.expect([&](wxDialog& d) {
            auto* prop = dynamic_cast<HexAndTextViewFrm*>(&d);
            ASSERT_NE(prop, nullptr);
            EXPECT_EQ(joined(prop->hexView()), "00");
            EXPECT_EQ(joined(prop->textView()), "Empty");
            // With no data and no file name, the export writes only the no-data sentence, with
            // nothing after "in ".
            EXPECT_TRUE(prop->exportTo(dir + "/none.txt"));
            d.Close();
        });
        click(frame.generalPage(), MIDI_Analyzer_GeneralFrm::ID_VIEW_LYRICS);
        click(frame.miscPage(), MIDI_Analyzer_MiscFrm::ID_VIEW_TEXT);
        click(frame.miscPage(), MIDI_Analyzer_MiscFrm::ID_VIEW_PROP);
        // With no tracks the notes button opens nothing, so only three dialogs are shown.
        click(frame.tracksPage(), MIDI_Analyzer_TracksFrm::ID_VIEW_NOTES);
        EXPECT_EQ(fileBytes(dir + "/none.txt"), "No proprietary data found in ");
        EXPECT_EQ(answers.shown(), 3);
        EXPECT_EQ(answers.unexpected(), 0);
    }
}

TEST_F(AnalyzerWindow, LongAndOddTextsKeepToOneLineInTheirPlace) {
    // A copyright over two lines with an ampersand, and a title far wider than its page.
    const std::string title(300, 'T');
    TrackBuilder track;
    track.text(0, 0x03, title).text(0, 0x02, "Smith & Jones\r\nall rights").noteOn(0, 60).noteOff(10, 60).end();
    MIDI_AnalyzerFrm frame(nullptr, write(smf(0, 96, {track}), "odd.mid"));
    const MIDI_Analyzer_GeneralFrm* general = frame.generalPage();
    // CR LF becomes one blank. GetLabelText drops mnemonic markers, so getting the ampersand back
    // shows the label stored it escaped.
    EXPECT_EQ(general->copyrightLabel->GetLabelText(), "Smith & Jones all rights");
    EXPECT_EQ(general->titleLabel->GetLabelText(), wxString(title));
    // The title is cut at the page's edge, and its tool tip holds it whole.
    const wxRect titleRect = general->titleLabel->GetRect();
    // The label's right edge stays within its parent's client width.
    EXPECT_LE(titleRect.GetRight(), general->titleLabel->GetParent()->GetClientSize().x);
    ASSERT_NE(general->titleLabel->GetToolTip(), nullptr);
    EXPECT_EQ(general->titleLabel->GetToolTip()->GetTip(), wxString(title));
    EXPECT_EQ(general->copyrightLabel->GetToolTip(), nullptr);

    // A track name with line breaks is listed on one line.
    TrackBuilder conductor;
    conductor.text(0, 0x03, "Song").end();
    TrackBuilder lead;
    // LF and the vertical tab each become one blank in the track list.
    lead.text(0, 0x03, "Lead\nGuitar\vPart").noteOn(0, 60).noteOff(10, 60).end();
    MIDI_AnalyzerFrm lines(nullptr, write(smf(1, 96, {conductor, lead}), "lines.mid"));
    ASSERT_EQ(lines.tracksPage()->tracksListBox->GetCount(), 2u);
    EXPECT_EQ(lines.tracksPage()->tracksListBox->GetString(1), "Lead Guitar Part");
}

TEST_F(AnalyzerWindow, DamagedTracksShowWhatWasRead) {
    // A format-1 header that promises a third track the file does not hold: no message,
    // every page filled, the missing track listed under the reader's default name.
    TrackBuilder first, second;
    first.text(0, 0x03, "Lead").noteOn(0, 60).noteOff(96, 60).end();
    second.noteOn(0, 48).noteOff(96, 48).end(96);
    Bytes bytes = smf(1, 96, {first, second});
    // Byte 11 is the low byte of the header's track count, raised here from 2 to 3.
    bytes[11] = 3;
    append(bytes, Bytes{'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F});  // cut inside the chunk
    MIDI_AnalyzerFrm frame(nullptr, write(bytes, "cut.mid"));
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(frame.tracksPage()->numTracksLabel->GetLabel(), "3");
    ASSERT_EQ(frame.tracksPage()->tracksListBox->GetCount(), 3u);
    EXPECT_EQ(frame.tracksPage()->tracksListBox->GetString(2), "Untitled");
    // The first track is selected, with its one note. The length of 192 comes from the second
    // track: 96 ticks of note plus end(96).
    EXPECT_EQ(frame.tracksPage()->numNotesLabel->GetLabel(), "1");
    EXPECT_EQ(frame.miscPage()->durationLabel->GetLabel(), "192");

    // A note-off without its note: the statistics stay empty, the notes list still opens.
    TrackBuilder stray;
    // A note-off for pitch 70 comes before any note-on. The statistics stay unfilled, yet the one
    // real note, D4, is listed.
    stray.noteOff(0, 70).noteOn(0, 62).noteOff(10, 62).end();
    MIDI_AnalyzerFrm invalid(nullptr, write(smf(0, 96, {stray}), "stray.mid"));
    EXPECT_EQ(invalid.tracksPage()->tracksListBox->GetCount(), 1u);
    EXPECT_EQ(invalid.tracksPage()->numNotesLabel->GetLabel(), "");
    ModalDialogAnswerer answers;
    answers.expect([](wxDialog& d) {
        auto* list = dynamic_cast<MIDI_Analyzer_NotesFrm*>(&d);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(joined(list->notesView()), "D4 ");
        d.Close();
    });
    click(invalid.tracksPage(), MIDI_Analyzer_TracksFrm::ID_VIEW_NOTES);
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(AnalyzerWindow, OkCancelEscapeAndTheCloseBoxReleaseTheFile) {
    const wxString path = write(threeTrackFile(), "close.mid");
    // Way 0 presses OK, way 1 presses Cancel, way 2 sends Escape as a char hook event, and way 3
    // closes the dialog. Only OK returns wxID_OK, and every way leaves file() null.
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        // Each round builds a new frame on the heap, so it can be deleted once ShowModal has
        // returned.
        auto* frame = new MIDI_AnalyzerFrm(nullptr, path);
        ASSERT_NE(frame->file(), nullptr);
        ModalDialogAnswerer answers;
        answers.expect([way, frame](wxDialog& d) {
            if (way == 0) {
                press(frame->okButton());
            } else if (way == 1) {
                press(frame->cancelButton());
            } else if (way == 2) {
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                d.ProcessWindowEvent(escape);
            } else {
                d.Close();
            }
        });
        // ShowModal runs the modal loop, in which the queued callback closes the frame the chosen
        // way.
        const int code = frame->ShowModal();
        EXPECT_EQ(code, way == 0 ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(frame->file(), nullptr);
        EXPECT_EQ(answers.unexpected(), 0);
        delete frame;
    }
}

TEST_F(AnalyzerWindow, ARealTuneFromAbc2midi) {
    const char* const tune = "/usr/share/doc/abcmidi/examples/coleraine.abc";
    if (!wxFileName::FileExists("/usr/bin/abc2midi") || !wxFileName::FileExists(tune))
        GTEST_SKIP() << "abc2midi or its example tunes are not installed";
    const std::string midi = makeTempDir() + "/coleraine.mid";
    const char* const argv[] = {"/usr/bin/abc2midi", tune, "-o", midi.c_str(), nullptr};
    // abc2midi runs to its end before the test goes on, and wxEXEC_NOEVENTS keeps events from
    // being handled while it runs.
    wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS);
    ASSERT_TRUE(wxFileName::FileExists(midi));
    // The same file is read straight through MIDIFile, and its counts are what the window must
    // show.
    MIDIFile reference;
    ASSERT_TRUE(reference.open(midi));
    ASSERT_TRUE(reference.parse());

    MIDI_AnalyzerFrm frame(nullptr, wxString::FromUTF8(midi.c_str()));
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(frame.generalPage()->filenameLabel->GetLabel(), "coleraine.mid");
    EXPECT_EQ(frame.generalPage()->timesigLabel->GetLabel(), "6/8");
    EXPECT_EQ(frame.metaPage()->formatLabel->GetLabel(), "1 - Multitrack, synchronous MIDI file");
    ASSERT_GE(frame.tracksPage()->tracksListBox->GetCount(), 3u);
    EXPECT_EQ(int(frame.tracksPage()->tracksListBox->GetCount()), reference.getNumTracks());
    // Every track with notes shows a real pitch range.
    MIDI_Analyzer_TracksFrm* tracks = frame.tracksPage();
    int withNotes = 0;
    for (unsigned t = 0; t < tracks->tracksListBox->GetCount(); ++t) {
        tracks->tracksListBox->SetSelection(int(t));
        wxCommandEvent chosen(wxEVT_COMBOBOX, MIDI_Analyzer_TracksFrm::ID_TRACKS_LIST);
        // The handler is called directly this time, without dispatching the event through the
        // list.
        tracks->tracksboxSelected(chosen);
        EXPECT_EQ(tracks->numNotesLabel->GetLabel(), wxString::Format("%d", reference.getTrack(t).getNumNotes()));
        if (reference.getTrack(t).getNumNotes() == 0) continue;
        ++withNotes;
        EXPECT_TRUE(tracks->lowestPitchLabel->GetLabel().Contains("(MIDI note ")) << t;
        // 255 is what a track without notes reports, so a real pitch range must not contain it.
        EXPECT_FALSE(tracks->lowestPitchLabel->GetLabel().Contains("255")) << t;
    }
    EXPECT_GE(withNotes, 2);
    screenshots(frame, "coleraine");
}

TEST_F(AnalyzerWindow, OpensTheLargestFile) {
    // How long the window and its viewers take here is a figure of bench/analyzer_bench.
    int trackCount = 0;
    const wxString path = write(largestFileWithFullTracks(&trackCount), "largest.mid");
    MIDI_AnalyzerFrm frame(nullptr, path);
    ASSERT_EQ(int(frame.tracksPage()->tracksListBox->GetCount()), trackCount);
    // The first track is selected on opening, and it holds the full 8192 notes.
    EXPECT_EQ(frame.tracksPage()->numNotesLabel->GetLabel(), "8192");

    // The notes list of a full track, and proprietary data of many megabytes.
    ModalDialogAnswerer answers;
    answers.expect([&](wxDialog& d) {
        auto* list = dynamic_cast<MIDI_Analyzer_NotesFrm*>(&d);
        ASSERT_NE(list, nullptr);
        // 8192 note names wrap into far more than 100 rows.
        EXPECT_GT(list->notesView()->rowCount(), 100u);
        d.Close();
    });
    click(frame.tracksPage(), MIDI_Analyzer_TracksFrm::ID_VIEW_NOTES);
    EXPECT_TRUE(answers.allAnswered());

    const wxString bigData(wxUniChar('Q'), 48u << 20);
    HexAndTextViewFrm viewer(nullptr, path, bigData);
    // Each hex row shows three characters a byte, so charsPerRow / 3 is the number of bytes a row
    // holds. Rows times bytes a row, counted in MiB, gives back the 48 MiB of one-byte Q
    // characters.
    EXPECT_EQ(viewer.hexView()->rowCount() * (viewer.hexView()->charsPerRow() / 3) / (1u << 20), 48u);
}

TEST_F(AnalyzerWindow, AHeaderOfTheMostTracksOpens) {
    // 32767 tracks of one note each: the track list takes every name.
    Bytes bytes = smfHeader(1, 32767, 96);
    TrackBuilder track;
    track.noteOn(0, 60).noteOff(1, 60).end();
    // The same one-note chunk is appended 32767 times. No track has a name event, so each is
    // listed as Untitled.
    for (int i = 0; i < 32767; ++i) append(bytes, track.chunk());
    MIDI_AnalyzerFrm frame(nullptr, write(bytes, "many.mid"));
    EXPECT_EQ(frame.tracksPage()->tracksListBox->GetCount(), 32767u);
    EXPECT_EQ(frame.tracksPage()->tracksListBox->GetString(32766), "Untitled");
}
