#pragma once
#include <deque>
#include <vector>

#include "platform/MessageSink.h"

namespace quarvel::test {

struct ShownMessage {
    wxString text;
    wxString caption;
    long style;
};

// Records every message box and answers it with the next queued answer (wxID_OK when
// none is queued). The test mains install one for the whole run; tests reach it with
// capturedMessages().
class CapturingMessageSink final : public MessageSink {
public:
    int show(const wxString& text, const wxString& caption, long style) override;

    void queueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<ShownMessage>& messages() const { return messages_; }
    std::vector<wxString> texts() const;
    void clear() {
        messages_.clear();
        answers_.clear();
    }

private:
    std::vector<ShownMessage> messages_;
    std::deque<int> answers_;
};

CapturingMessageSink& capturedMessages();

} // namespace quarvel::test
