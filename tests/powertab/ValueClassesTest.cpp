// Setters, validators, constructors and comparisons of the value classes.
#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "powertab/AlternateEnding.h"
#include "powertab/ChordDiagram.h"
#include "powertab/ChordName.h"
#include "powertab/ChordText.h"
#include "powertab/Direction.h"
#include "powertab/Dynamic.h"
#include "powertab/FloatingText.h"
#include "powertab/FontSetting.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/KeySignature.h"
#include "powertab/TempoMarker.h"
#include "powertab/TimeSignature2.h"
#include "powertab/Tuning.h"

// A refused setter leaves the stored byte as it was, as the GetData and accessor checks show,
// except for the partial SetKey case noted below.
TEST(KeySignature, SettersRefuseAndKeepTheByte) {
    KeySignature key;
    EXPECT_EQ(key.GetData(), 0);
    EXPECT_FALSE(key.IsMinorKey());
    EXPECT_FALSE(key.IsShown());
    EXPECT_FALSE(key.IsCancellation());

    // Accidental counts run 1 to 14 in the loop below, so 15 is refused, as is key type 2.
    EXPECT_FALSE(key.SetKeyAccidentals(15));
    EXPECT_FALSE(key.SetKeyType(2));
    EXPECT_EQ(key.GetData(), 0);
    ASSERT_TRUE(key.SetKeyAccidentals(3));
    // SetKey refuses type 2 without touching the accidentals, which stay 3.
    EXPECT_FALSE(key.SetKey(2, 5));
    EXPECT_EQ(key.GetKeyAccidentals(), 3);
    EXPECT_FALSE(key.SetKey(1, 15));
    EXPECT_TRUE(key.IsMinorKey()); // the key type was taken before the accidentals were refused
    EXPECT_EQ(key.GetKeyAccidentals(), 3);

    // SetFlag refuses 0x30 and ClearFlag refuses 0x80. Show and Hide switch what IsShown reads.
    EXPECT_FALSE(key.SetFlag(0x30));
    EXPECT_FALSE(key.IsFlagSet(0x30));
    EXPECT_FALSE(key.ClearFlag(0x80));
    EXPECT_TRUE(key.Show());
    EXPECT_TRUE(key.IsShown());
    EXPECT_TRUE(key.Hide());
    EXPECT_FALSE(key.IsShown());
}

TEST(KeySignature, CancellationHidesTheAccidentals) {
    KeySignature key(0, 3);
    EXPECT_TRUE(key.HasThreeSharps());
    // Under cancellation, GetKey reports no accidentals, while GetDrawKey still yields the stored
    // 3 and returns true. Once cancellation is cleared, GetDrawKey returns false.
    key.SetCancellation(true);
    std::uint8_t type = 9, accidentals = 9;
    key.GetKey(type, accidentals);
    EXPECT_EQ(accidentals, 0);
    EXPECT_TRUE(key.GetDrawKey(type, accidentals));
    EXPECT_EQ(accidentals, 3);
    EXPECT_FALSE(key.HasThreeSharps());
    key.SetCancellation(false);
    EXPECT_FALSE(key.GetDrawKey(type, accidentals));

    // Member pointers in the order one to seven sharps, then one to seven flats, so accidental
    // count n selects entry n-1. For example, count 9 must answer true only for HasTwoFlats.
    bool (KeySignature::*const checks[])() const = {
        &KeySignature::HasOneSharp,  &KeySignature::HasTwoSharps,  &KeySignature::HasThreeSharps,
        &KeySignature::HasFourSharps, &KeySignature::HasFiveSharps, &KeySignature::HasSixSharps,
        &KeySignature::HasSevenSharps, &KeySignature::HasOneFlat,  &KeySignature::HasTwoFlats,
        &KeySignature::HasThreeFlats, &KeySignature::HasFourFlats, &KeySignature::HasFiveFlats,
        &KeySignature::HasSixFlats,  &KeySignature::HasSevenFlats};
    // Every pair of count and check is tried, so each count answers true to exactly one of the
    // fourteen checks.
    for (std::uint8_t count = 1; count <= 14; ++count) {
        const KeySignature k(0, count);
        for (std::uint8_t check = 1; check <= 14; ++check)
            EXPECT_EQ((k.*checks[check - 1])(), check == count) << int(count) << " " << int(check);
    }
    // Show is the only difference between a and b, so equality covers the shown flag.
    KeySignature a(1, 0), b(1, 0);
    EXPECT_TRUE(a == b);
    b.Show();
    EXPECT_TRUE(a != b);
}

