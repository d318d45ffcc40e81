#pragma once
#include <wx/string.h>

// The program's modal message boxes. Every box goes through quarvel::messageSink(), so
// the GUI shows a wxMessageDialog and tests record the texts. Texts given as char
// strings are taken one byte per character.

// Caption "Error", OK button, error icon.
void errorMessage(const char* text);
void errorMessage(const char* text, const char* detail);       // "%s : %s"
void errorMessage(const char* text, int value);                // "%s : %i"
void errorMessage(int value);                                  // "%i"
void errorMessage(int first, int second);                      // "%i, %i"
void errorMessage(int value, float real);                      // "%i, %f"
void errorMessage(const char* text, int first, int second);    // "%s : %i, %i"
void errorMessage(const char* text, char character);           // "%s : %c"
void errorMessage(float value);                                // "%f"
void errorMessage(const char* text, float value);              // "%s : %f"
void errorMessage(wxString text);

// The same error box, after which the process ends at once with exit code 1.
[[noreturn]] void criticalErrorMessage(const char* text);
[[noreturn]] void criticalErrorMessage(const char* text, const char* detail);
[[noreturn]] void criticalErrorMessage(const char* text, int value);

// "DEBUG STEP n" with a counter that starts at 0 and goes up by one per call.
void debugMessage();

// Caption "Warning", OK and Cancel, exclamation icon; returns wxID_OK or wxID_CANCEL.
int warningMessage(const char* text);
// Caption "Warning", OK, information icon; returns the button pressed.
int infoMessage(const char* text);
