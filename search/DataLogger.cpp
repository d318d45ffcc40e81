#include "search/DataLogger.h"

#include <wx/log.h>

#include "platform/FileIO.h"
#include "platform/Utf8Text.h"

DataLogger::DataLogger(const wxString& name) {
    Open(name);
}

void DataLogger::Open(const wxString& name) {
    Close();
    filename = name;
    reportedFailure = false;
    file = std::make_unique<wxFile>();
    // Created with the usual permissions (0666 less the process's umask). A FIFO, a device
    // or a folder is refused without waiting: opening a FIFO for writing would block until
    // a reader came.
    const int fd = quarvel::createRegularFile(name);
    if (fd < 0) {
        reportFailure();
        return;
    }
    file->Attach(fd);
}

void DataLogger::Close() {
    if (file && file->IsOpened()) file->Close();
    file.reset();
}

bool DataLogger::LogData(const wxString& text) {
    if (!isOpen()) return false;
    const std::string utf8 = quarvel::utf8Bytes(text);
    if (utf8.empty()) return true;
    bool written = false;
    {
        wxLogNull quiet;
        written = file->Write(utf8.data(), utf8.size()) == utf8.size();
    }
    if (!written) reportFailure();
    return written;
}

void DataLogger::reportFailure() {
    if (reportedFailure) return;
    reportedFailure = true;
    wxLogError("Could not write the log file \"%s\".", filename);
}
