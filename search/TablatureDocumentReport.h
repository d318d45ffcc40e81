#pragma once
#include "search/ConversionReport.h"
#include "search/DeepSearchEngine.h"

class TablatureDocument;

namespace quarvel {

// Carries a conversion's reports out on a tab document (on the GUI thread, in the order the
// worker produced them). The gauge is not the document's business and is ignored here.
class TablatureDocumentReport : public ConversionReport {
public:
    explicit TablatureDocumentReport(TablatureDocument& document) : document_(document) {}

    void clearTab() override;
    void setGaugeRange(int) override {}
    void setGaugeValue(int) override {}
    void addColumns(const std::vector<PlacedNote>& notes) override;
    void setTabState(ProgramState state) override;
    void finished(const ConversionOutcome& outcome) override;

    bool hasFinished() const { return finished_; }
    const ConversionOutcome& outcome() const { return outcome_; }

private:
    TablatureDocument& document_;
    bool finished_ = false;
    ConversionOutcome outcome_;
};

// Replays placed notes as the tab's building calls: each note's chord calls and addNote,
// then one endChord.
void applyColumns(const std::vector<PlacedNote>& notes, TablatureDocument& document);

// After a successful Deep Search: the tab's global score is the result score, its tablature
// score the result score per batch (0 without batches).
void applyDeepSearchScores(const ConversionOutcome& outcome, TablatureDocument& document);

// What the Deep Search log says about a tab: its title, track name, instrument and tuning
// names, fret count and transposition.
TabIdentity tabIdentityOf(const TablatureDocument& document);

} // namespace quarvel
