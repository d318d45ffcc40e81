#pragma once
#include "platform/MessageSink.h"

namespace quarvel {

// Shows each message as a modal wxMessageDialog without parent.
class DialogMessageSink final : public MessageSink {
public:
    int show(const wxString& text, const wxString& caption, long style) override;
};

} // namespace quarvel