TEST(TimeSignature2, MeterSettersAndFlags) {
    TimeSignature2 meter;
    EXPECT_EQ(meter.GetData(), TimeSignature2::DEFAULT_DATA);
    EXPECT_EQ(meter.GetPulses(), 4);
    EXPECT_FALSE(meter.IsShown());

    const TimeSignature2 before = meter;
    // Beat counts of 0 and 33 are refused before anything is stored, so the meter still equals the
    // copy taken before.
    EXPECT_FALSE(meter.SetMeter(0, 4));
    EXPECT_FALSE(meter.SetMeter(33, 4));
    EXPECT_TRUE(meter == before);

    // After common time, SetMeter(3, 64) takes the beats and drops common time before it refuses
    // the beat amount 64. The call returns false, yet beats read 3 and the amount stays 4.
    meter.SetCommonTime();
    EXPECT_FALSE(meter.SetMeter(3, 64));
    EXPECT_EQ(meter.GetBeatsPerMeasure(), 3);
    EXPECT_FALSE(meter.IsCommonTime());
    EXPECT_FALSE(meter.IsCutTime());
    EXPECT_EQ(meter.GetBeatAmount(), 4);
    EXPECT_EQ(meter.GetPulses(), 4);
    EXPECT_EQ(meter.GetBeamingPatternAswxUint32(), 4u);

    // The constructor does not refuse 64. It keeps 7 beats and falls back to 4 as the amount, with
    // beaming pattern 4 and four pulses.
    const TimeSignature2 odd(7, 64);
    std::uint8_t beats = 0, amount = 0;
    odd.GetMeter(beats, amount);
    EXPECT_EQ(beats, 7);
    EXPECT_EQ(amount, 4);
    EXPECT_EQ(odd.GetBeamingPatternAswxUint32(), 4u);
    EXPECT_EQ(odd.GetPulses(), 4);

    TimeSignature2 cut;
    // SetCutTime gives 2/2 and two pulses. SetCommonTime then clears cut time, so these two
    // setters keep the modes apart, and the text becomes 4/4.
    EXPECT_TRUE(cut.SetCutTime());
    cut.GetMeter(beats, amount);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(cut.GetBeamingPatternAswxUint32(), 4u);
    EXPECT_EQ(cut.GetPulses(), 2);
    EXPECT_TRUE(cut.IsCutTime());
    EXPECT_FALSE(cut.IsCommonTime());
    EXPECT_TRUE(cut.SetCommonTime());
    EXPECT_FALSE(cut.IsCutTime());
    EXPECT_TRUE(cut.IsCommonTime());
    EXPECT_EQ(cut.GetText(2), "4/4");

    TimeSignature2 threeFour(3, 4);
    // Setting cutTime as a flag makes GetMeter report 2/2 and leaves 0x12 in the top byte.
    // Clearing the flag brings back the text 3/4, so the stored beats survived under the flag.
    ASSERT_TRUE(threeFour.SetFlag(TimeSignature2::cutTime));
    threeFour.GetMeter(beats, amount);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(amount, 2);
    EXPECT_EQ(threeFour.GetData() & 0xFF000000, 0x12000000u);
    ASSERT_TRUE(threeFour.ClearFlag(TimeSignature2::cutTime));
    EXPECT_EQ(threeFour.GetText(2), "3/4");

    TimeSignature2 common;
    common.SetCommonTime();
    // Changing beats or beat amount drops common time, since 5 beats or an amount of 8 no longer
    // match it.
    ASSERT_TRUE(common.SetBeatsPerMeasure(5));
    EXPECT_FALSE(common.IsCommonTime());
    common.SetCommonTime();
    ASSERT_TRUE(common.SetBeatAmount(8));
    EXPECT_FALSE(common.IsCommonTime());

    TimeSignature2 flags;
    // SetFlag refuses 0x0C0000 and 0x1000000, but 0xC00000 sets common and cut time together,
    // which SetCutTime and SetCommonTime keep apart.
    EXPECT_FALSE(flags.SetFlag(0x0C0000));
    EXPECT_TRUE(flags.SetFlag(0xC00000));
    EXPECT_TRUE(flags.IsCommonTime());
    EXPECT_TRUE(flags.IsCutTime());
    EXPECT_FALSE(flags.SetFlag(0x1000000));
    EXPECT_FALSE(flags.IsFlagSet(0x80));
    EXPECT_TRUE(flags.Show());
    EXPECT_TRUE(flags.IsShown());
    // Pulses of 33 are refused while 0 is taken. Beat amounts 3 and 64 are refused.
    EXPECT_FALSE(flags.SetPulses(33));
    EXPECT_TRUE(flags.SetPulses(0));
    EXPECT_FALSE(flags.SetBeatAmount(3));
    EXPECT_FALSE(flags.SetBeatAmount(64));
}

TEST(TimeSignature2, BeamingPatterns) {
    TimeSignature2 meter;
    ASSERT_TRUE(meter.SetBeamingPattern(3, 1, 0, 0));
    std::uint8_t b1, b2, b3, b4;
    meter.GetBeamingPattern(b1, b2, b3, b4);
    EXPECT_EQ(b1, 3);
    EXPECT_EQ(b2, 0); // a later beat of 1 is stored as 0 and reads as none
    const TimeSignature2 before = meter;
    // A first beat of 0 or a later beat of 33 is refused, and the pattern stays equal to the copy.
    EXPECT_FALSE(meter.SetBeamingPattern(0, 2, 0, 0));
    EXPECT_FALSE(meter.SetBeamingPattern(4, 33, 0, 0));
    EXPECT_TRUE(meter == before);
    ASSERT_TRUE(meter.SetBeamingPattern(32, 32, 2, 32));
    meter.GetBeamingPattern(b1, b2, b3, b4);
    EXPECT_EQ(b1, 32);
    EXPECT_EQ(b2, 32);
    EXPECT_EQ(b3, 2);
    EXPECT_EQ(b4, 32);
    // The four counts pack one per byte, and 32, 32, 2, 32 give 0x20022020, with the 2 in bits 16
    // to 23.
    EXPECT_EQ(meter.GetBeamingPatternAswxUint32(), 0x20022020u);
    // The first beat is the low byte. Any unpacked pattern whose low byte is 0, such as
    // 0x00000300, is refused, while 0x00000302 round-trips.
    ASSERT_TRUE(meter.SetBeamingPatternFromwxUint32(0x00000302));
    EXPECT_EQ(meter.GetBeamingPatternAswxUint32(), 0x00000302u);
    EXPECT_FALSE(meter.SetBeamingPatternFromwxUint32(0x00000300));
}

