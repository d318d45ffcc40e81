#pragma once
#include <string>
#include <vector>

#include "search/ConversionReport.h"

namespace quarvel {

// Keeps every report of a conversion in order (tests; a log of what a worker would post).
class RecordingReport : public ConversionReport {
public:
    struct Event {
        enum Kind { Clear, GaugeRange, GaugeValue, Columns, State, Finished } kind;
        int value = 0;                    // gauge range or value, state, outcome code
        std::vector<PlacedNote> notes;    // Columns
        ConversionOutcome outcome;        // Finished
    };

    void clearTab() override { events_.push_back({Event::Clear, 0, {}, {}}); }
    void setGaugeRange(int range) override { events_.push_back({Event::GaugeRange, range, {}, {}}); }
    void setGaugeValue(int value) override { events_.push_back({Event::GaugeValue, value, {}, {}}); }
    void addColumns(const std::vector<PlacedNote>& notes) override {
        events_.push_back({Event::Columns, static_cast<int>(notes.size()), notes, {}});
    }
    void setTabState(ProgramState state) override { events_.push_back({Event::State, state, {}, {}}); }
    void finished(const ConversionOutcome& outcome) override {
        events_.push_back({Event::Finished, outcome.code, {}, outcome});
    }

    const std::vector<Event>& events() const { return events_; }
    // The events as one line of words, e.g. "clear range:12 value:0 columns:5 value:5 ... done:0".
    std::string summary() const;
    // Every placed note of every Columns event, in order.
    std::vector<PlacedNote> placedNotes() const;

private:
    std::vector<Event> events_;
};

} // namespace quarvel
