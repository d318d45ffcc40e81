#pragma once
#include <cstdint>

#include <wx/string.h>

enum DeepSearchComplexity : std::int32_t {
    COMPLEXITY_NORMAL = 0,
    COMPLEXITY_HIGH = 1,
    COMPLEXITY_VERY_HIGH = 2,
    COMPLEXITY_ULTRA_HIGH = 3
};

enum DeepSearchInitialPosition : std::int32_t {
    POSITION_CURRENT = 0,
    POSITION_ALL = 1
};

// The options of one Deep Search, from the panel to the worker and its log.
class DeepSearchSettings {
public:
    DeepSearchSettings() = default;

    DeepSearchComplexity getComplexity() const { return complexity; }
    void setComplexity(DeepSearchComplexity value) { complexity = value; }
    DeepSearchInitialPosition getInitialPosition() const { return initialPosition; }
    void setInitialPosition(DeepSearchInitialPosition value) { initialPosition = value; }
    // Empty: no log is written.
    wxString getLogFilename() const { return logFilename; }
    void setLogFilename(const wxString& name) { logFilename = name; }

private:
    DeepSearchComplexity complexity = COMPLEXITY_NORMAL;
    DeepSearchInitialPosition initialPosition = POSITION_CURRENT;
    wxString logFilename;
};
