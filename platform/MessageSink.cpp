/*
 * A process-wide atomic pointer picks the sink. When it is null, a function-local StderrSink
 * prints each box as "[caption] text", ignores the style and answers wxID_OK.
 */
#include "platform/MessageSink.h"

#include <atomic>
#include <cstdio>

namespace quarvel {

namespace {
class StderrSink final : public MessageSink {
public:
    int show(const wxString& text, const wxString& caption, long) override {
        std::fprintf(stderr, "[%s] %s\n", static_cast<const char*>(caption.utf8_str()),
                     static_cast<const char*>(text.utf8_str()));
        return wxID_OK;
    }
};

StderrSink& defaultSink() {
    static StderrSink sink;
    return sink;
}

// The pointer is not owned, so an installed sink must outlive every call made while it is current.
std::atomic<MessageSink*> current{nullptr};
} // namespace

MessageSink& messageSink() {
    MessageSink* sink = current.load();
    return sink ? *sink : defaultSink();
}

MessageSink* setMessageSink(MessageSink* sink) {
    return current.exchange(sink);
}

} // namespace quarvel
