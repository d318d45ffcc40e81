// A real tune from end to end: abc2midi makes a MIDI file, the reader parses it, the normal
// conversion places its melody on a guitar, and the panel writes it as PDF and as every
// image format. Skipped when abc2midi or its example tunes are not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "music/MIDIFile.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/GAErrorCode.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/gui/ImageExport.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/TestPaths.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

const char* const kTune = "/usr/share/doc/abcmidi/examples/coleraine.abc";  // a jig in 6/8, A minor

int darkPixels(const wxImage& image) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100) ++count;
        }
    }
    return count;
}

int pdfPages(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    // cairo writes one "/Type /Page" dictionary per page (and "/Type /Pages" for the tree).
    int pages = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
}

} // namespace

TEST(RealTune, ConvertedJigExportsAsPdfAndImages) {
    const wxString abc2midi = "/usr/bin/abc2midi";
    if (!wxFileName::FileExists(abc2midi) || !wxFileName::FileExists(kTune)) {
        GTEST_SKIP() << "abc2midi or its example tunes are not installed";
    }
    const std::string dir = makeTempDir();
    const std::string midi = dir + "/coleraine.mid";
    const char* const argv[] = {"/usr/bin/abc2midi", kTune, "-o", midi.c_str(), nullptr};
    wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS);
    ASSERT_TRUE(wxFileName::FileExists(midi));
    MIDIFile file;
    ASSERT_TRUE(file.open(midi));
    ASSERT_TRUE(file.parse());
    ASSERT_GE(file.getNumTracks(), 3);

    // The fiddle's melody (single notes, high on the neck, ledger lines above the staff) and
    // the accompaniment (chords, rests, bass notes below the staff and moved into range).
    for (int track : {1, 2}) {
        SCOPED_TRACE(track);
        const std::string name = dir + "/coleraine" + std::to_string(track);
        const MIDITrack notes = file.getTrack(track);
        ASSERT_GT(notes.getNumNotes(), 100);

        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "tune");
        auto* control = new TablatureControl(frame);
        frame->SetClientSize(820, 600);
        frame->Show();
        control->SetSize(0, 0, 820, 600);
        wxYield();

        control->setTitle(file.getScoreTitle());
        control->setTrackName(notes.getTrackName());
        control->setInstrumentName("Guitar");
        control->setTuningName("Standard");
        control->setTimeDivision(file.getTimeDivision());
        control->setTempoMap(file.getNumTempoChanges(), file.getTempoMap());
        control->setTimeSigMap(file.getNumTimeSigChanges(), file.getTimeSigMap());
        ConversionInput input;
        input.numNotes = notes.getNumNotes();
        input.notes = notes.getNotes();
        input.instrument = control->getInstrument();
        input.timeDivision = file.getTimeDivision();
        RandomSource random(7);
        TablatureDocumentReport report(control->document());
        ConversionEngine(input, report, random).run();
        ASSERT_TRUE(report.hasFinished());
        ASSERT_EQ(report.outcome().code, GA_SUCCESS);
        EXPECT_EQ(control->getNumNotes(), notes.getNumNotes());
        control->finalise();

        const std::string pdf = name + ".pdf";
        ASSERT_TRUE(control->exportToPDF(pdf));
        const int expectedPages = forEachPrintPage(control->document(), [](int, const PageBand&) {});
        EXPECT_GE(expectedPages, 3);  // a tune of about 170 notes or chords fills more than one page
        EXPECT_EQ(pdfPages(pdf), expectedPages);

        const struct {
            wxBitmapType type;
            const char* name;
        } formats[] = {{wxBITMAP_TYPE_PNG, "png"}, {wxBITMAP_TYPE_JPEG, "jpg"}, {wxBITMAP_TYPE_BMP, "bmp"},
                       {wxBITMAP_TYPE_XPM, "xpm"}, {wxBITMAP_TYPE_PCX, "pcx"}, {wxBITMAP_TYPE_PNM, "pnm"}};
        const int width = control->GetClientSize().GetWidth();
        int referenceInk = 0;
        for (const auto& format : formats) {
            SCOPED_TRACE(format.name);
            const wxString path = wxString(name) + "." + format.name;
            ASSERT_TRUE(control->exportToImage(path, format.type));
            const wxImage image(path, format.type);
            ASSERT_TRUE(image.IsOk());
            EXPECT_EQ(image.GetWidth(), width);
            EXPECT_EQ(image.GetHeight(), control->getContentHeight() + kImageBottomMargin);
            const int ink = darkPixels(image);
            if (referenceInk == 0) referenceInk = ink;
            // Notes, fret numbers, bar lines: far more ink than the empty frame of the page
            // (whose staff and tablature lines are grey), and about the same in every format
            // (JPEG blurs a little).
            EXPECT_GT(ink, 20000);
            EXPECT_NEAR(ink, referenceInk, referenceInk / 5);
        }
        std::printf("track %d: %d PDF pages, content height %d\n", track, expectedPages, control->getContentHeight());
        if (const char* keep = std::getenv("QUARVEL_KEEP_EXPORTS")) {  // to look at them
            wxCopyFile(pdf, wxString(keep) + "/coleraine" + std::to_string(track) + ".pdf");
            wxCopyFile(wxString(name) + ".png", wxString(keep) + "/coleraine" + std::to_string(track) + ".png");
        }
        frame->Destroy();
        wxYield();
    }
}
