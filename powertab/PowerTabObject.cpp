/*
 * Maps archive class ids to factories that build empty model objects, and gives PowerTabObject its
 * base behaviour for class records and in-place reads and writes. CreateObject searches the
 * compiled-in model table first and then classes added through RegisterClass.
 * ReadMFCClassInformation turns a class record into an id in the same form as the table entries.
 * The overloads that take a toolkit stream wrap it in a fresh archive stream. That archive has its
 * own empty load table, so object tags from another archive never carry over.
 */
#include "powertab/PowerTabObject.h"

#include <vector>

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

// The model's classes that files hold as tagged objects. Each joins the registry once its
// header is part of the library (the classes are added by their own files).
#if __has_include("powertab/Guitar2.h")
#include "powertab/Guitar2.h"
#define PTB_HAS_GUITAR2
#endif
#if __has_include("powertab/Tuning.h")
#include "powertab/Tuning.h"
#define PTB_HAS_TUNING
#endif
#if __has_include("powertab/ChordDiagram.h")
#include "powertab/ChordDiagram.h"
#define PTB_HAS_CHORDDIAGRAM
#endif
#if __has_include("powertab/FloatingText.h")
#include "powertab/FloatingText.h"
#define PTB_HAS_FLOATINGTEXT
#endif
#if __has_include("powertab/Guitar2In.h")
#include "powertab/Guitar2In.h"
#define PTB_HAS_GUITAR2IN
#endif
#if __has_include("powertab/TempoMarker.h")
#include "powertab/TempoMarker.h"
#define PTB_HAS_TEMPOMARKER
#endif
#if __has_include("powertab/Dynamic.h")
#include "powertab/Dynamic.h"
#define PTB_HAS_DYNAMIC
#endif
#if __has_include("powertab/AlternateEnding.h")
#include "powertab/AlternateEnding.h"
#define PTB_HAS_ALTERNATEENDING
#endif
#if __has_include("powertab/System.h")
#include "powertab/System.h"
#define PTB_HAS_SYSTEM
#endif
#if __has_include("powertab/Direction.h")
#include "powertab/Direction.h"
#define PTB_HAS_DIRECTION
#endif
#if __has_include("powertab/ChordText.h")
#include "powertab/ChordText.h"
#define PTB_HAS_CHORDTEXT
#endif
#if __has_include("powertab/RhythmSlash.h")
#include "powertab/RhythmSlash.h"
#define PTB_HAS_RHYTHMSLASH
#endif
#if __has_include("powertab/Staff.h")
#include "powertab/Staff.h"
#define PTB_HAS_STAFF
#endif
#if __has_include("powertab/Barline.h")
#include "powertab/Barline.h"
#define PTB_HAS_BARLINE
#endif
#if __has_include("powertab/Position.h")
#include "powertab/Position.h"
#define PTB_HAS_POSITION
#endif
#if __has_include("powertab/Note.h")
#include "powertab/Note.h"
#define PTB_HAS_NOTE
#endif
#if __has_include("powertab/OldRehearsalSign.h")
#include "powertab/OldRehearsalSign.h"
#define PTB_HAS_OLDREHEARSALSIGN
#endif
#if __has_include("powertab/OldTimeSignature2.h")
#include "powertab/OldTimeSignature2.h"
#define PTB_HAS_OLDTIMESIGNATURE2
#endif

