#pragma once
// Helpers shared by the archive tests: memory streams and small model classes of the
// tests' own that exercise the class and object bookkeeping.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include <wx/mstream.h>

#include "powertab/ByteVectorOutputStream.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabObject.h"
#include "powertab/PowerTabOutputStream.h"

namespace ptbtest {

using Bytes = std::vector<std::uint8_t>;

// What `write` puts into a fresh archive stream.
inline Bytes Written(const std::function<void(PowerTabOutputStream&)>& write) {
    quarvel::ByteVectorOutputStream memory;
    {
        PowerTabOutputStream stream(memory);
        write(stream);
    }
    return memory.takeBytes();
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Ascii(const char* text) {
    Bytes bytes;
    for (const char* c = text; *c != 0; ++c) bytes.push_back(static_cast<std::uint8_t>(*c));
    return bytes;
}

// An archive reader over a copy of some bytes.
class Reader {
public:
    explicit Reader(const Bytes& bytes)
        : bytes_(bytes), memory_(bytes_.empty() ? "" : reinterpret_cast<const char*>(bytes_.data()), bytes_.size()),
          stream(memory_) {}
    wxFileOffset Position() const { return memory_.TellI(); }

private:
    Bytes bytes_;
    wxMemoryInputStream memory_;

public:
    PowerTabInputStream stream;
};

// A tagged class with six bytes of fields.
class TestItem : public PowerTabObject {
public:
    TestItem() = default;
    TestItem(wxUint16 first, wxUint32 second) : a(first), b(second) {}
    PowerTabObject* CloneObject() const override { return new TestItem(*this); }
    wxString GetMFCClassName() const override { return name; }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override {
        stream << a << b;
        return stream.CheckState();
    }
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16) override {
        stream >> a >> b;
        return stream.CheckState();
    }
    bool operator==(const TestItem& other) const { return a == other.a && b == other.b; }
    bool operator!=(const TestItem& other) const { return !operator==(other); }

    wxUint16 a = 0;
    wxUint32 b = 0;
    wxString name = "CTestItem";
};

// Another tagged class, with one byte of fields.
class TestOther : public PowerTabObject {
public:
    PowerTabObject* CloneObject() const override { return new TestOther(*this); }
    wxString GetMFCClassName() const override { return "CTestOther"; }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override {
        stream << value;
        return stream.CheckState();
    }
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16) override {
        stream >> value;
        return stream.CheckState();
    }
    bool operator!=(const TestOther& other) const { return value != other.value; }
    wxUint8 value = 0;
};

// A tagged class that holds a string and an owning array of its own class, so files can
// nest it as deep as they like.
class TestNest : public PowerTabObject {
public:
    PowerTabObject* CloneObject() const override { return new TestNest(*this); }
    wxString GetMFCClassName() const override { return "CTestNest"; }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override {
        if (!stream.WriteMFCString(label)) return false;
        if (!items.Serialize(stream)) return false;
        return children.Serialize(stream);
    }
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override {
        if (!stream.ReadMFCString(label)) return false;
        if (!items.Deserialize(stream, version)) return false;
        return children.Deserialize(stream, version);
    }
    bool operator==(const TestNest& other) const {
        return label == other.label && items.Equals(other.items) && children.Equals(other.children);
    }
    bool operator!=(const TestNest& other) const { return !operator==(other); }

    wxString label;
    PowerTabObjectArray<TestItem> items;
    PowerTabObjectArray<TestNest> children;
};

// A class that keeps the base's empty name and schema, like the score.
class TestUnnamed : public PowerTabObject {
public:
    PowerTabObject* CloneObject() const override { return new TestUnnamed(*this); }
    bool DoSerialize(PowerTabOutputStream& stream) override {
        stream << static_cast<wxUint8>(7);
        return stream.CheckState();
    }
};

// Puts the tests' classes into the registry (once).
inline void RegisterTestClasses() {
    static const bool registered = [] {
        PowerTabObject::RegisterClass("CTestItem-1", [] { return static_cast<PowerTabObject*>(new TestItem()); });
        PowerTabObject::RegisterClass("CTestOther-1", [] { return static_cast<PowerTabObject*>(new TestOther()); });
        PowerTabObject::RegisterClass("CTestNest-1", [] { return static_cast<PowerTabObject*>(new TestNest()); });
        return true;
    }();
    (void)registered;
}

} // namespace ptbtest
