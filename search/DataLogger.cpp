#include "search/DataLogger.h"

#include <wx/log.h>

#include "platform/FileIO.h"

DataLogger::DataLogger(const wxString& name) {
    Open(name);
}

void DataLogger::Open(const wxString& name) {
    filename = name;
    content.clear();
    open = true;
    reportedFailure = false;
    flush();
}

void DataLogger::Close() {
    open = false;
}

bool DataLogger::LogData(const wxString& text) {
    if (!open) return false;
    const wxScopedCharBuffer utf8 = text.utf8_str();
    content.append(utf8.data(), utf8.length());
    return flush();
}

bool DataLogger::flush() {
    if (quarvel::writeFileAtomically(filename, content.data(), content.size())) return true;
    if (!reportedFailure) {
        reportedFailure = true;
        wxLogError("Could not write the log file \"%s\".", filename);
    }
    return false;
}