namespace {

// One row of the fixed table; a null classId marks the end of the table.
struct RegisteredClass {
    const wchar_t* classId;
    PowerTabObject::Factory factory;
};

template <class T>
PowerTabObject* Make() {
    // The new object is owned by whoever calls the factory; ReadObject deletes it itself when it
    // is refused or its read fails.
    return new T();
}

// Class ids exactly as files carry them. Classes that are only ever written in place
// (score, key and time signature, rehearsal sign, chord name, font) are not here.
const RegisteredClass MODEL_CLASSES[] = {
#ifdef PTB_HAS_GUITAR2
    {L"CGuitar-1", &Make<Guitar2>},
#endif
#ifdef PTB_HAS_TUNING
    {L"CTuning-1", &Make<Tuning>},
#endif
#ifdef PTB_HAS_CHORDDIAGRAM
    {L"CChordDiagram-1", &Make<ChordDiagram>},
#endif
#ifdef PTB_HAS_FLOATINGTEXT
    {L"CFloatingText-1", &Make<FloatingText>},
#endif
#ifdef PTB_HAS_GUITAR2IN
    {L"CGuitarIn-1", &Make<Guitar2In>},
#endif
#ifdef PTB_HAS_TEMPOMARKER
    {L"CTempoMarker-1", &Make<TempoMarker>},
#endif
#ifdef PTB_HAS_DYNAMIC
    {L"CDynamic-1", &Make<Dynamic>},
#endif
#ifdef PTB_HAS_ALTERNATEENDING
    // The plain system symbol shares this id; files always mean an alternate ending by it.
    {L"CSectionSymbol-1", &Make<AlternateEnding>},
#endif
#ifdef PTB_HAS_SYSTEM
    {L"CSection-1", &Make<System>},
#endif
#ifdef PTB_HAS_DIRECTION
    {L"CDirection-1", &Make<Direction>},
#endif
#ifdef PTB_HAS_CHORDTEXT
    {L"CChordText-1", &Make<ChordText>},
#endif
#ifdef PTB_HAS_RHYTHMSLASH
    {L"CRhythmSlash-1", &Make<RhythmSlash>},
#endif
#ifdef PTB_HAS_STAFF
    {L"CStaff-1", &Make<Staff>},
#endif
#ifdef PTB_HAS_BARLINE
    {L"CMusicBar-1", &Make<Barline>},
#endif
#ifdef PTB_HAS_POSITION
    {L"CPosition-1", &Make<Position>},
#endif
#ifdef PTB_HAS_NOTE
    {L"CLineData-1", &Make<Note>},
#endif
#ifdef PTB_HAS_OLDREHEARSALSIGN
    {L"CRehearsalSign-old-1", &Make<OldRehearsalSign>},
#endif
#ifdef PTB_HAS_OLDTIMESIGNATURE2
    {L"CTimeSignature-old-1", &Make<OldTimeSignature2>},
#endif
    {nullptr, nullptr},
};

struct ExtraClass {
    wxString classId;
    PowerTabObject::Factory factory;
};

// The function-local static is built on first use, so RegisterClass can be called before main from
// any file.
std::vector<ExtraClass>& ExtraClasses() {
    static std::vector<ExtraClass> classes;
    return classes;
}

PowerTabObject::Factory FindFactory(const wxString& classId) {
    // The model table is searched first, so an added class can never shadow a model id. A lookup
    // costs time linear in the number of classes.
    for (const RegisteredClass* entry = MODEL_CLASSES; entry->classId != nullptr; ++entry) {
        if (classId == entry->classId) return entry->factory;
    }
    for (const ExtraClass& extra : ExtraClasses()) {
        if (classId == extra.classId) return extra.factory;
    }
    return nullptr;
}

} // namespace

wxString PowerTabObject::GetMFCClassId() const {
    // A class named "CPosition" with schema 1 gives "CPosition-1".
    return wxString::Format("%s-%d", GetMFCClassName(), static_cast<int>(GetMFCClassSchema()));
}

// A class that does not override these fails, so a stream with an unsupported class reports an
// error instead of appearing to succeed.
bool PowerTabObject::DoSerialize(PowerTabOutputStream&) { return false; }

bool PowerTabObject::DoDeserialize(PowerTabInputStream&, wxUint16) { return false; }

bool PowerTabObject::Serialize(wxOutputStream& stream) {
    PowerTabOutputStream archive(stream);
    return Serialize(archive);
}

bool PowerTabObject::Deserialize(wxInputStream& stream, wxUint16 version) {
    PowerTabInputStream archive(stream);
    return Deserialize(archive, version);
}

bool PowerTabObject::WriteMFCClassInformation(PowerTabOutputStream& stream) const {
    const std::string name = PowerTabOutputStream::NarrowText(GetMFCClassName());
    // The length written is the byte length of the narrowed name, which is what ReadAnsiText later
    // reads.
    stream << GetMFCClassSchema() << static_cast<wxUint16>(name.size());
    if (!stream.CheckState()) return false;
    stream.WriteAnsiText(GetMFCClassName());
    return stream.CheckState();
}

bool PowerTabObject::WriteMFCClassInformation(wxOutputStream& stream) const {
    PowerTabOutputStream archive(stream);
    return WriteMFCClassInformation(archive);
}

bool PowerTabObject::ReadMFCClassInformation(PowerTabInputStream& stream, wxUint16 version, wxString& classId) {
    classId.clear();
    wxUint16 schema = 0;
    wxUint16 nameLength = 0;
    stream >> schema >> nameLength;
    if (!stream.CheckState()) return false;
    // Names of 64 bytes or more are refused before any text is read.
    if (nameLength >= 64) {
        stream.SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return false;
    }
    wxString name;
    if (!stream.ReadAnsiText(nameLength, name)) {
        stream.SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return false;
    }
    // Formats 1.0 and 1.0.2 used these names for classes that later formats replaced.
    if ((version == 1 || version == 2) && (name == "CRehearsalSign" || name == "CTimeSignature")) name += "-old";
    classId = name + wxString::Format("-%d", static_cast<int>(schema));
    return stream.CheckState();
}

bool PowerTabObject::ReadMFCClassInformation(wxInputStream& stream, wxUint16 version, wxString& classId) {
    PowerTabInputStream archive(stream);
    return ReadMFCClassInformation(archive, version, classId);
}

PowerTabObject* PowerTabObject::CreateObject(const wxString& classId) {
    const Factory factory = FindFactory(classId);
    // An unknown id gives null, and ReadObject turns that into BAD_CLASS.
    return factory != nullptr ? factory() : nullptr;
}

bool PowerTabObject::RegisterClass(const wxString& classId, Factory factory) {
    // Ids are compared exactly. A duplicate of a model id or of an id added earlier is refused, so
    // the first factory for an id always stays.
    if (classId.empty() || factory == nullptr || FindFactory(classId) != nullptr) return false;
    ExtraClasses().push_back({classId, factory});
    return true;
}
