/*
 * Copies, compares and streams a System. Writing emits, in order: the rectangle, a packed end bar
 * byte, the four spacings, the start bar line and then the five owned arrays, checking the stream
 * after each part. Reading follows the same order, except that format 1.0 files carry a key byte
 * and a 16-bit end bar value instead of a serialized start bar. After reading such a file, the
 * start bar is taken out of the inner bar lines and hidden keys are filled in. The destructor
 * deletes each array's contents, so the system owns its elements.
 */
#include "powertab/System.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const PowerTabRect System::DEFAULT_RECT = PowerTabRect(0, 0, 0, 0);
const wxUint8 System::DEFAULT_POSITION_SPACING = 20;
const wxUint8 System::DEFAULT_RHYTHM_SLASH_SPACING_ABOVE = 0;
const wxUint8 System::DEFAULT_RHYTHM_SLASH_SPACING_BELOW = 0;
const wxUint8 System::DEFAULT_EXTRA_SPACING = 0;

// The initializer values equal the DEFAULT_ constants defined above.
System::System()
    : rect(0, 0, 0, 0), positionSpacing(20), rhythmSlashSpacingAbove(0), rhythmSlashSpacingBelow(0), extraSpacing(0) {}

// Delegates to the default constructor so every member is initialized before operator= copies over
// it.
System::System(const System& other) : System() { *this = other; }

// DeleteContents frees the heap elements each array holds, including the copies made by AddStaff.
System::~System() {
    directionArray.DeleteContents();
    chordTextArray.DeleteContents();
    rhythmSlashArray.DeleteContents();
    staffArray.DeleteContents();
    barlineArray.DeleteContents();
}

const System& System::operator=(const System& other) {
    if (this != &other) {
        rect = other.rect;
        positionSpacing = other.positionSpacing;
        rhythmSlashSpacingAbove = other.rhythmSlashSpacingAbove;
        rhythmSlashSpacingBelow = other.rhythmSlashSpacingBelow;
        extraSpacing = other.extraSpacing;
        startBar = other.startBar;
        directionArray.Copy(other.directionArray);
        chordTextArray.Copy(other.chordTextArray);
        rhythmSlashArray.Copy(other.rhythmSlashArray);
        staffArray.Copy(other.staffArray);
        barlineArray.Copy(other.barlineArray);
        endBar = other.endBar;
    }
    return *this;
}

// Arrays are compared with Equals; every scalar, both bar lines and all five arrays must match.
bool System::operator==(const System& other) const {
    return rect == other.rect && positionSpacing == other.positionSpacing &&
           rhythmSlashSpacingAbove == other.rhythmSlashSpacingAbove &&
           rhythmSlashSpacingBelow == other.rhythmSlashSpacingBelow && extraSpacing == other.extraSpacing &&
           startBar == other.startBar && directionArray.Equals(other.directionArray) &&
           chordTextArray.Equals(other.chordTextArray) && rhythmSlashArray.Equals(other.rhythmSlashArray) &&
           staffArray.Equals(other.staffArray) && barlineArray.Equals(other.barlineArray) && endBar == other.endBar;
}

bool System::operator!=(const System& other) const { return !operator==(other); }

bool System::DoSerialize(PowerTabOutputStream& stream) {
    stream.WriteMFCRect(rect);
    if (!stream.CheckState())
        return false;
    // Packs the end bar into one byte, with the type in the top 3 bits and the repeat count in the
    // low 5. Example: type 2 with count 3 gives (2<<5)|3 = 0x43. A count above 31 keeps only its
    // low 5 bits.
    const wxUint8 endBarByte = static_cast<wxUint8>((endBar.GetType() << 5) | (endBar.GetRepeatCount() & 0x1F));
    // This order is the file layout, and DoDeserialize reads the fields in the same order.
    stream << endBarByte << positionSpacing << rhythmSlashSpacingAbove << rhythmSlashSpacingBelow << extraSpacing;
    if (!stream.CheckState())
        return false;
    startBar.Serialize(stream);
    if (!stream.CheckState())
        return false;
    directionArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    chordTextArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    rhythmSlashArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    staffArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    barlineArray.Serialize(stream);
    return stream.CheckState();
}

