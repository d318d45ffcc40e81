#pragma once
#include <wx/defs.h>
#include <wx/string.h>

class PowerTabInputStream;
class PowerTabOutputStream;
class wxInputStream;
class wxOutputStream;

// Base of every element of the Power Tab document model. It gives each class an archive
// identity (class name and schema, joined into the class id "CPosition-1") and the two
// operations through which an object writes its fields to an archive and reads them back.
class PowerTabObject {
public:
    PowerTabObject() = default;
    PowerTabObject(const PowerTabObject&) = default;
    PowerTabObject& operator=(const PowerTabObject&) = default;
    virtual ~PowerTabObject() = default;

    // A new heap copy of this object, owned by the caller.
    virtual PowerTabObject* CloneObject() const = 0;
    // Class name, a hyphen and the schema in decimal.
    virtual wxString GetMFCClassId() const;
    virtual wxString GetMFCClassName() const { return wxString(); }
    virtual wxUint16 GetMFCClassSchema() const { return 0; }
    // Write and read this class's fields; the base does nothing and fails.
    virtual bool DoSerialize(PowerTabOutputStream& stream);
    virtual bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version);

    // Writes / reads the object in place: its fields only, no tag.
    bool Serialize(PowerTabOutputStream& stream) { return DoSerialize(stream); }
    bool Deserialize(PowerTabInputStream& stream, wxUint16 version) { return DoDeserialize(stream, version); }
    // The same over a toolkit stream, through a fresh archive stream of its own.
    bool Serialize(wxOutputStream& stream);
    bool Deserialize(wxInputStream& stream, wxUint16 version);

    // The class record: uint16 schema, uint16 name length, the name's bytes.
    bool WriteMFCClassInformation(PowerTabOutputStream& stream) const;
    bool WriteMFCClassInformation(wxOutputStream& stream) const;
    // Reads a class record and forms the class id ("-old" for the two renamed classes of
    // versions 1 and 2). A name of 64 bytes or more, or one that cannot be read, gives 4101.
    static bool ReadMFCClassInformation(PowerTabInputStream& stream, wxUint16 version, wxString& classId);
    static bool ReadMFCClassInformation(wxInputStream& stream, wxUint16 version, wxString& classId);

    // A new default object of the class registered for the class id (exact match, case
    // included), owned by the caller; null for an id no class is registered for.
    static PowerTabObject* CreateObject(const wxString& classId);

    // Adds a class to the registry beside the model's own (tests use it for classes of
    // their own). False when the id is empty or already registered.
    using Factory = PowerTabObject* (*)();
    static bool RegisterClass(const wxString& classId, Factory factory);
};

#include "powertab/PowerTabObjectArray.h"
