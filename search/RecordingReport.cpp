/*
 * Reads back the recorded events. summary() writes one word per event with its kind and value, and
 * placedNotes() joins the notes of every Columns event in recording order.
 */
#include "search/RecordingReport.h"

namespace quarvel {

std::string RecordingReport::summary() const {
    std::string text;
    for (const Event& e : events_) {
        // A space goes before every word but the first.
        if (!text.empty()) text += ' ';
        switch (e.kind) {
        case Event::Clear: text += "clear"; break;
        case Event::GaugeRange: text += "range:" + std::to_string(e.value); break;
        case Event::GaugeValue: text += "value:" + std::to_string(e.value); break;
        // For Columns the value is the number of notes in the event.
        case Event::Columns: text += "columns:" + std::to_string(e.value); break;
        case Event::State: text += "state:" + std::to_string(e.value); break;
        case Event::Finished: text += "done:" + std::to_string(e.value); break;
        }
    }
    return text;
}

std::vector<PlacedNote> RecordingReport::placedNotes() const {
    std::vector<PlacedNote> all;
    for (const Event& e : events_)
        if (e.kind == Event::Columns) all.insert(all.end(), e.notes.begin(), e.notes.end());
    return all;
}

} // namespace quarvel