bool System::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    // Both 1.0 versions share the older layout that the else branch below reads.
    const bool format10 = version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2;
    stream.ReadMFCRect(rect);
    if (!stream.CheckState())
        return false;

    if (!format10) {
        wxUint8 endBarByte = 0;
        stream >> endBarByte >> positionSpacing >> rhythmSlashSpacingAbove >> rhythmSlashSpacingBelow >> extraSpacing;
        if (!stream.CheckState())
            return false;
        // Reverses the packing in DoSerialize: 0x43 yields type 2 and repeat count 3.
        endBar.SetBarlineData(static_cast<wxUint8>((endBarByte & 0xE0) >> 5), static_cast<wxUint8>(endBarByte & 0x1F));
        startBar.Deserialize(stream, version);
        if (!stream.CheckState())
            return false;
    } else {
        // The older layout has a key byte ahead of a 16-bit end bar value and no serialized start
        // bar, so the key goes into the start bar's key signature.
        wxUint8 keyByte = 0;
        wxUint16 endBarValue = 0;
        stream >> keyByte >> endBarValue >> positionSpacing >> rhythmSlashSpacingAbove >> rhythmSlashSpacingBelow >>
            extraSpacing;
        if (!stream.CheckState())
            return false;
        KeySignature& key = startBar.GetKeySignatureRef();
        key.Show();
        // A top nibble above 2 marks cancellation. Bit 4 chooses SetKey's first argument (0 if
        // set, 1 if clear), and the low nibble is the second. Example: 0x35 sets cancellation,
        // then calls SetKey(0, 5).
        if ((keyByte >> 4) > 2)
            key.SetCancellation(true);
        key.SetKey((keyByte & 0x10) ? 0 : 1, static_cast<wxUint8>(keyByte & 0x0F));
        // The high byte is passed as the type and the low byte as the repeat count, the same
        // argument order as in the newer branch.
        endBar.SetBarlineData(static_cast<wxUint8>(endBarValue >> 8), static_cast<wxUint8>(endBarValue & 0xFF));
    }

    // The arrays are read in the same order DoSerialize writes them.
    directionArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    chordTextArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    rhythmSlashArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    staffArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    barlineArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;

    if (format10) {
        // Format 1.0 stored the start bar line as the first inner bar line at position 0.
        if (barlineArray.GetCount() > 0 && barlineArray[0] != nullptr && barlineArray[0]->GetPosition() == 0) {
            // The bar line is copied into startBar, then deleted and removed, so the array no
            // longer holds it.
            startBar = *barlineArray[0];
            delete barlineArray[0];
            barlineArray.RemoveAt(0);
        }
        // Bar lines without a key of their own carry the key in force, hidden.
        KeySignature currentKey = startBar.GetKeySignatureConstRef();
        // Walks the inner bar lines in order, carrying currentKey. A null entry is skipped and a
        // key equal to the carried one is left alone. A differing key that is hidden is
        // overwritten with the carried key, hidden and without cancellation. The bar line's key
        // then becomes the one carried on.
        for (size_t i = 0; i < barlineArray.GetCount(); ++i) {
            Barline* barline = barlineArray[i];
            if (barline == nullptr)
                continue;
            KeySignature& key = barline->GetKeySignatureRef();
            if (key != currentKey) {
                if (!key.IsShown()) {
                    key = currentKey;
                    key.Hide();
                    key.SetCancellation(false);
                }
                currentKey = key;
            }
        }
    }
    return stream.CheckState();
}

// Stores a heap copy, so the caller keeps its own object and the destructor frees the copy.
void System::AddStaff(Staff& staff) { staffArray.Add(new Staff(staff)); }

// The end bar line is never searched, and nullptr comes back when no inner bar line matches. The
// const_cast lets this const method return a mutable pointer to startBar.
Barline* System::GetBarlineAtPosition(wxUint32 position) const {
    if (position == 0)
        return const_cast<Barline*>(&startBar);
    for (size_t i = 0; i < barlineArray.GetCount(); ++i) {
        Barline* barline = barlineArray[i];
        if (barline != nullptr && barline->GetPosition() == position)
            return barline;
    }
    return nullptr;
}

// Clears the vector first, so the result always starts with the start bar and ends with the end
// bar. Inner entries are pushed unchecked, so a null in barlineArray appears here as well.
void System::GetBarlines(std::vector<Barline*>& barlines) {
    barlines.clear();
    barlines.push_back(&startBar);
    for (size_t i = 0; i < barlineArray.GetCount(); ++i)
        barlines.push_back(barlineArray[i]);
    barlines.push_back(&endBar);
}
