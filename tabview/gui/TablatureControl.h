#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/panel.h>
#include <wx/treebase.h>

#include "tabview/RenderBand.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {
class Canvas;
}

// One page of the main window's tab notebook: owns a TablatureDocument and draws it as a
// score over tablature, scrolls it, prints it and exports it (PDF, images, Power Tab).
// The document's operations are forwarded under their own names, so callers can treat
// the panel as the tab.
class TablatureControl : public wxPanel {
public:
    TablatureControl(wxWindow* parent, int id = wxID_ANY, wxPoint pos = wxDefaultPosition,
                     wxSize size = wxDefaultSize);
    ~TablatureControl() override;

    TablatureDocument& document() { return document_; }
    const TablatureDocument& document() const { return document_; }

    // --- Building and preparing (see TablatureDocument).
    void beginChord() { document_.beginChord(); }
    bool addNote(int string, int fret, float duration, bool converted, unsigned velocity, long startTick,
                 long endTick, bool impossible) {
        return document_.addNote(string, fret, duration, converted, velocity, startTick, endTick, impossible);
    }
    void endChord() { document_.endChord(); }
    void removeLastNote() { document_.removeLastNote(); }
    // Empties the columns and resets the scroll offset and content height; no repaint.
    void clearCanvas();
    void setTempoMap(int count, const Tempo* entries) { document_.setTempoMap(count, entries); }
    void setTimeSigMap(int count, const TimeSignature* entries) { document_.setTimeSigMap(count, entries); }
    void normalise() { document_.normalise(); }
    // Measures the content and sets the scroll bar to it.
    void finalise();
    // Makes this tab a copy of source (not its saved flag or tree node), then finalises.
    void copyFrom(const TablatureControl* source);

    // --- Accessors.
    wxString getTitle() const { return document_.getTitle(); }
    void setTitle(const wxString& title) { document_.setTitle(title); }
    wxString getTrackName() const { return document_.getTrackName(); }
    void setTrackName(const wxString& name) { document_.setTrackName(name); }
    wxString getLyrics() const { return document_.getLyrics(); }
    void setLyrics(const wxString& lyrics) { document_.setLyrics(lyrics); }
    int getGlobalScore() const { return document_.getGlobalScore(); }
    void setGlobalScore(int score) { document_.setGlobalScore(score); }
    int getTablatureScore() const { return document_.getTablatureScore(); }
    void setTablatureScore(int score) { document_.setTablatureScore(score); }
    bool getSaved() const { return document_.getSaved(); }
    void setSaved(bool saved) { document_.setSaved(saved); }
    wxTreeItemId getTreeID() const { return treeID_; }
    void setTreeID(wxTreeItemId id) { treeID_ = id; }
    int getNumEntities() const { return document_.getNumEntities(); }
    const TabEntity* getTabEntities() const { return document_.getTabEntities(); }
    Tempo* getTempoMap() { return document_.getTempoMap(); }
    int getNumTempoChanges() const { return document_.getNumTempoChanges(); }
    const TimeSignature* getTimeSigMap() const { return document_.getTimeSigMap(); }
    int getNumTimeSigChanges() const { return document_.getNumTimeSigChanges(); }
    TablatureContext* getContext() { return document_.getContext(); }
    const TablatureContext* getContext() const { return document_.getContext(); }
    Instrument* getInstrument() const { return document_.getInstrument(); }
    void setInstrument(const Instrument* instrument) { document_.setInstrument(instrument); }
    wxString getInstrumentName() const { return document_.getInstrumentName(); }
    void setInstrumentName(const wxString& name) { document_.setInstrumentName(name); }
    wxString getTuningName() const { return document_.getTuningName(); }
    void setTuningName(const wxString& name) { document_.setTuningName(name); }
    int getTimeDivision() const { return document_.getTimeDivision(); }
    void setTimeDivision(int ticksPerQuarter) { document_.setTimeDivision(ticksPerQuarter); }
    int getNumNotes() const { return document_.getNumNotes(); }
    int getNumStrings() const { return document_.getNumStrings(); }

    // --- Note values.
    static float getBiggestFit(float x) { return TablatureDocument::getBiggestFit(x); }
    static float getBiggestFitForRests(float x) { return TablatureDocument::getBiggestFitForRests(x); }
    static bool isNoteTriplet(float x) { return TablatureDocument::isNoteTriplet(x); }
    static bool isNoteDotted(float x) { return TablatureDocument::isNoteDotted(x); }
    static float unDotNote(float x) { return TablatureDocument::unDotNote(x); }
    static float unTripletNote(float x) { return TablatureDocument::unTripletNote(x); }
    static int getNoteSymbol(float x) { return TablatureDocument::getNoteSymbol(x); }
    static int getRestSymbol(float x) { return TablatureDocument::getRestSymbol(x); }
    float getRestLength(long fromTick, long toTick) const { return document_.getRestLength(fromTick, toTick); }
    int getNoteY(const TabNote& note, int baseY) const { return document_.getNoteY(note, baseY); }
    bool isNoteSharp(const TabNote& note) const { return document_.isNoteSharp(note); }

    // --- Files. Loading finalises the tab; both report their own failures.
    bool saveToFile(const wxString& file) const { return document_.saveToFile(file); }
    bool loadFromFile(const wxString& file);
    // Takes over a document that TablatureDocument::readFile gave, as loadFromFile does.
    void takeLoaded(const TablatureDocument& loaded);

    // --- Drawing.
    void renderBetweenCoords(quarvel::Canvas& canvas, int from, int to, RenderingMode mode);
    void renderBetweenCoords(wxDC& dc, int from, int to, RenderingMode mode);
    void PaintOn(wxDC& dc);
    int getScrollOffset() const { return scrollOffset_; }
    int getContentHeight() const { return contentHeight_; }

    // --- Output. Each returns false after showing an error box when nothing was written
    // (an existing file is then left as it was); print also when the user cancelled.
    bool exportToImage(const wxString& file, wxBitmapType type);
    bool exportToPDF(const wxString& file);
    bool print();
    // Writes the tab as a Power Tab file (version 1.7).
    bool exportToPTB(const wxString& path);

    // --- Scrolling (also driven by the event handlers).
    void handleScrollbar(wxScrollWinEvent& event);
    void handleMouseWheel(wxMouseEvent& event);
    void handleKeyDown(wxKeyEvent& event);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    // The width the tab is laid out at: the client width, or a default before the panel is shown.
    int layoutWidth() const;
    void scrollByStep(int step);
    void updateScrollbar(int range);
    // Measures the whole page at the current width, keeps the view inside it and sets the
    // scroll range to it.
    void measurePage();

    TablatureDocument document_;
    wxTreeItemId treeID_;
    int scrollOffset_ = 0;
    int contentHeight_ = 0;

    wxDECLARE_EVENT_TABLE();
};
