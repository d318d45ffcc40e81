/*
 * Records each message shown through the sink and answers it from a queue of test-chosen answers,
 * falling back to wxID_OK. One static instance serves the whole run.
 */
#include "tests/support/CapturingMessageSink.h"

namespace quarvel::test {

int CapturingMessageSink::show(const wxString& text, const wxString& caption, long style) {
    messages_.push_back({text, caption, style});
    if (answers_.empty()) return wxID_OK;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<wxString> CapturingMessageSink::texts() const {
    std::vector<wxString> out;
    for (const auto& m : messages_) out.push_back(m.text);
    return out;
}

CapturingMessageSink& capturedMessages() {
    static CapturingMessageSink sink;
    return sink;
}

} // namespace quarvel::test