TEST(TempoMarker, MarkersAndTheirWords) {
    const TempoMarker standard;
    // The default word keeps 0x78, 120 beats per minute, in its low bits, and an exported marker
    // at 120 builds the same word.
    EXPECT_EQ(standard.GetData(), 0x09000078u);
    EXPECT_EQ(standard.GetBeatsPerMinute(), 120u);

    const TempoMarker exported(0, 0, 2, 120, L"", 0);
    EXPECT_EQ(exported.GetData(), 0x09000078u);
    // A tempo of 30 or 400 lies outside 40 to 300, and the constructor leaves the whole word at 0
    // rather than clamping it.
    EXPECT_EQ(TempoMarker(0, 0, 2, 30, L"", 0).GetData(), 0u);
    EXPECT_EQ(TempoMarker(0, 0, 2, 400, L"", 0).GetData(), 0u);

    TempoMarker marker;
    EXPECT_FALSE(marker.SetBeatsPerMinute(39));
    EXPECT_FALSE(marker.SetBeatsPerMinute(301));
    EXPECT_TRUE(marker.SetBeatsPerMinute(40));
    EXPECT_TRUE(marker.SetBeatsPerMinute(300));
    const TempoMarker before = marker;
    // A null description, beat type 10 or triplet feel 5 is refused, and the marker stays equal to
    // the copy.
    EXPECT_FALSE(marker.SetStandardMarker(2, 100, nullptr, 0));
    EXPECT_FALSE(marker.SetStandardMarker(10, 100, L"x", 0));
    EXPECT_FALSE(marker.SetStandardMarker(2, 100, L"x", 5));
    EXPECT_TRUE(marker == before);

    // SetListesso(2, 4) gives the word 0x11200000, and the second beat type reads back as 4.
    ASSERT_TRUE(marker.SetListesso(2, 4, L""));
    EXPECT_EQ(marker.GetData(), 0x11200000u);
    EXPECT_EQ(marker.GetListessoBeatType(), 4);
    ASSERT_TRUE(marker.SetStandardMarker(4, 96, L"Swing", 1));
    EXPECT_EQ(marker.GetDescription(), "Swing");
    EXPECT_EQ(marker.GetTripletFeelType(), 1);
    // Setting alteration of pace replaces the standard marker and drops its description. The true
    // and false forms differ only in 0x00800000, and the three-argument constructor builds the
    // false form.
    ASSERT_TRUE(marker.SetAlterationOfPace(true));
    EXPECT_EQ(marker.GetData(), 0x18000000u);
    EXPECT_EQ(marker.GetDescription(), "");
    EXPECT_TRUE(marker.IsAlterationOfPace());
    ASSERT_TRUE(marker.SetAlterationOfPace(false));
    EXPECT_EQ(marker.GetData(), 0x18800000u);
    EXPECT_EQ(TempoMarker(1, 2, false).GetData(), 0x18800000u);
    EXPECT_EQ(TempoMarker(1, 2, 3, 5, L"").GetData(), 0x11A80000u);
    EXPECT_FALSE(marker.SetType(4));
    EXPECT_FALSE(marker.SetDescription(nullptr));

    // System 70000 and position 300 exceed 65535 and 255 and are left at 0, while the data 5 is
    // still stored.
    const SystemSymbol symbol(70000, 300, 5);
    EXPECT_EQ(symbol.GetSystem(), 0u);
    EXPECT_EQ(symbol.GetPosition(), 0u);
    EXPECT_EQ(symbol.GetData(), 5u);

    // Equality includes the description text.
    TempoMarker a(3, 4, 2, 100, L"a", 0), b(3, 4, 2, 100, L"b", 0);
    EXPECT_TRUE(a != b);
    b.SetDescription(L"a");
    EXPECT_TRUE(a == b);
}

TEST(AlternateEnding, Numbers) {
    AlternateEnding ending;
    // Numbers 1 to 11 map to bits 0 to 10, so 2048 is refused and 0x07FF taken; number 11 sets
    // 0x0400. Numbers 0 and 12 are refused by set, test and clear.
    EXPECT_FALSE(ending.SetNumbers(2048));
    EXPECT_TRUE(ending.SetNumbers(0x07FF));
    EXPECT_TRUE(ending.SetNumbers(0));
    EXPECT_EQ(ending.GetData(), 0u);
    EXPECT_FALSE(ending.SetNumber(0));
    EXPECT_FALSE(ending.SetNumber(12));
    EXPECT_FALSE(ending.IsNumberSet(12));
    EXPECT_FALSE(ending.ClearNumber(12));
    ASSERT_TRUE(ending.SetNumber(11));
    EXPECT_TRUE(ending.IsNumberSet(11));
    EXPECT_EQ(ending.GetNumbers(), 0x0400);
    EXPECT_TRUE(ending.ClearNumber(11));
    EXPECT_EQ(ending.GetNumbers(), 0);

    // A word from a file with low bits set: any number change rebuilds the whole word.
    ending.SetData(0x0001FFFF);
    // 0x00050000 keeps the earlier number word 0x0001 in the upper half, adds 0x0004 for number 3,
    // and drops the low 0xFFFF.
    ASSERT_TRUE(ending.SetNumber(3));
    EXPECT_EQ(ending.GetData(), 0x00050000u);

    const AlternateEnding built(3, 4, 0x0003);
    EXPECT_EQ(built.GetSystem(), 3u);
    EXPECT_EQ(built.GetPosition(), 4u);
    // Out-of-range constructor arguments are refused one by one and leave system, position and
    // numbers at 0.
    const AlternateEnding refused(70000, 256, 4096);
    EXPECT_EQ(refused.GetSystem(), 0u);
    EXPECT_EQ(refused.GetPosition(), 0u);
    EXPECT_EQ(refused.GetNumbers(), 0);
}

