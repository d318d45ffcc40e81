#pragma once
// Writing and reading single model objects through the archive streams in memory.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <wx/mstream.h>
#include <wx/string.h>

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabObject.h"
#include "powertab/PowerTabOutputStream.h"

namespace ptbvalues_test {

using Bytes = std::vector<std::uint8_t>;

// "00 80 01 1A" -> bytes.
inline Bytes hex(const std::string& text) {
    Bytes bytes;
    std::string digits;
    for (char c : text) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An MFC string of 8-bit text (length below 255).
inline Bytes mfcString(const std::string& text) {
    Bytes bytes{static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

inline Bytes memoryBytes(wxMemoryOutputStream& memory) {
    Bytes bytes(static_cast<size_t>(memory.GetLength()));
    if (!bytes.empty()) memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// What `write` puts into a fresh archive stream.
inline Bytes written(const std::function<void(PowerTabOutputStream&)>& write) {
    wxMemoryOutputStream memory;
    {
        PowerTabOutputStream stream(memory);
        write(stream);
    }
    return memoryBytes(memory);
}

// The object's fields as written in place; `ok` receives Serialize's result.
inline Bytes writeInPlace(PowerTabObject& object, bool* ok = nullptr) {
    wxMemoryOutputStream memory;
    bool result = false;
    {
        PowerTabOutputStream stream(memory);
        result = object.Serialize(stream);
    }
    if (ok != nullptr) *ok = result;
    return memoryBytes(memory);
}

struct ReadResult {
    bool ok = false;
    bool streamGood = false;
    std::size_t consumed = 0;
    wxString message;
};

// Reads the object's fields in place from the bytes with the file version given.
inline ReadResult readInPlace(PowerTabObject& object, const Bytes& bytes, std::uint16_t version = 4) {
    wxMemoryInputStream memory(bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()), bytes.size());
    PowerTabInputStream stream(memory);
    ReadResult result;
    result.ok = object.Deserialize(stream, version);
    result.streamGood = stream.CheckState();
    result.consumed = static_cast<std::size_t>(memory.TellI());
    result.message = stream.GetLastErrorMessage();
    return result;
}

// One sample object of a model class with the means to make an empty one and compare.
struct Sample {
    std::string name;
    std::function<std::unique_ptr<PowerTabObject>()> make;  // the sample
    std::function<std::unique_ptr<PowerTabObject>()> empty; // a default object of its class
    std::function<bool(const PowerTabObject&, const PowerTabObject&)> equal;
};

template <class T>
Sample sample(const std::string& name, const T& value) {
    return Sample{name, [value] { return std::unique_ptr<PowerTabObject>(new T(value)); },
                  [] { return std::unique_ptr<PowerTabObject>(new T()); },
                  [](const PowerTabObject& a, const PowerTabObject& b) {
                      return static_cast<const T&>(a) == static_cast<const T&>(b);
                  }};
}

} // namespace ptbvalues_test
