/*
 * Builds the texts of the program's message boxes and hands each one to quarvel::messageSink()
 * with a caption and wx style flags. The char-string overloads format through formatted(), turn
 * null pointers into empty text with orEmpty() and convert bytes as ISO-8859-1. The critical
 * variants show their error box first and only then end the process.
 */
#include "music/MessageBoxes.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/MessageSink.h"

namespace {

constexpr long kErrorStyle = wxOK | wxICON_ERROR;

// One byte per character, as the boxes have always taken their char texts.
wxString fromBytes(const char* text) {
    return text ? wxString(text, wxConvISO8859_1) : wxString();
}

// printf-style formatting into storage of whatever size the result needs.
std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first call, given a null buffer, only measures: it returns the length without the
    // terminator, or a negative value on an encoding error, which leaves the result empty. The
    // copy is needed because a va_list cannot be walked twice.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (needed > 0) {
        // The extra byte gives vsnprintf room for its terminating zero, and the resize after drops
        // it. For "%i" with 42, needed is 2, the buffer holds 3 bytes and the result 2.
        out.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&out[0], out.size(), format, args);
        out.resize(static_cast<std::size_t>(needed));
    }
    va_end(args);
    return out;
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

int show(const wxString& text, const char* caption, long style) {
    return quarvel::messageSink().show(text, caption, style);
}

void showError(const std::string& text) {
    show(fromBytes(text.c_str()), "Error", kErrorStyle);
}

[[noreturn]] void endProcess() {
    // Ends at once: no windows are closed and no settings are saved.
    std::fflush(nullptr);
    // _Exit runs no atexit handlers or static destructors, so the fflush of every output stream
    // before it is what keeps buffered output from being lost.
    std::_Exit(1);
}

} // namespace

void errorMessage(const char* text) { show(fromBytes(text), "Error", kErrorStyle); }
void errorMessage(const char* text, const char* detail) {
    showError(formatted("%s : %s", orEmpty(text), orEmpty(detail)));
}
void errorMessage(const char* text, int value) { showError(formatted("%s : %i", orEmpty(text), value)); }
void errorMessage(int value) { showError(formatted("%i", value)); }
void errorMessage(int first, int second) { showError(formatted("%i, %i", first, second)); }
void errorMessage(int value, float real) { showError(formatted("%i, %f", value, static_cast<double>(real))); }
void errorMessage(const char* text, int first, int second) {
    showError(formatted("%s : %i, %i", orEmpty(text), first, second));
}
void errorMessage(const char* text, char character) { showError(formatted("%s : %c", orEmpty(text), character)); }
void errorMessage(float value) { showError(formatted("%f", static_cast<double>(value))); }
void errorMessage(const char* text, float value) {
    showError(formatted("%s : %f", orEmpty(text), static_cast<double>(value)));
}
void errorMessage(wxString text) { show(text, "Error", kErrorStyle); }

void criticalErrorMessage(const char* text) {
    errorMessage(text);
    endProcess();
}
void criticalErrorMessage(const char* text, const char* detail) {
    errorMessage(text, detail);
    endProcess();
}
void criticalErrorMessage(const char* text, int value) {
    errorMessage(text, value);
    endProcess();
}

void debugMessage() {
    static int step = 0;
    show(fromBytes(formatted("DEBUG STEP %i", step).c_str()), "Debug", kErrorStyle);
    ++step;
}

int warningMessage(const char* text) {
    return show(fromBytes(text), "Warning", wxOK | wxCANCEL | wxICON_EXCLAMATION);
}

int infoMessage(const char* text) {
    return show(fromBytes(text), "Warning", wxOK | wxICON_INFORMATION);
}