TEST(Tuning, NotesOffsetsAndRanges) {
    Tuning tuning;
    // Notes stop at the first 255, so 64, 59, 55 give three strings and the notes after it are
    // ignored.
    ASSERT_TRUE(tuning.AddTuningNotes(64, 59, 55, 255, 45, 40, 255));
    EXPECT_EQ(tuning.GetStringCount(), 3u);
    EXPECT_EQ(tuning.GetNote(2), 55);
    // A note of 128 or 200 is refused, and so is a 255 in third place; each refusal keeps the
    // three strings set before.
    EXPECT_FALSE(tuning.AddTuningNotes(64, 59, 128, 50, 45, 40, 255));
    EXPECT_FALSE(tuning.AddTuningNotes(64, 59, 55, 200, 45, 40, 255));
    EXPECT_FALSE(tuning.AddTuningNotes(64, 59, 255, 50, 45, 40, 255));
    EXPECT_EQ(tuning.GetStringCount(), 3u);
    EXPECT_TRUE(tuning.IsSameTuning(64, 59, 55));

    // Offsets run from -12 to 12. With sharps on, -12 gives 0x99, where the same offset without
    // sharps gives 0x98 below, so sharps sit in bit 0.
    EXPECT_FALSE(tuning.SetMusicNotationOffset(13));
    EXPECT_FALSE(tuning.SetMusicNotationOffset(-13));
    tuning.SetSharps(true);
    ASSERT_TRUE(tuning.SetMusicNotationOffset(-12));
    EXPECT_EQ(tuning.GetData(), 0x99);
    EXPECT_EQ(tuning.GetMusicNotationOffset(), -12);
    ASSERT_TRUE(tuning.SetMusicNotationOffset(5));
    EXPECT_EQ(tuning.GetData(), 0x0B);
    EXPECT_TRUE(tuning.UsesSharps());

    const Tuning standard(L"Standard", -12, false, 64, 59, 55, 50, 45, 40);
    EXPECT_EQ(standard.GetData(), 0x98);
    EXPECT_EQ(standard.GetNote(7), 60);
    // With the second argument true, GetNote adds the offset: 64 - 12 = 52. For the low tuning, 5
    // - 12 would be negative and reads as 0.
    EXPECT_EQ(standard.GetNote(0, true), 52);
    // Index 6 is past the six strings and gives empty text; string 5, note 40, reads E.
    EXPECT_EQ(standard.GetNoteText(6), "");
    EXPECT_EQ(standard.GetNoteText(5), "E");
    EXPECT_TRUE(standard.IsValid());
    EXPECT_TRUE(standard.IsOpenStringNote(45));
    EXPECT_FALSE(standard.IsOpenStringNote(46));
    // GetWidth gives the lowest open note, 40, and GetHeight the highest note plus 24, 64 + 24 =
    // 88; an argument of 2 raises both by 2. With no strings, width 255 and height 0 come back.
    EXPECT_EQ(standard.GetNoteRange(0).GetWidth(), 40);
    EXPECT_EQ(standard.GetNoteRange(0).GetHeight(), 88);
    EXPECT_EQ(standard.GetNoteRange(2).GetWidth(), 42);
    EXPECT_EQ(standard.GetNoteRange(2).GetHeight(), 90);
    EXPECT_EQ(Tuning().GetNoteRange(0).GetWidth(), 255);
    EXPECT_EQ(Tuning().GetNoteRange(0).GetHeight(), 0);

    const Tuning low(L"Low", -12, false, 5, 6, 7);
    EXPECT_EQ(low.GetNote(0, true), 0); // clamped
    // Offset 20 is refused and the offset stays 0. A note of 200 leaves no strings at all.
    EXPECT_FALSE(Tuning(L"Bad", 20, false, 64, 59, 55).GetMusicNotationOffset() != 0);
    EXPECT_EQ(Tuning(L"Bad", 0, false, 64, 59, 200).GetStringCount(), 0u);

    Tuning edited = standard;
    // String 6 does not exist and 128 is out of range. Changing one note makes the tunings unequal
    // and not the same tuning.
    EXPECT_FALSE(edited.SetNote(6, 40));
    EXPECT_FALSE(edited.SetNote(0, 128));
    ASSERT_TRUE(edited.SetNote(0, 62));
    EXPECT_EQ(edited.GetStringCount(), 6u);
    EXPECT_TRUE(edited != standard);
    EXPECT_FALSE(edited.IsSameTuning(standard));
    Tuning renamed = standard;
    // The name counts for == but is ignored by IsSameTuning.
    renamed.SetName(L"Other");
    EXPECT_TRUE(renamed != standard);
    EXPECT_TRUE(renamed.IsSameTuning(standard));
    EXPECT_FALSE(renamed.SetName(nullptr));
    EXPECT_FALSE(standard.IsSameTuning(64, 59, 55, 50, 45, 200));
    EXPECT_TRUE(Tuning().IsSameTuning(64, 59, 55, 50, 45, 200));

    Tuning steps;
    // SetTuning refuses a null name with nothing changed. With offset 13 it fails after the name
    // and sharps are already set, so a refused call can leave the tuning partly updated.
    EXPECT_FALSE(steps.SetTuning(nullptr, 0, true, 64, 59, 55));
    EXPECT_EQ(steps.GetData(), 0);
    EXPECT_FALSE(steps.SetTuning(L"Named", 13, true, 64, 59, 55));
    EXPECT_EQ(steps.GetName(), "Named");
    EXPECT_TRUE(steps.UsesSharps());
    EXPECT_TRUE(steps.SetTuning(L"Open G", 0, false, 62, 59, 55, 50, 43, 38));
    EXPECT_EQ(steps.GetStringCount(), 6u);
}

TEST(Tuning, ParsesItsTextForm) {
    Tuning tuning;
    // The text form is name, sharps, offset and then notes, split on commas; spaces in the name
    // are kept.
    ASSERT_TRUE(tuning.SetTuningFromString(L"Standard,0,-12,64,59,55,50,45,40"));
    EXPECT_EQ(tuning, Tuning(L"Standard", -12, false, 64, 59, 55, 50, 45, 40));
    ASSERT_TRUE(tuning.SetTuningFromString(L" Bass ,1,0,43,38,33,28"));
    EXPECT_EQ(tuning.GetName(), " Bass ");
    EXPECT_TRUE(tuning.UsesSharps());
    EXPECT_EQ(tuning.GetStringCount(), 4u);
    ASSERT_TRUE(tuning.SetTuningFromString(L"Seven,257,3,64,59,55,50,45,40,35,30"));
    EXPECT_TRUE(tuning.UsesSharps()); // low byte of 257 is 1
    EXPECT_EQ(tuning.GetStringCount(), 7u);

    Tuning partial(L"Kept", 0, false, 64, 59, 55);
    // A failed parse keeps what it set before the bad field. Half sets the name and sharps and
    // leaves the three strings; Far fails at offset 13 after taking the name.
    EXPECT_FALSE(partial.SetTuningFromString(L"Half,1"));
    EXPECT_EQ(partial.GetName(), "Half");
    EXPECT_TRUE(partial.UsesSharps());
    EXPECT_EQ(partial.GetStringCount(), 3u);
    EXPECT_FALSE(partial.SetTuningFromString(L"Far,0,13,64,59,55"));
    EXPECT_EQ(partial.GetName(), "Far");
    // An oversized note and a null string are refused.
    EXPECT_FALSE(partial.SetTuningFromString(L"Huge,0,0,99999999999,59,55"));
    EXPECT_FALSE(partial.SetTuningFromString(nullptr));
}

