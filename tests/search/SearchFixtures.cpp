/*
 * Builds the instruments and note tracks the search tests share, and counts the evaluations of a
 * complete run. Notes that share a chord group start on the same tick. Each change of group moves
 * the next note one 480-tick quarter later.
 */
#include "SearchFixtures.h"

#include <algorithm>
#include <random>

#include "search/BatchSearch.h"

namespace quarvel::test {

std::unique_ptr<Instrument> makeGuitar(const std::vector<int>& openNotes, int frets) {
    // Open notes are given lowest string first. Each one is stored at its own string index and
    // narrowed to char.
    auto guitar = std::make_unique<Guitar>(static_cast<int>(openNotes.size()), frets);
    for (std::size_t i = 0; i < openNotes.size(); ++i)
        guitar->setIndividualTuning(static_cast<int>(i), static_cast<char>(openNotes[i]));
    return guitar;
}

std::unique_ptr<Instrument> standardGuitar() {
    return makeGuitar({40, 45, 50, 55, 59, 64}, 22);
}

std::vector<MIDINote> notesWithGroups(const std::vector<int>& pitches, const std::vector<int>& groups) {
    std::vector<MIDINote> notes(pitches.size());
    long tick = 0;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // groups must be at least as long as pitches. For example, groups {0,0,1} give start ticks
        // 0, 0 and 480, and each note lasts 480 ticks.
        if (i > 0 && groups[i] != groups[i - 1]) tick += 480;
        notes[i].chordGroup = static_cast<unsigned char>(groups[i]);
        notes[i].pitch = static_cast<unsigned char>(pitches[i]);
        notes[i].velocity = 100;
        notes[i].startTick = tick;
        notes[i].endTick = tick + 480;
    }
    return notes;
}

std::vector<MIDINote> melody(const std::vector<int>& pitches) {
    std::vector<int> groups(pitches.size());
    // Groups alternate 0,1,0,1, so neighbouring notes always differ and each note starts its own
    // quarter.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = static_cast<int>(i % 2);
    return notesWithGroups(pitches, groups);
}

std::vector<MIDINote> randomTrack(unsigned seed, int count, int lowest, int highest) {
    std::mt19937 gen(seed);
    std::vector<int> pitches, groups;
    int pitch = (lowest + highest) / 2;
    int group = 0;
    while (static_cast<int>(pitches.size()) < count) {
        // Each step moves the pitch by -4 to +4 semitones, then clamps it to [lowest, highest].
        const int step = static_cast<int>(gen() % 9) - 4;
        pitch = std::min(highest, std::max(lowest, pitch + step));
        if (gen() % 6 == 0) {
            // A chord of 2 to 4 notes a few semitones apart, in the middle of the neck.
            const int size = 2 + static_cast<int>(gen() % 3);
            // Chords ignore the lowest and highest arguments. They start within 57..76 and fall by
            // 3 to 7 semitones per note, stopping below 45 or at count. For example, 80 becomes
            // 76, then something like 72 and 66.
            int p = std::min(76, std::max(57, pitch));
            for (int k = 0; k < size && static_cast<int>(pitches.size()) < count && p >= 45; ++k) {
                pitches.push_back(p);
                groups.push_back(group);
                p -= 3 + static_cast<int>(gen() % 5);
            }
        } else {
            pitches.push_back(pitch);
            groups.push_back(group);
        }
        // Toggling after each single note or chord keeps neighbouring events in different groups,
        // so they never merge.
        group ^= 1;
    }
    return notesWithGroups(pitches, groups);
}

long long wholeRunEvaluations(const BatchSearch& engine, int notes) {
    long long batches = 0;
    // getBatchSize must be positive for this loop to end. Each batch adds its population plus two
    // passes per generation. For example, 100 and 60 generations give 12100 per batch.
    for (int start = 0; start < notes; start += engine.getBatchSize(start)) ++batches;
    const long long population = engine.getPopulationSize();
    return batches * (population + engine.getNumGenerations() * 2 * population);
}

} // namespace quarvel::test
