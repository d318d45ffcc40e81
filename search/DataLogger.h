#pragma once
#include <string>

#include <wx/string.h>

// A write-only UTF-8 text file for the Deep Search log. Each LogData call appends the text
// (no line end is added) and the file on disk is replaced by the text so far through a
// temporary file and a rename: the file always holds everything logged up to then, and a
// failed write never leaves a half-written file behind.
class DataLogger {
public:
    DataLogger() = default;
    // Creates the file, or empties an existing one.
    explicit DataLogger(const wxString& filename);
    ~DataLogger() = default;
    DataLogger(const DataLogger&) = delete;
    DataLogger& operator=(const DataLogger&) = delete;

    void Open(const wxString& filename);
    void Close();
    // False when the file could not be written (the text is kept and written with the next line).
    bool LogData(const wxString& text);

    const wxString& getFilename() const { return filename; }
    bool isOpen() const { return open; }

private:
    bool flush();

    wxString filename;
    std::string content;   // UTF-8
    bool open = false;
    bool reportedFailure = false;
};