TEST(Guitar2, DefaultsTuningAndCopies) {
    const Guitar2 guitar;
    EXPECT_EQ(guitar.GetNumber(), 0);
    EXPECT_EQ(guitar.GetDescription(), "Untitled");
    EXPECT_EQ(guitar.GetPreset(), 25);
    EXPECT_EQ(guitar.GetInitialVolume(), 104);
    EXPECT_EQ(guitar.GetPan(), 64);
    EXPECT_EQ(guitar.GetReverb() + guitar.GetChorus() + guitar.GetTremolo() + guitar.GetPhaser() + guitar.GetCapo(), 0);
    EXPECT_EQ(guitar.GetTuning().GetStringCount(), 0u);

    Guitar2 tuned(1, L"Lead", 30, 100, 20, 1, 2, 3, 4, 5);
    const Tuning standard(L"Standard", -12, false, 64, 59, 55, 50, 45, 40);
    // SetTuning accepts the six-string tuning and refuses the empty default, keeping the tuning
    // already set.
    ASSERT_TRUE(tuned.SetTuning(standard));
    EXPECT_FALSE(tuned.SetTuning(Tuning()));
    EXPECT_TRUE(tuned.GetTuning() == standard);
    EXPECT_FALSE(tuned.SetDescription(nullptr));

    Guitar2 copy(tuned);
    EXPECT_TRUE(copy == tuned);
    copy.SetDescription(L"Rhythm");
    EXPECT_TRUE(copy != tuned);
    copy = tuned;
    // Self-assignment must leave the guitar equal to tuned.
    copy = copy;
    EXPECT_TRUE(copy == tuned);
    std::unique_ptr<PowerTabObject> clone(tuned.CloneObject());
    EXPECT_TRUE(*static_cast<Guitar2*>(clone.get()) == tuned);
    EXPECT_EQ(clone->GetMFCClassId(), "CGuitar-1");
}

TEST(Guitar2In, RangesAndGuitarBytes) {
    // Staff 3 and system 70000 are refused and left at 0, position 255 fits a byte, and staff
    // guitars 1 lands in the high byte as 0x0100.
    EXPECT_EQ(Guitar2In(0, 3, 0, 1, 0).GetStaff(), 0u);
    EXPECT_EQ(Guitar2In(70000, 1, 0, 1, 0).GetSystem(), 0u);
    EXPECT_EQ(Guitar2In(5, 2, 255, 1, 0).GetPosition(), 255u);
    EXPECT_EQ(Guitar2In(0, 0, 0, 1, 0).GetData(), 0x0100);

    Guitar2In in;
    EXPECT_FALSE(in.SetPosition(256));
    EXPECT_TRUE(in.SetRhythmSlashGuitar2s(0x04));
    EXPECT_TRUE(in.SetStaffGuitar2s(0x03));
    // Rhythm slash guitars sit in the low byte and staff guitars in the high byte, so 0x04 and
    // 0x03 give 0x0304. HasGuitar2sSet(true) reads the rhythm slash byte, so clearing that byte
    // makes it false while staff guitars stay set.
    EXPECT_EQ(in.GetData(), 0x0304);
    EXPECT_TRUE(in.HasGuitar2sSet(true));
    EXPECT_EQ(in.GetStaffGuitar2s(), 0x03);
    EXPECT_EQ(in.GetRhythmSlashGuitar2s(), 0x04);
    in.SetRhythmSlashGuitar2s(0);
    EXPECT_FALSE(in.HasGuitar2sSet(true));
    // Position takes part in comparison.
    EXPECT_TRUE(Guitar2In(1, 1, 1, 1, 1) != Guitar2In(1, 1, 2, 1, 1));
}

TEST(FontSetting, SettersAndComparison) {
    FontSetting font;
    EXPECT_EQ(font.GetFaceName(), "Times New Roman");
    EXPECT_EQ(font.GetPointSize(), 8);
    EXPECT_EQ(font.GetWeight(), 400);
    EXPECT_TRUE(font.GetColor() == FontSetting::DEFAULT_COLOR);

    // Point sizes 0 and 73 are refused and 72 taken. Weights 450, 1000 and -100 are refused, while
    // 0 and 900 are taken.
    EXPECT_FALSE(font.SetPointSize(0));
    EXPECT_FALSE(font.SetPointSize(73));
    EXPECT_TRUE(font.SetPointSize(72));
    EXPECT_FALSE(font.SetWeight(450));
    EXPECT_FALSE(font.SetWeight(1000));
    EXPECT_FALSE(font.SetWeight(-100));
    EXPECT_TRUE(font.SetWeight(0));
    EXPECT_TRUE(font.SetWeight(900));
    EXPECT_FALSE(font.SetFaceName(nullptr));

    FontSetting steps;
    // SetFontSetting takes face and size, then stops at the refused weight 450, so weight stays
    // 400 and italic is not set. With weight 700 every field is taken.
    EXPECT_FALSE(steps.SetFontSetting(L"Arial", 12, 450, true, true, true, PowerTabColour(1, 2, 3)));
    EXPECT_EQ(steps.GetFaceName(), "Arial");
    EXPECT_EQ(steps.GetPointSize(), 12);
    EXPECT_EQ(steps.GetWeight(), 400);
    EXPECT_FALSE(steps.IsItalic());
    EXPECT_TRUE(steps.SetFontSetting(L"Arial", 12, 700, true, true, true, PowerTabColour(1, 2, 3)));
    EXPECT_TRUE(steps.IsStrikeOut());

    // The constructor checks nothing: size 500 and weight 450 are stored as given.
    const FontSetting unchecked(L"Any", 500, 450, false, false, false, PowerTabColour(0, 0, 0));
    EXPECT_EQ(unchecked.GetPointSize(), 500);
    EXPECT_EQ(unchecked.GetWeight(), 450);

    FontSetting a, b;
    b.SetColor(PowerTabColour(0, 0, 0, 128)); // alpha counts too
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
    // Strike-out takes part in comparison too.
    b.SetStrikeOut(true);
    EXPECT_TRUE(a != b);
}

