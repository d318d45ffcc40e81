/*
 * Unit tests for the PowerTab score model: notes, positions, rhythm slashes, bar lines, rehearsal
 * signs, staves, systems, scores and the document. They check which setter values are refused,
 * whether copies are deep, how equality treats order, the exact serialized records and how older
 * format versions are read. `writtenBy` and `inPlace` serialize one object into memory.
 * `readInPlace` deserializes bytes into an existing object under a given format version. It
 * reports the stream's state and, if asked, its error code.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/mstream.h>

#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace {

using ByteList = std::vector<std::uint8_t>;

// The output stream lives in an inner block, so it is destroyed before the memory length is read.
ByteList writtenBy(const std::function<void(PowerTabOutputStream&)>& write) {
    wxMemoryOutputStream memory;
    {
        PowerTabOutputStream stream(memory);
        write(stream);
    }
    ByteList bytes(static_cast<size_t>(memory.GetLength()));
    // CopyTo is skipped for an empty buffer, so an object that writes nothing yields an empty
    // list.
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

ByteList inPlace(PowerTabObject& object) {
    return writtenBy([&](PowerTabOutputStream& stream) { object.Serialize(stream); });
}

// Reads one object in place from bytes; the stream's state after it.
bool readInPlace(PowerTabObject& object, const ByteList& bytes, wxUint16 version, wxUint32* errorCode = nullptr) {
    // `version` picks the record layout Deserialize expects. The tests pass 1 through 4 to reach
    // the older layouts.
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    PowerTabInputStream stream(memory);
    object.Deserialize(stream, version);
    if (errorCode != nullptr)
        *errorCode = stream.GetLastErrorCode();
    // The result is the stream's state, not Deserialize's return, so a read that marks the stream
    // bad counts as a failure.
    return stream.CheckState();
}

} // namespace

TEST(NoteModel, StringFretFlagsAndSymbols) {
    // The asserts show that out-of-range values are not kept: string 7 and fret 30 both read back
    // as 0.
    EXPECT_EQ(0u, Note(7, 3).GetString());
    EXPECT_EQ(3, Note(7, 3).GetFretNumber());
    EXPECT_EQ(2u, Note(2, 30).GetString());
    EXPECT_EQ(0, Note(2, 30).GetFretNumber());

    Note note;
    // After 0x0008 then 0x0010, only 0x0010 is held, so per these asserts the two flags exclude
    // each other. 0x1000 and 0 are refused outright.
    EXPECT_TRUE(note.SetSimpleFlag(0x0008));
    EXPECT_TRUE(note.SetSimpleFlag(0x0010));
    EXPECT_EQ(0x0010, note.GetSimpleData());
    EXPECT_TRUE(note.SetSimpleFlag(0x0028));
    EXPECT_FALSE(note.HasHammerOn());
    EXPECT_FALSE(note.SetSimpleFlag(0x1000));
    EXPECT_FALSE(note.SetSimpleFlag(0));

    // One slide symbol carries both parts.
    Note slide;
    // Slide into and slide out of share one complex-symbol slot. Clearing one part leaves the
    // other, and clearing both frees the slot.
    EXPECT_TRUE(slide.SetSlideInto(3));
    EXPECT_TRUE(slide.SetSlideOutOf(2, -1));
    ASSERT_EQ(1u, slide.GetComplexSymbolCount());
    EXPECT_EQ(ByteList({0x00, 0x00, 0x00, 0x01, 0xFF, 0x02, 0x03, 0x64}), inPlace(slide));
    EXPECT_TRUE(slide.ClearSlideInto());
    EXPECT_TRUE(slide.HasSlideOutOf());
    EXPECT_TRUE(slide.ClearSlideOutOf());
    EXPECT_EQ(0u, slide.GetComplexSymbolCount());

    // Three slots; a fourth type is refused, a held type is overwritten in place.
    Note full;
    // These three calls fill the note's three slots. A fourth symbol type is refused, but setting
    // a held type again replaces it in its slot.
    EXPECT_TRUE(full.SetTrill(5));
    EXPECT_TRUE(full.SetTappedHarmonic(12));
    EXPECT_TRUE(full.SetBend(1, 4, 2, 0, 0, 1));
    EXPECT_FALSE(full.SetArtificialHarmonic(0, 0, 0));
    EXPECT_TRUE(full.SetTrill(7));
    EXPECT_EQ(0, full.FindComplexSymbol(Note::trill));
    // Removing the trill from slot 0 moves the tapped harmonic down to index 0.
    EXPECT_TRUE(full.RemoveComplexSymbol(Note::trill));
    EXPECT_EQ(2u, full.GetComplexSymbolCount());
    EXPECT_EQ(0, full.FindComplexSymbol(Note::tappedHarmonic));
    // Each of these argument sets is rejected by the static validators.
    EXPECT_FALSE(Note::IsValidBend(1, 4, 4, 0, 0, 1));
    EXPECT_FALSE(Note::IsValidArtificialHarmonic(8, 2, 0));

    // Slot order does not matter for equality.
    Note a, b;
    a.SetTrill(1);
    a.SetTappedHarmonic(2);
    b.SetTappedHarmonic(2);
    b.SetTrill(1);
    EXPECT_TRUE(a == b);
}

TEST(NoteModel, ReadingKeepsTheFileInStep) {
    // Five symbols in a file: three are kept, two read and dropped; the byte after them is
    // still where it belongs.
    const ByteList bytes = {0x25, 0x01, 0x00, 0x05, 1, 0, 0, 0x67, 2, 0, 0, 0x66, 3, 0, 0, 0x64, 4, 0, 0, 0x65,
                            5, 0, 0, 0x68, 0xAB};
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    PowerTabInputStream stream(memory);
    Note note;
    // Version 4 read: the note keeps three of the five symbols but still consumes every byte of
    // the record. The 0xAB after it proves the stream stayed aligned.
    ASSERT_TRUE(note.Deserialize(stream, 4));
    EXPECT_EQ(3u, note.GetComplexSymbolCount());
    EXPECT_TRUE(note.IsTied());
    EXPECT_EQ(0xAB, stream.Read8());

    // Format 1.0: a one-byte flags field and the old artificial harmonic and bend forms.
    Note old;
    // Version 1 stores the flags in one byte and uses older artificial harmonic and bend layouts;
    // the getters show the values after conversion.
    ASSERT_TRUE(readInPlace(old, {0x43, 0x01, 0x02, 0x01, 0x01, 0x00, 0x68, 0x04, 0x03, 0x02, 0x65}, 1));
    wxUint8 key, variation, octave;
    ASSERT_TRUE(old.GetArtificialHarmonic(key, variation, octave));
    EXPECT_EQ(1, key);
    EXPECT_EQ(2, variation);
    EXPECT_EQ(1, octave);
    wxUint8 type, bent, release, duration, start, end;
    ASSERT_TRUE(old.GetBend(type, bent, release, duration, start, end));
    EXPECT_EQ(2, type);
    EXPECT_EQ(4, bent);
    EXPECT_EQ(3, duration);
    EXPECT_EQ(1, end);
}

TEST(PositionModel, DurationFlagsGroupingAndSymbols) {
    Position position;
    // A new position has duration 8 and no notes. Durations 3 and 128 are refused.
    EXPECT_EQ(8, position.GetDurationType());
    EXPECT_EQ(0u, position.GetNoteCount());
    EXPECT_FALSE(position.SetDurationType(3));
    EXPECT_FALSE(position.SetDurationType(128));
    // Dotted and double-dotted exclude each other; the later call wins. A valid duration change
    // keeps the dot state.
    position.SetDotted(true);
    position.SetDoubleDotted(true);
    EXPECT_FALSE(position.IsDotted());
    EXPECT_TRUE(position.IsDoubleDotted());
    EXPECT_TRUE(position.SetDurationType(64));
    EXPECT_TRUE(position.IsDoubleDotted());

    EXPECT_TRUE(position.SetIrregularGroupingTiming(3, 2));
    EXPECT_EQ(0x11, position.GetBeaming() & 0x7F);
    // Refused groupings per these asserts: 17 notes, a second value of 9, and a single note.
    EXPECT_FALSE(position.SetIrregularGroupingTiming(17, 2));
    EXPECT_FALSE(position.SetIrregularGroupingTiming(3, 9));
    EXPECT_FALSE(position.SetIrregularGroupingTiming(1, 2));
    position.ClearIrregularGroupingTiming();
    EXPECT_FALSE(position.HasIrregularGroupingTiming());
    EXPECT_TRUE(position.SetPreviousBeamDurationType(16));
    EXPECT_EQ(16, position.GetPreviousBeamDurationType());
    EXPECT_FALSE(position.SetPreviousBeamDurationType(4));
    // 0x2400 holds only 0x0400 afterward, and beamEnd then holds only 0x2000. These beam bits
    // replace each other, and 0x4000 is refused.
    EXPECT_TRUE(position.SetBeamingFlag(0x2400));
    EXPECT_EQ(0x0400, position.GetBeaming() & 0x2400);
    EXPECT_TRUE(position.SetBeamingFlag(Position::beamEnd));
    EXPECT_EQ(0x2000, position.GetBeaming() & 0x2400);
    EXPECT_FALSE(position.SetBeamingFlag(0x4000));

    // Swells with equal ends, an end of 255 or a duration of 9 are refused. A multibar rest must
    // be at least 2.
    EXPECT_FALSE(position.SetVolumeSwell(104, 104, 1));
    EXPECT_FALSE(position.SetVolumeSwell(26, 255, 1));
    EXPECT_FALSE(position.SetVolumeSwell(26, 91, 9));
    EXPECT_TRUE(position.SetVolumeSwell(26, 91, 4));
    EXPECT_FALSE(position.SetMultibarRest(1));
    EXPECT_TRUE(position.SetMultibarRest(2));
    EXPECT_FALSE(position.SetTremoloBar(0, 0, 0));  // both slots taken

    Note note(1, 5);
    position.AddNote(note);
    // An index past the last note returns null, not an error.
    EXPECT_EQ(nullptr, position.GetNote(1));
    // CloneObject returns a new object that the caller deletes. It compares equal, yet holds its
    // own note objects.
    Position* copy = static_cast<Position*>(position.CloneObject());
    EXPECT_TRUE(*copy == position);
    EXPECT_NE(copy->GetNote(0), position.GetNote(0));
    delete copy;
    EXPECT_EQ(5, position.GetNote(0)->GetFretNumber());

    Position twoNotes, reversed;
    Note n1(0, 1), n2(1, 2);
    twoNotes.AddNote(n1);
    twoNotes.AddNote(n2);
    reversed.AddNote(n2);
    reversed.AddNote(n1);
    // Unlike complex symbols on a note, note order matters for position equality.
    EXPECT_TRUE(twoNotes != reversed);

    // Version 2 beaming bits 13-15 become the grouping marks.
    Position old;
    // A version 2 record.
    ASSERT_TRUE(readInPlace(old, {0x00, 0x00, 0xE0, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, 2));
    EXPECT_TRUE(old.IsIrregularGroupingStart() && old.IsIrregularGroupingMiddle() && old.IsIrregularGroupingEnd());
    EXPECT_EQ(0xE000, old.GetBeaming());
}

TEST(RhythmSlashModel, SettersAndRecord) {
    RhythmSlash slash;
    // Rhythm slash durations are narrower than a position's: 32 is refused, 1 is accepted.
    EXPECT_EQ(8, slash.GetDurationType());
    EXPECT_FALSE(slash.SetDurationType(32));
    EXPECT_TRUE(slash.SetDurationType(1));
    EXPECT_EQ(1, slash.GetDurationType());
    // Triplet flag 0x60 leaves 0x20 set, and 0x80 then replaces it. 0x21 is refused because it
    // spills into other bits.
    EXPECT_TRUE(slash.SetTripletFlag(0x60));
    EXPECT_EQ(0x20, slash.GetBeaming() & 0xE0);
    EXPECT_TRUE(slash.SetTripletFlag(0x80));
    EXPECT_EQ(0x80, slash.GetBeaming() & 0xE0);
    EXPECT_FALSE(slash.SetTripletFlag(0x21));
    // As with positions, 0x14 keeps only 0x04, and beamEnd replaces it.
    EXPECT_TRUE(slash.SetBeamingFlag(0x14));
    EXPECT_EQ(0x04, slash.GetBeaming() & 0x1F);
    EXPECT_TRUE(slash.SetBeamingFlag(RhythmSlash::beamEnd));
    EXPECT_EQ(0x10, slash.GetBeaming() & 0x1F);
    EXPECT_TRUE(slash.SetDataFlag(RhythmSlash::arpeggioUp));
    // Arpeggio up and down exclude each other; setting down clears up but keeps staccato.
    EXPECT_TRUE(slash.SetDataFlag(RhythmSlash::arpeggioDown | RhythmSlash::staccato));
    EXPECT_TRUE(!slash.HasArpeggioUp() && slash.HasArpeggioDown() && slash.IsStaccato());
    EXPECT_FALSE(slash.SetPreviousBeamDurationType(32));
    // Single-note data refuses string 0 and accepts string 7 with fret 24. Clearing it leaves the
    // duration alone.
    EXPECT_FALSE(slash.SetSingleNoteData(0, 3));
    EXPECT_TRUE(slash.SetSingleNoteData(7, 24));
    wxUint8 string = 0, fret = 0;
    slash.GetSingleNoteData(string, fret);
    EXPECT_EQ(7, string);
    EXPECT_EQ(24, fret);
    EXPECT_TRUE(slash.ClearSingleNoteData());
    EXPECT_EQ(1, slash.GetDurationType());
    EXPECT_EQ(0u, slash.GetData() & 0xFF000040);
    EXPECT_FALSE(slash.SetDataFlag(0x80000));
    // A slash serializes to a fixed 6-byte record.
    EXPECT_EQ(6u, inPlace(slash).size());
}

TEST(BarlineModel, FieldsRecordAndFormat10Word) {
    Barline barline;
    // The exact record of a default bar line, 10 bytes long.
    EXPECT_EQ(ByteList({0x00, 0x00, 0x00, 0x00, 0x80, 0x01, 0x1A, 0x04, 0x7F, 0x00}), inPlace(barline));
    // The asserts show out-of-range constructor values become 0: position 300 and type 6.
    EXPECT_EQ(0u, Barline(300, 5, 0).GetPosition());
    EXPECT_EQ(5, Barline(300, 5, 0).GetType());
    EXPECT_EQ(0, Barline(0, 6, 1).GetType());
    // Repeat counts from 2 to 24 are accepted; 1 and 25 are refused.
    EXPECT_FALSE(barline.SetRepeatCount(1));
    EXPECT_FALSE(barline.SetRepeatCount(25));
    EXPECT_TRUE(barline.SetRepeatCount(24));
    // Per the asserts, SetBarlineData(4, 1) returns false, yet the type still becomes 4. A refused
    // call here is not all or nothing.
    EXPECT_FALSE(barline.SetBarlineData(6, 2));
    EXPECT_EQ(24u, barline.GetRepeatCount());
    EXPECT_FALSE(barline.SetBarlineData(4, 1));
    EXPECT_EQ(4, barline.GetType());

    Barline old;
    // A format 1 bar line record, read with its key signature shown, minor and with 5 accidentals.
    ASSERT_TRUE(readInPlace(old, {0x03, 0x60, 0x25}, 1));
    EXPECT_EQ(3u, old.GetPosition());
    EXPECT_EQ(3, old.GetType());
    EXPECT_TRUE(old.GetKeySignatureConstRef().IsShown());
    EXPECT_TRUE(old.GetKeySignatureConstRef().IsMinorKey());
    EXPECT_EQ(5, old.GetKeySignatureConstRef().GetKeyAccidentals());
    Barline noKey;
    // Under version 2, the same layout with a different byte reads with no key signature shown.
    ASSERT_TRUE(readInPlace(noKey, {0x00, 0x60, 0x05}, 2));
    EXPECT_FALSE(noKey.GetKeySignatureConstRef().IsShown());

    RehearsalSign sign;
    // The formatted text joins the letter and description with " -- ". After letter 127 the
    // description reads back empty, and 97 is refused.
    EXPECT_TRUE(sign.SetLetter('B'));
    sign.SetDescription(L"Chorus");
    EXPECT_EQ(wxT("B -- Chorus"), sign.GetFormattedText());
    EXPECT_TRUE(sign.SetLetter(127));
    EXPECT_EQ(wxT(""), sign.GetDescription());
    EXPECT_FALSE(sign.SetLetter(97));
}

TEST(StaffAndSystemModel, DefaultsRecordsAndLookups) {
    Staff staff;
    // The exact record of a default staff. Clef 2 and tablature staff types 2 and 8 are refused.
    EXPECT_EQ(ByteList({0x06, 0x09, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), inPlace(staff));
    EXPECT_FALSE(staff.SetClef(2));
    EXPECT_TRUE(staff.SetClef(1));
    EXPECT_EQ(0x16, staff.GetData());
    Staff lines;
    EXPECT_FALSE(lines.SetTablatureStaffType(2));
    EXPECT_FALSE(lines.SetTablatureStaffType(8));
    EXPECT_TRUE(lines.SetTablatureStaffType(4));
    EXPECT_EQ(0x04, lines.GetData());
    Position position;
    // AddPosition places the position in voice 0; voices 1 and 2 stay empty.
    staff.AddPosition(position);
    EXPECT_EQ(1u, staff.GetPositionCount(0));
    EXPECT_EQ(0u, staff.GetPositionCount(1));
    EXPECT_EQ(0u, staff.GetPositionCount(2));
    // The copy constructor is deep: marking the copy's position as a rest leaves the original
    // untouched.
    Staff copy(staff);
    copy.GetPosition(0, 0)->SetRest(true);
    EXPECT_FALSE(staff.GetPosition(0, 0)->IsRest());

    System system;
    const ByteList bytes = inPlace(system);
    // The first 21 bytes of a default system record. Byte 16 is where the end bar is encoded.
    const ByteList head = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x14, 0, 0, 0};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    Barline fine(0, 5, 0);
    system.AddEndBarline(fine);
    // Adding an end bar line rewrites byte 16, and a second call replaces the first bar.
    EXPECT_EQ(0xA0, inPlace(system)[16]);
    Barline repeatEnd(0, 4, 3);
    system.AddEndBarline(repeatEnd);
    EXPECT_EQ(0x83, inPlace(system)[16]);
    // The start bar is found at position 0 and nothing is at 7. GetBarlines returns the start and
    // end bars.
    EXPECT_EQ(&system.GetStartBarRef(), system.GetBarlineAtPosition(0));
    EXPECT_EQ(nullptr, system.GetBarlineAtPosition(7));
    std::vector<Barline*> all;
    system.GetBarlines(all);
    EXPECT_EQ(2u, all.size());

    // Format 1.5 end bar byte 0x81: type 4, the refused repeat count keeps the old one.
    System read;
    ByteList record = inPlace(read);
    // Edits only the end-bar byte of an otherwise default record to test how version 3 decodes it.
    record[16] = 0x81;
    ASSERT_TRUE(readInPlace(read, record, 3));
    EXPECT_EQ(4, read.GetEndBarConstRef().GetType());
    EXPECT_EQ(0u, read.GetEndBarConstRef().GetRepeatCount());
    // With this byte the end bar keeps type 0.
    record[16] = 0xE0;
    System unchanged;
    ASSERT_TRUE(readInPlace(unchanged, record, 3));
    EXPECT_EQ(0, unchanged.GetEndBarConstRef().GetType());
}

TEST(StaffAndSystemModel, ForeignAndMissingElementsFailTheRead) {
    // A staff array that holds a position instead of a staff; a null entry; a back-reference.
    System system;
    ByteList base = inPlace(system);
    // The staff array's count sits after the start bar line and three empty arrays.
    const size_t staffCount = 21 + 10 + 6;
    struct Case {
        const char* name;
        ByteList staves;
        wxUint32 error;
    };
    const std::vector<Case> cases = {
        {"a position where a staff belongs",
         {0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00, 'C', 'P', 'o', 's', 'i', 't', 'i', 'o', 'n', 0, 0, 0, 0, 0, 0,
          0x08, 0, 0, 0},
         POWERTABSTREAM_BAD_CLASS},
        {"a null entry", {0x01, 0x00, 0x00, 0x00}, POWERTABSTREAM_BAD_INDEX},
        {"a class index naming nothing", {0x01, 0x00, 0x05, 0x80}, POWERTABSTREAM_BAD_INDEX},
    };
    for (const Case& c : cases) {
        // Each case keeps the record up to the staff array, swaps in its own staff bytes and adds
        // two zero bytes after them.
        ByteList bytes(base.begin(), base.begin() + staffCount);
        bytes.insert(bytes.end(), c.staves.begin(), c.staves.end());
        bytes.insert(bytes.end(), {0x00, 0x00});
        System target;
        wxUint32 error = 0;
        EXPECT_FALSE(readInPlace(target, bytes, 4, &error)) << c.name;
        EXPECT_EQ(c.error, error) << c.name;
        // A failed read adds no staves, so the target is not left holding a partial staff.
        EXPECT_EQ(0u, target.GetStaffCount()) << c.name;
    }
}

TEST(ScoreModel, CopiesStatisticsAndRecord) {
    Score empty;
    // An empty score writes 16 zero bytes and equals a new score.
    EXPECT_EQ(ByteList(16, 0), inPlace(empty));
    EXPECT_TRUE(empty == Score());

    Score score;
    Guitar2 guitar;
    // SetGuitar2 appends each time, so two calls give two guitars. GetSystem on a score with no
    // systems returns null.
    score.SetGuitar2(guitar);
    score.SetGuitar2(guitar);
    EXPECT_EQ(2u, score.GetGuitar2Count());
    EXPECT_EQ(nullptr, score.GetSystem(0));

    System system;
    TimeSignature2 threeFour(3, 4);
    threeFour.Show();
    Barline start;
    start.SetTimeSignature2(threeFour);
    system.AddStartBarline(start);
    Staff staff;
    Position rest;
    rest.SetRest(true);
    staff.AddPosition(rest);
    Position chord;
    Note tied(0, 3);
    tied.SetTied(true);
    Note plain(1, 3);
    chord.AddNote(tied);
    chord.AddNote(plain);
    chord.SetDataFlag(Position::staccato);
    staff.AddPosition(chord);
    system.AddStaff(staff);
    score.AddSystem(system);
    TempoMarker tempo(0, 0, 2, 120, L"", 0);
    score.AddTempoMarker(tempo);

    // The score's copy constructor is deep: changing the copy's start bar leaves the original's
    // type 0.
    Score copy(score);
    copy.GetSystem(0)->GetStartBarRef().SetType(3);
    EXPECT_EQ(0, score.GetSystem(0)->GetStartBarRef().GetType());
    EXPECT_TRUE(copy != score);

    SCORE_STATISTICS statistics;
    score.GetStatistics(statistics);
    EXPECT_EQ(2u, statistics.guitars);
    EXPECT_EQ(2u, statistics.barlines);
    EXPECT_EQ(2u, statistics.barlineTypes[wxT("Single")]);
    EXPECT_EQ(1u, statistics.rests);
    EXPECT_EQ(2u, statistics.notes);
    EXPECT_EQ(1u, statistics.ties);
    EXPECT_EQ(1u, statistics.staccatos);
    EXPECT_EQ(1u, statistics.tempoMarkers);
    EXPECT_EQ(1u, statistics.timeSignatures);
    EXPECT_EQ(1u, statistics.timeSignatureTexts[wxT("3/4")]);
    // GetStatistics adds to the struct instead of resetting it: a second call doubles the bar line
    // and 3/4 counts.
    score.GetStatistics(statistics);
    EXPECT_EQ(4u, statistics.barlines);
    EXPECT_EQ(2u, statistics.timeSignatureTexts[wxT("3/4")]);
}

TEST(DocumentModel, SpacingMergingAndEmptyDocument) {
    PowerTabDocument document;
    // Tablature line spacing from 6 to 14 is accepted; 5 and 15 are refused.
    EXPECT_FALSE(document.SetTablatureStaffLineSpacing(15));
    EXPECT_FALSE(document.SetTablatureStaffLineSpacing(5));
    EXPECT_TRUE(document.SetTablatureStaffLineSpacing(6));
    EXPECT_TRUE(document.SetTablatureStaffLineSpacing(14));

    // A new document writes the header, the three fonts and the trailer, and no score.
    PowerTabDocument fresh;
    wxMemoryOutputStream memory;
    EXPECT_TRUE(fresh.Save(memory));
    ByteList bytes(static_cast<size_t>(memory.GetLength()));
    memory.CopyTo(bytes.data(), bytes.size());
    const ByteList trailer = {0x09, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A fresh document's save ends with this 12-byte trailer.
    EXPECT_TRUE(std::equal(trailer.begin(), trailer.end(), bytes.end() - 12));

    PowerTabDocument guitarDocument, bassDocument;
    Score withGuitars;
    Guitar2 guitar;
    for (int i = 0; i < 4; ++i)
        withGuitars.SetGuitar2(guitar);
    guitarDocument.SetScore(withGuitars);
    Score three;
    for (int i = 0; i < 3; ++i)
        three.SetGuitar2(guitar);
    bassDocument.SetScore(three);
    // Each SetScore call fills the next score slot, so calling it twice gives the bass document a
    // second score of three guitars.
    bassDocument.SetScore(three);
    EXPECT_TRUE(guitarDocument.CanMergeBassScore(bassDocument));
    EXPECT_EQ(guitarDocument.CanMergeBassScore(bassDocument), guitarDocument.CanMergeGuitar2Score(bassDocument));
    Score four(withGuitars);
    PowerTabDocument bigBass;
    bigBass.SetScore(four);
    bigBass.SetScore(four);
    // Per these asserts, three bass guitars can merge with four, but four cannot.
    EXPECT_FALSE(guitarDocument.CanMergeBassScore(bigBass));

    // DeleteContents leaves both the guitar and bass scores null.
    guitarDocument.DeleteContents();
    EXPECT_EQ(nullptr, guitarDocument.GetGuitar2Score());
    EXPECT_EQ(nullptr, guitarDocument.GetBassScore());
}
