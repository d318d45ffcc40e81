/*
 * Declares a bar line that keeps its position in one byte and packs its bar type and repeat count
 * into a second byte. The key signature, time signature and rehearsal sign are held by value
 * beside them. The static IsValid checks give the ranges the stored values must keep, and the
 * getters unpack the second byte with the Flag masks. Copying, comparison and serialization go
 * through the PowerTabObject interface.
 */
#pragma once
#include <cstddef>

#include <wx/defs.h>

#include "powertab/KeySignature.h"
#include "powertab/PowerTabObject.h"
#include "powertab/RehearsalSign.h"
#include "powertab/TimeSignature2.h"

// A bar line of a system: where it stands, its type and repeat count, and the key
// signature, time signature and rehearsal sign that hang on it.
class Barline : public PowerTabObject {
public:
    static const wxUint8 DEFAULT_POSITION;
    static const wxUint8 DEFAULT_DATA;
    static const wxUint8 MIN_REPEAT_COUNT;
    static const wxUint8 MAX_REPEAT_COUNT;

    // Values 0 to 5, the same range IsValidType accepts, so each fits in the three bits that
    // typeMask covers.
    enum BarType : wxUint8 { bar = 0, doubleBar = 1, freeTimeBar = 2, repeatStart = 3, repeatEnd = 4, doubleBarFine = 5 };
    // Layout of data: bits 5-7 hold the bar type and bits 0-4 the repeat count. Example: repeatEnd
    // (4) with 3 repeats is 4 << 5 | 3 = 0x83.
    enum Flag : wxUint8 { typeMask = 0xE0, repeatCountMask = 0x1F };

    Barline();
    Barline(wxUint32 position, wxUint8 type, wxUint8 repeatCount);
    Barline(const Barline& barline);
    ~Barline() override;

    const Barline& operator=(const Barline& barline);
    bool operator==(const Barline& barline) const;
    bool operator!=(const Barline& barline) const;

    // Returns a new heap copy built with the copy constructor.
    PowerTabObject* CloneObject() const override { return new Barline(*this); }
    wxString GetMFCClassName() const override { return wxT("CMusicBar"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    // The bound matches the single byte that holds the position, so every accepted value fits
    // without loss.
    static bool IsValidPosition(wxUint32 position) { return position < 256; }
    bool SetPosition(wxUint32 position);
    wxUint32 GetPosition() const { return position; }

    static bool IsValidType(wxUint8 type) { return type < 6; }
    bool SetType(wxUint8 type);
    // Example: data 0x83 gives (0x83 & 0xE0) >> 5 = 4, which is repeatEnd.
    wxUint8 GetType() const { return static_cast<wxUint8>((data & typeMask) >> 5); }

    // Zero passes whatever MIN_REPEAT_COUNT and MAX_REPEAT_COUNT are set to; any other count must
    // lie between them.
    static bool IsValidRepeatCount(wxUint32 count) { return count == 0 || (count >= MIN_REPEAT_COUNT && count <= MAX_REPEAT_COUNT); }
    bool SetRepeatCount(wxUint32 repeatCount);
    // Only the low five bits are used, so no more than 31 can come back, even from a byte read
    // from a file.
    wxUint32 GetRepeatCount() const { return data & repeatCountMask; }

    bool SetBarlineData(wxUint8 type, wxUint8 repeatCount);
    void GetBarlineData(wxUint8& type, wxUint8& repeatCount) const;

    // Copies the signature into the bar line, so later changes to the argument do not reach it.
    void SetKeySignature(const KeySignature& keySignature) { this->keySignature = keySignature; }
    // Points into this bar line's own member and stays valid only as long as the bar line does.
    KeySignature* GetKeySignaturePtr() { return &keySignature; }
    KeySignature& GetKeySignatureRef() { return keySignature; }
    const KeySignature& GetKeySignatureConstRef() const { return keySignature; }

    void SetTimeSignature2(const TimeSignature2& timeSignature) { this->timeSignature = timeSignature; }
    TimeSignature2* GetTimeSignature2Ptr() { return &timeSignature; }
    TimeSignature2& GetTimeSignature2Ref() { return timeSignature; }
    const TimeSignature2& GetTimeSignature2ConstRef() const { return timeSignature; }

    void SetRehearsalSign(const RehearsalSign& rehearsalSign) { this->rehearsalSign = rehearsalSign; }
    RehearsalSign* GetRehearsalSignPtr() { return &rehearsalSign; }
    const RehearsalSign& GetRehearsalSignConstRef() const { return rehearsalSign; }

private:
    wxUint8 position;
    // Bar type and repeat count, packed as the Flag masks lay out.
    wxUint8 data;
    KeySignature keySignature;
    TimeSignature2 timeSignature;
    RehearsalSign rehearsalSign;
};

// The owning array of the bar lines inside a system.
class BarlineArray : public PowerTabObjectArray<Barline> {};