TEST(ChordName, SettersAndBits) {
    // A default name has key 0 with variation 1 for both tonic and bass, 255 for fret position and
    // type, and empty formula text.
    const ChordName name;
    std::uint8_t key = 9, variation = 9;
    name.GetTonic(key, variation);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(variation, 1);
    name.GetBassNote(key, variation);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(variation, 1);
    EXPECT_EQ(name.GetFretPosition(), 255);
    EXPECT_EQ(name.GetType(), 255);
    EXPECT_EQ(name.GetFormulaText(), "");

    ChordName chord;
    // Key 8 takes variation 1 but not 2, while key 6 as bass takes 2. Key 12 and variation 3 are
    // refused.
    EXPECT_FALSE(chord.SetTonic(8, 2));
    EXPECT_FALSE(chord.SetBassNote(8, 2));
    EXPECT_FALSE(chord.SetTonic(12, 1));
    EXPECT_FALSE(chord.SetTonic(1, 3));
    EXPECT_TRUE(chord.SetTonic(8, 1));
    EXPECT_TRUE(chord.SetBassNote(6, 2));
    EXPECT_TRUE(chord.IsSameTonic(8, 1));
    EXPECT_TRUE(chord.IsSameBassNote(6, 2));
    EXPECT_EQ(chord.GetKeyData(), 0x1826);

    EXPECT_TRUE(chord.SetFretPosition(24));
    // Fret position is kept plus one in the low five bits of the extra byte, so 24 is stored as
    // 25, and 25 is refused.
    EXPECT_EQ(chord.GetExtraData() & 0x1F, 25);
    EXPECT_EQ(chord.GetFretPosition(), 24);
    EXPECT_FALSE(chord.SetFretPosition(25));
    EXPECT_TRUE(chord.SetType(2));
    // Type is kept minus one above bit 5, so type 2 is stored as 1, and types 1 and 9 are refused.
    EXPECT_EQ(chord.GetExtraData() >> 5, 1);
    EXPECT_FALSE(chord.SetType(1));
    EXPECT_FALSE(chord.SetType(9));
    EXPECT_EQ(chord.GetFretPosition(), 24);
    EXPECT_TRUE(chord.SetFretPosition(255));
    // 255 as fret position clears the low bits and leaves only the type's 0x20. 255 as type clears
    // the rest, so an extra byte of 0 matches the default.
    EXPECT_EQ(chord.GetExtraData(), 0x20);
    EXPECT_EQ(chord.GetFretPosition(), 255);
    EXPECT_TRUE(chord.SetType(255));
    EXPECT_EQ(chord.GetExtraData(), 0);

    // Formula 14 is refused. IsFormulaModificationFlagSet needs every bit of its argument: 0x0001
    // alone fails for 0x0003, while 0x8003 passes and counts three bits.
    EXPECT_FALSE(chord.SetFormula(14));
    chord.SetFormulaModifications(0x0001);
    EXPECT_FALSE(chord.IsFormulaModificationFlagSet(0x0003));
    chord.SetFormulaModifications(0x8003);
    EXPECT_TRUE(chord.IsFormulaModificationFlagSet(0x0003));
    EXPECT_EQ(chord.GetFormulaModificationsCount(), 3u);

    const ChordName built(2, 1, 9, 0x0040, 5, 4);
    EXPECT_TRUE(built.IsSameTonic(2, 1));
    EXPECT_EQ(built.GetFormula(), 9);
    EXPECT_EQ(built.GetFretPosition(), 5);
    EXPECT_EQ(built.GetType(), 4);
    const ChordName refused(12, 1, 14, 0, 30, 1);
    // With these refused arguments, the name stays equal to the default rather than taking the
    // valid parts.
    EXPECT_TRUE(refused == ChordName());
    EXPECT_TRUE(built != refused);
}

