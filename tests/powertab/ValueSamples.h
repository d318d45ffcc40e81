/*
 * Builds one table of named samples for the value-archive tests, with one or more objects for each
 * value class. Every object is set away from its defaults, and any text it holds uses Latin-1
 * characters beyond ASCII. Each call builds fresh objects, and each entry is wrapped by `sample`
 * under a unique name. The hostile-input tests walk this table: they write each sample in place,
 * call `empty()` for a blank target, and report failures under the entry's name.
 */
#pragma once
// One table of sample objects of every value class, away from their defaults, with
// Latin-1 text wherever a class holds text.
#include <vector>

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
#include "tests/powertab/ValueArchiveSupport.h"

namespace ptbvalues_test {

// Built anew on each call, so callers share no objects; the named locals exist only because they
// need setter calls or are reused by later entries.
inline std::vector<Sample> valueSamples() {
    KeySignature key(1, 10);
    // Switched on so the key's visible state differs from a fresh KeySignature.
    key.Show();

    TimeSignature2 meter(12, 8);
    meter.Show();
    // A 12/8 meter with beaming in four groups of three, not the pattern `SetMeter` alone would
    // give.
    meter.SetBeamingPattern(3, 3, 3, 3);

    // The `L'istesso` name and the accented words give this tempo marker text that needs Latin-1
    // characters.
    TempoMarker listesso(12, 200, 3, 5, L"L'istesso tempo \u00e0 la \u00e9l\u00e8ve");

    // Notes run from the first string to the last; 38 on the final string makes the drop-D bass.
    Tuning dropD(L"Drop D \u00fcber \u00c6sir", -12, true, 64, 59, 55, 50, 45, 38);
    // A seventh note gives a string count different from the six-string tuning.
    Tuning sevenString(L"Sieben", 7, false, 64, 59, 55, 50, 45, 40, 35);

    Guitar2 guitar(2, L"Gitarre f\u00fcr Bj\u00f6rk \u00a9", 30, 90, 10, 20, 30, 40, 50, 3);
    // The guitar's record then carries the drop-D tuning rather than a default one.
    guitar.SetTuning(dropD);

    const ChordName chord(6, 2, 13, 0x8441, 12, 5);
    // The named chord built above is reused, so the chord's fields appear inside the diagram as
    // well.
    ChordDiagram diagram(chord, 7, 254, 9, 7, 7, 255);
    // A default ChordName and a longer value list than `diagram`, so the two diagram samples
    // differ in string count.
    ChordDiagram sevenStrings(ChordName(), 20, 0, 1, 2, 3, 4, 5, 24);

    Direction direction(200, 17, 2, 24);
    // The constructor already adds one symbol; these two calls bring the direction to three.
    direction.AddSymbol(0);
    direction.AddSymbol(9, 1, 3);

    FontSetting font(L"\u00c9l\u00e9gante", 14, 700, true, true, false, PowerTabColour(0x12, 0x34, 0x56));
    // The font above is embedded, so its Latin-1 face name and colour travel inside the floating
    // text's record.
    FloatingText text(L"Se\u00f1or \u00bfqu\u00e9 tal? \u00b1", PowerTabRect(-5, 40, 300, 25), 0x0A, font);

    // Names are unique per entry and appear in every failure message of the tests that walk this
    // table.
    return {
        sample("KeySignature", key),
        sample("TimeSignature2", meter),
        sample("SystemSymbol", SystemSymbol(65535, 255, 0xDEADBEEF)),
        sample("TempoMarker standard", TempoMarker(4, 17, 7, 244, L"Tr\u00e8s vite", 3)),
        sample("TempoMarker listesso", listesso),
        sample("TempoMarker alteration", TempoMarker(9, 1, false)),
        sample("AlternateEnding", AlternateEnding(300, 12, 0x05B7)),
        sample("Tuning drop D", dropD),
        sample("Tuning seven strings", sevenString),
        sample("Guitar2", guitar),
        sample("Guitar2In", Guitar2In(513, 2, 77, 0x05, 0x02)),
        sample("FontSetting", font),
        sample("ChordName", chord),
        sample("ChordDiagram", diagram),
        sample("ChordDiagram seven strings", sevenStrings),
        sample("ChordText", ChordText(99, chord)),
        sample("Direction", direction),
        sample("Dynamic", Dynamic(1000, 2, 33, Dynamic::mp, Dynamic::notSet)),
        sample("FloatingText", text),
    };
}

} // namespace ptbvalues_test
