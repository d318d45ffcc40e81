/*
 * Applies a conversion's reports to a tab document. addColumns replays placed notes through
 * applyColumns, which issues each note's chord calls before its addNote. clearTab and setTabState
 * go to the document and its context, and finished only records the outcome for the caller to
 * read.
 */
#include "search/TablatureDocumentReport.h"

#include "music/Instrument.h"
#include "search/DeepSearchWords.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

void applyColumns(const std::vector<PlacedNote>& notes, TablatureDocument& document) {
    for (const PlacedNote& note : notes) {
        switch (note.call) {
        case ChordCall::EndChord:
            document.endChord();
            break;
        case ChordCall::EndThenBeginChord:
            document.endChord();
            document.beginChord();
            break;
        case ChordCall::BeginChord:
            document.beginChord();
            break;
        }
        document.addNote(note.string, note.fret, note.length, note.converted, note.velocity, note.startTick,
                         note.endTick, note.impossible);
    }
    // Every batch ends with endChord, even when notes is empty, so a chord left open after the
    // last note is closed.
    document.endChord();
}

void applyDeepSearchScores(const ConversionOutcome& outcome, TablatureDocument& document) {
    document.setGlobalScore(outcome.resultScore);
    document.setTablatureScore(tablatureScore(outcome.resultScore, outcome.numBatches));
}

TabIdentity tabIdentityOf(const TablatureDocument& document) {
    // Precondition: the document has a context, and the context has an instrument.
    const TablatureContext* context = document.getContext();
    TabIdentity tab;
    tab.title = document.getTitle();
    tab.trackName = document.getTrackName();
    tab.instrumentName = context->getInstrumentName();
    tab.tuningName = context->getTuningName();
    tab.numFrets = context->getInstrument()->getNumFrets();
    tab.transpositionValue = context->getTranspositionValue();
    return tab;
}

void TablatureDocumentReport::clearTab() {
    document_.clearCanvas();
}

void TablatureDocumentReport::addColumns(const std::vector<PlacedNote>& notes) {
    applyColumns(notes, document_);
}

void TablatureDocumentReport::setTabState(ProgramState state) {
    document_.getContext()->setState(state);
}

void TablatureDocumentReport::finished(const ConversionOutcome& outcome) {
    // Nothing reaches the document here; the caller reads the outcome afterwards.
    finished_ = true;
    outcome_ = outcome;
}

} // namespace quarvel