TEST(ChordDiagram, FretsAndVoicings) {
    ChordDiagram diagram;
    // Each 255 argument is left out, whether it comes last or first: 0,2,2,1,0,0,255 gives six
    // strings, and four 255s before 1,2,3 give three.
    ASSERT_TRUE(diagram.AddFretNumbers(0, 2, 2, 1, 0, 0, 255));
    EXPECT_EQ(diagram.GetStringCount(), 6u);
    ASSERT_TRUE(diagram.AddFretNumbers(3, 2, 0, 0, 0, 3, 3));
    EXPECT_EQ(diagram.GetStringCount(), 7u);
    ASSERT_TRUE(diagram.AddFretNumbers(255, 255, 255, 255, 1, 2, 3));
    EXPECT_EQ(diagram.GetStringCount(), 3u);
    // A fret of 30 anywhere refuses the call and keeps the three strings.
    EXPECT_FALSE(diagram.AddFretNumbers(0, 30, 2));
    EXPECT_FALSE(diagram.AddFretNumbers(0, 0, 0, 0, 0, 0, 30));
    EXPECT_EQ(diagram.GetStringCount(), 3u);

    // Valid frets are 0 to 24, plus 254 and 255.
    for (std::uint8_t fret : {0, 24, 254, 255}) EXPECT_TRUE(ChordDiagram::IsValidFretNumber(fret)) << int(fret);
    for (std::uint8_t fret : {25, 100, 253}) EXPECT_FALSE(ChordDiagram::IsValidFretNumber(fret)) << int(fret);

    // Top fret goes up to 20. Index 3 is past the three strings, so SetFretNumber refuses it; fret
    // 25 is refused while 254 is stored.
    EXPECT_TRUE(diagram.SetTopFret(20));
    EXPECT_FALSE(diagram.SetTopFret(21));
    EXPECT_EQ(diagram.GetFretNumber(3), 0);
    EXPECT_FALSE(diagram.SetFretNumber(3, 1));
    EXPECT_FALSE(diagram.SetFretNumber(0, 25));
    EXPECT_TRUE(diagram.SetFretNumber(0, 254));
    EXPECT_EQ(diagram.GetFretNumber(0), 254);

    const ChordName cMajor(0, 1, 0, 0);
    const ChordName aMinor(9, 1, 1, 0);
    ChordDiagram c(cMajor, 0, 0, 1, 0, 2, 3, 254);
    // Spelling lists strings from last to first and shows 254 as x, so frets 0,1,0,2,3,254 read x
    // 3 2 0 1 0.
    EXPECT_EQ(c.GetSpelling(), "x 3 2 0 1 0");
    // Top fret 21 is refused after the chord name has been replaced, so the name is now aMinor
    // while top fret and strings stay.
    EXPECT_FALSE(c.SetChordDiagram(aMinor, 21, 1, 1, 1));
    EXPECT_TRUE(c.GetChordNameConstRef() == aMinor);
    EXPECT_EQ(c.GetTopFret(), 0);
    EXPECT_EQ(c.GetStringCount(), 6u);

    ChordDiagram other(cMajor, 5, 0, 1, 0, 2, 3, 254);
    // IsSameVoicing holds although c now carries aMinor and the top frets differ, while == tells
    // the two apart.
    EXPECT_TRUE(c.IsSameVoicing(other));
    EXPECT_TRUE(c != other);
    EXPECT_TRUE(c.IsSameVoicing(0, 1, 0, 2, 3, 254));
    EXPECT_FALSE(c.IsSameVoicing(0, 1, 0, 2, 3, 30));
    EXPECT_TRUE(ChordDiagram().IsSameVoicing(0, 1, 0, 2, 3, 30));
    EXPECT_EQ(ChordDiagram().GetSpelling(), "");
    EXPECT_EQ(ChordDiagram(21, 0, 0, 0).GetTopFret(), 21); // the value constructor does not test it
    // A fret of 30 leaves the diagram with no strings.
    EXPECT_EQ(ChordDiagram(0, 0, 0, 30).GetStringCount(), 0u);

    ChordDiagram copy(c);
    EXPECT_TRUE(copy == c);
    copy = copy;
    EXPECT_TRUE(copy == c);

    // 300 does not fit one byte and reads back as 300 - 256 = 44, so text equals a ChordText built
    // at 44.
    ChordText text(300, aMinor);
    EXPECT_EQ(text.GetPosition(), 44u); // stored as one byte, untested
    EXPECT_TRUE(text.GetChordNameConstRef() == aMinor);
    ChordText same(44, aMinor);
    EXPECT_TRUE(text == same);
    EXPECT_TRUE(text != ChordText(44, cMajor));
}

TEST(Direction, Symbols) {
    Direction direction(7, 0, 0, 0);
    EXPECT_TRUE(direction.AddSymbol(2));
    EXPECT_TRUE(direction.AddSymbol(18, 3, 24));
    // The constructor's symbol plus two more make three, and a fourth is refused.
    EXPECT_FALSE(direction.AddSymbol(4));
    EXPECT_EQ(direction.GetSymbolCount(), 3u);
    std::uint8_t type = 0, active = 0, repeat = 0;
    ASSERT_TRUE(direction.GetSymbol(2, type, active, repeat));
    EXPECT_EQ(type, 18);
    EXPECT_EQ(active, 3);
    EXPECT_EQ(repeat, 24);
    // The text follows the symbol type. Index 3 is past the end, so its text is empty and
    // GetSymbol refuses it.
    EXPECT_EQ(direction.GetText(2), "D.S.S. al Fine");
    EXPECT_EQ(direction.GetText(3), "");
    EXPECT_TRUE(direction.IsSymbolType(1, 2));
    EXPECT_FALSE(direction.IsSymbolType(1, 19));
    EXPECT_FALSE(direction.GetSymbol(3, type, active, repeat));

    Direction empty;
    // Type 19, active 4 and repeat 25 are refused, and the constructor with type 19 adds no
    // symbol.
    EXPECT_FALSE(empty.AddSymbol(19));
    EXPECT_FALSE(empty.AddSymbol(0, 4));
    EXPECT_FALSE(empty.AddSymbol(0, 0, 25));
    EXPECT_EQ(empty.GetSymbolCount(), 0u);
    EXPECT_EQ(Direction(1, 19, 0, 0).GetSymbolCount(), 0u);

    Direction moved = direction;
    // Removing index 0 shifts the later symbols down to 0 and 1, so index 2 is then past the end
    // for both remove and set.
    ASSERT_TRUE(moved.RemoveSymbolAtIndex(0));
    EXPECT_EQ(moved.GetSymbolCount(), 2u);
    EXPECT_EQ(moved.GetText(0), "Segno");
    EXPECT_EQ(moved.GetText(1), "D.S.S. al Fine");
    EXPECT_FALSE(moved.RemoveSymbolAtIndex(2));
    EXPECT_FALSE(moved.SetSymbol(2, 1, 0, 0));
    EXPECT_TRUE(moved.SetSymbol(1, 1, 0, 0));
    EXPECT_EQ(moved.GetText(1), "Double Coda");

    // The first constructor argument takes part in comparison.
    EXPECT_TRUE(Direction(1, 0, 0, 0) != Direction(2, 0, 0, 0));
    EXPECT_TRUE(Direction(1, 0, 0, 0) == Direction(1, 0, 0, 0));
}

