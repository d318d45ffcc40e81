#pragma once
#include <memory>

#include <wx/file.h>
#include <wx/string.h>

// A write-only UTF-8 text file for the Deep Search log. The file is created (or emptied)
// when it is opened and each LogData call appends its text (no line end is added) to the
// open file straight away: wxFile keeps no buffer, so the file holds everything logged so
// far even when a search ends early, and a line costs one write, not a rewrite.
class DataLogger {
public:
    DataLogger() = default;
    // Creates the file, or empties an existing one. A FIFO, a device or a folder is not
    // opened (isOpen() is false) and the failure is logged once.
    explicit DataLogger(const wxString& filename);
    ~DataLogger() = default;
    DataLogger(const DataLogger&) = delete;
    DataLogger& operator=(const DataLogger&) = delete;

    void Open(const wxString& filename);
    void Close();
    // False when the text could not be written (a file that did not open, a full disk).
    bool LogData(const wxString& text);

    const wxString& getFilename() const { return filename; }
    bool isOpen() const { return file && file->IsOpened(); }

private:
    void reportFailure();

    wxString filename;
    std::unique_ptr<wxFile> file;
    bool reportedFailure = false;
};
