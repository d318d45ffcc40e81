/*
 * Checks the registry that builds model objects from the class ids stored with tagged objects, and
 * two typed arrays of model classes. Each listed id must yield an object of exactly the expected
 * type, and most objects must report that same id again. The array tests cover deep copy, and a
 * typed array that refuses, when reading, elements of a class it does not hold.
 */
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "powertab/AlternateEnding.h"
#include "powertab/Barline.h"
#include "powertab/ChordDiagram.h"
#include "powertab/ChordText.h"
#include "powertab/Direction.h"
#include "powertab/Dynamic.h"
#include "powertab/FloatingText.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/Note.h"
#include "powertab/OldRehearsalSign.h"
#include "powertab/OldTimeSignature2.h"
#include "powertab/Position.h"
#include "powertab/RhythmSlash.h"
#include "powertab/Score.h"
#include "powertab/Staff.h"
#include "powertab/System.h"
#include "powertab/TempoMarker.h"
#include "powertab/TimeSignature2.h"
#include "powertab/Tuning.h"
#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

TEST(PowerTabClassRegistry, BuildsEveryTaggedModelClass) {
    const struct {
        const char* id;
        const std::type_info& type;
    } cases[] = {
        {"CGuitar-1", typeid(Guitar2)},          {"CTuning-1", typeid(Tuning)},
        {"CChordDiagram-1", typeid(ChordDiagram)}, {"CFloatingText-1", typeid(FloatingText)},
        {"CGuitarIn-1", typeid(Guitar2In)},      {"CTempoMarker-1", typeid(TempoMarker)},
        {"CDynamic-1", typeid(Dynamic)},         {"CSectionSymbol-1", typeid(AlternateEnding)},
        {"CSection-1", typeid(System)},          {"CDirection-1", typeid(Direction)},
        {"CChordText-1", typeid(ChordText)},     {"CRhythmSlash-1", typeid(RhythmSlash)},
        {"CStaff-1", typeid(Staff)},             {"CMusicBar-1", typeid(Barline)},
        {"CPosition-1", typeid(Position)},       {"CLineData-1", typeid(Note)},
        {"CRehearsalSign-old-1", typeid(OldRehearsalSign)}, {"CTimeSignature-old-1", typeid(OldTimeSignature2)},
    };
    for (const auto& c : cases) {
        // CreateObject returns a new object that the caller owns, held here by unique_ptr; a null
        // result stops the test at that id.
        std::unique_ptr<PowerTabObject> object(PowerTabObject::CreateObject(c.id));
        ASSERT_NE(object, nullptr) << c.id;
        EXPECT_EQ(typeid(*object), c.type) << c.id;
        // Every class but the two renamed format 1.0 ones gives back the id it was made from.
        if (c.type != typeid(OldRehearsalSign) && c.type != typeid(OldTimeSignature2)) {
            EXPECT_EQ(object->GetMFCClassId(), c.id);
        }
    }
    EXPECT_EQ(Position().GetMFCClassId(), "CPosition-1");
    // TimeSignature2 reports its own id, not the format 1.0 one that builds OldTimeSignature2.
    EXPECT_EQ(TimeSignature2().GetMFCClassId(), "CTimeSignature22-1");
    // Score has no class name, so the writer refuses it as a tagged object.
    EXPECT_EQ(Score().GetMFCClassId(), "-0");
    // The two classes share one id, so the writer gives them a single class record.
    EXPECT_EQ(SystemSymbol().GetMFCClassId(), AlternateEnding().GetMFCClassId());
}

TEST(PowerTabClassRegistry, PositionArrayCopyIsDeepAndSurvivesTheSource) {
    auto* source = new PositionArray();
    source->Add(new Position(0, 8, 0));
    source->Add(new Position(1, 4, 1));
    PositionArray copy;
    copy.Copy(*source);
    ASSERT_EQ(copy.GetCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Distinct pointers holding equal values show the copy made new elements.
        EXPECT_NE(copy[i], (*source)[i]);
        EXPECT_TRUE(*copy[i] == *(*source)[i]);
    }
    // Taken by value before the source is deleted, so the check after the delete touches no freed
    // memory.
    const Position first = *(*source)[0];
    delete source;
    EXPECT_TRUE(*copy[0] == first);
}

TEST(PowerTabClassRegistry, TempoMarkerArrayRefusesAnAlternateEnding) {
    // Both are system symbols, but an alternate ending cannot sit in a tempo marker list.
    AlternateEndingArray endings;
    endings.Add(new AlternateEnding());
    const Bytes bytes = Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(endings.Serialize(s)); });
    {
        Reader reader(bytes);
        TempoMarkerArray markers;
        // The bytes are well formed, but the tempo marker array rejects the class id with "Bad
        // class".
        EXPECT_FALSE(markers.Deserialize(reader.stream, 4));
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Bad class");
    }
    Reader reader(bytes);
    AlternateEndingArray back;
    // Read into the matching array type, the same bytes give back an equal list.
    EXPECT_TRUE(back.Deserialize(reader.stream, 4));
    EXPECT_TRUE(back.Equals(endings));
}