TEST(Dynamic, VolumesAndRanges) {
    Dynamic dynamic;
    // The default staff volume 104 sits in the high byte and reads fff. Rhythm slash 0 reads off
    // yet counts as set, while 255 makes it not set.
    EXPECT_EQ(dynamic.GetData(), 0x6800);
    EXPECT_EQ(dynamic.GetText(false), "fff");
    EXPECT_EQ(dynamic.GetText(true), "off");
    EXPECT_TRUE(dynamic.IsStaffVolumeSet());
    EXPECT_TRUE(dynamic.IsRhythmSlashVolumeSet());
    // 52 and 255 are accepted and replace only their own byte; 50 is refused and the word stays
    // unchanged.
    ASSERT_TRUE(dynamic.SetStaffVolume(52));
    EXPECT_EQ(dynamic.GetData(), 0x3400);
    ASSERT_TRUE(dynamic.SetRhythmSlashVolume(255));
    EXPECT_EQ(dynamic.GetData(), 0x34FF);
    EXPECT_FALSE(dynamic.IsRhythmSlashVolumeSet());
    EXPECT_FALSE(dynamic.SetStaffVolume(50));
    EXPECT_EQ(dynamic.GetData(), 0x34FF);
    // Staff 3, system 65536 and position 256 are refused; position 255 fits.
    EXPECT_FALSE(dynamic.SetStaff(3));
    EXPECT_FALSE(dynamic.SetSystem(65536));
    EXPECT_TRUE(dynamic.SetPosition(255));
    EXPECT_FALSE(dynamic.SetPosition(256));

    // Arguments are checked one by one: system 70000 stays 0 and staff volume 50 keeps the default
    // 104, while staff 2 and rhythm slash 91 are taken.
    const Dynamic built(70000, 2, 9, 50, 91);
    EXPECT_EQ(built.GetSystem(), 0u);
    EXPECT_EQ(built.GetStaff(), 2u);
    EXPECT_EQ(built.GetStaffVolume(), 104);
    EXPECT_EQ(built.GetRhythmSlashVolume(), 91);
    EXPECT_TRUE(built != Dynamic());
}

TEST(FloatingText, FlagsAndBorder) {
    FloatingText text;
    EXPECT_EQ(text.GetText(), "Text");
    EXPECT_EQ(text.GetFlags(), 0x01);
    EXPECT_TRUE(text.GetRect() == FloatingText::DEFAULT_RECT);

    const struct {
        std::uint8_t before;
        bool set;
        std::uint8_t flag;
        std::uint8_t after;
    } cases[] = {{0x09, true, 0x04, 0x0C}, {0x01, true, 0x08, 0x09}, {0x09, false, 0x01, 0x08},
                 {0x0F, true, 0x02, 0x0A}, {0x01, true, 0x00, 0x01}, {0xF1, true, 0x06, 0xF6}};
    // The low three flags exclude one another. Setting any of them clears the others of the three
    // but keeps 0x08 and the high bits: 0x0F with 0x02 gives 0x0A, and 0xF1 with 0x06 gives 0xF6.
    // Clearing a flag, or setting 0, changes only the bits named.
    for (const auto& c : cases) {
        FloatingText t(L"x", PowerTabRect(), c.before, FontSetting());
        if (c.set) t.SetFlag(c.flag);
        else t.ClearFlag(c.flag);
        EXPECT_EQ(t.GetFlags(), c.after) << int(c.before) << " " << int(c.flag);
    }

    const FloatingText framed(L"x", PowerTabRect(10, 20, 100, 30), 0, FontSetting());
    // The border grows the rectangle by 2 on the left and 1 at the top, with width +3 and height
    // +2, so 10,20,100,30 becomes 8,19,103,32.
    const PowerTabRect border = framed.GetBorderRect();
    EXPECT_EQ(border.GetX(), 8);
    EXPECT_EQ(border.GetY(), 19);
    EXPECT_EQ(border.GetWidth(), 103);
    EXPECT_EQ(border.GetHeight(), 32);
    // A file can place the rectangle at the ends of the int range: the margins wrap rather
    // than overflow.
    const FloatingText extreme(L"x", PowerTabRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0, FontSetting());
    // INT_MIN - 2 wraps to INT_MAX - 1 and INT_MIN - 1 to INT_MAX, while INT_MAX + 3 wraps to
    // INT_MIN + 2 and INT_MAX + 2 to INT_MIN + 1.
    const PowerTabRect wrapped = extreme.GetBorderRect();
    EXPECT_EQ(wrapped.GetX(), INT_MAX - 1);
    EXPECT_EQ(wrapped.GetY(), INT_MAX);
    EXPECT_EQ(wrapped.GetWidth(), INT_MIN + 2);
    EXPECT_EQ(wrapped.GetHeight(), INT_MIN + 1);

    FloatingText copy(framed);
    EXPECT_TRUE(copy == framed);
    // A height of 31 instead of 30 breaks equality.
    copy.SetRect(PowerTabRect(10, 20, 100, 31));
    EXPECT_TRUE(copy != framed);
}

TEST(ValueClasses, ClassIdsAndClones) {
    const struct {
        std::unique_ptr<PowerTabObject> object;
        const char* classId;
    } cases[] = {{std::make_unique<KeySignature>(), "CKeySignature-1"},
                 {std::make_unique<TimeSignature2>(), "CTimeSignature22-1"},
                 {std::make_unique<SystemSymbol>(), "CSectionSymbol-1"},
                 {std::make_unique<TempoMarker>(), "CTempoMarker-1"},
                 {std::make_unique<AlternateEnding>(), "CSectionSymbol-1"},
                 {std::make_unique<Guitar2>(), "CGuitar-1"},
                 {std::make_unique<Guitar2In>(), "CGuitarIn-1"},
                 {std::make_unique<Tuning>(), "CTuning-1"},
                 {std::make_unique<FontSetting>(), "CFontItem-1"},
                 {std::make_unique<ChordName>(), "CChordName-1"},
                 {std::make_unique<ChordDiagram>(), "CChordDiagram-1"},
                 {std::make_unique<ChordText>(), "CChordText-1"},
                 {std::make_unique<Direction>(), "CDirection-1"},
                 {std::make_unique<Dynamic>(), "CDynamic-1"},
                 {std::make_unique<FloatingText>(), "CFloatingText-1"}};
    // SystemSymbol and AlternateEnding share CSectionSymbol-1. Each clone is a new object that
    // reports the same class id.
    for (const auto& c : cases) {
        EXPECT_EQ(c.object->GetMFCClassId(), c.classId);
        std::unique_ptr<PowerTabObject> clone(c.object->CloneObject());
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone.get(), c.object.get());
        EXPECT_EQ(clone->GetMFCClassId(), c.classId);
    }
}
