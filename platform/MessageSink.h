#pragma once
#include <wx/defs.h>
#include <wx/string.h>

namespace quarvel {

// Where the program's message boxes go. The GUI installs a sink that shows a modal
// wxMessageDialog; tests install one that records the boxes and answers them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // style holds wxOK, wxCANCEL and a wxICON_* flag; the result is what ShowModal
    // would return (wxID_OK, wxID_CANCEL, ...).
    virtual int show(const wxString& text, const wxString& caption, long style) = 0;
};

// The sink in use. Without one installed, boxes are written to standard error and
// answered with wxID_OK.
MessageSink& messageSink();
// Installs sink (not owned) and returns the previous one; nullptr restores the default.
MessageSink* setMessageSink(MessageSink* sink);

} // namespace quarvel
