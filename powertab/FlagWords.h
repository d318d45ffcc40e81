#pragma once
#include <cstddef>

// Setting flags in the bit words of a position and a rhythm slash, where some flags exclude others.

// Sets `flag` after clearing every group of mutually exclusive flags it touches, so a group
// never holds two of its flags (dotted and double dotted, arpeggio up and down, ...).
template <class Word, std::size_t GroupCount>
void SetFlagClearingGroups(Word& word, Word flag, const Word (&exclusiveGroups)[GroupCount]) {
    for (Word group : exclusiveGroups)
        if (flag & group)
            word = static_cast<Word>(word & ~group);
    word = static_cast<Word>(word | flag);
}

// A beam cannot both start and end at one event: setting either clears the other, and when
// both are asked for the start wins.
template <class Word>
void SetBeamFlag(Word& beaming, Word flag, Word beamStart, Word beamEnd) {
    if (flag & beamStart) {
        beaming = static_cast<Word>(beaming & ~beamEnd);
        flag = static_cast<Word>(flag & ~beamEnd);
    } else if (flag & beamEnd) {
        beaming = static_cast<Word>(beaming & ~beamStart);
    }
    beaming = static_cast<Word>(beaming | flag);
}
