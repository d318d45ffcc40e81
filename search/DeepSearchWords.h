#pragma once
#include <wx/string.h>

namespace quarvel {

// "Normal", "High", "Very high", "Ultra high" for the complexities 0 to 3; empty otherwise.
wxString complexityWord(int complexity);
// "Lower on the neck", "Middle-area", "Default", "Higher on the neck" for the starting
// frets 0, 8, 12, 16; empty for any other fret.
wxString startingFretWord(int fret);
// Population size and generation count of a complexity; false (and nothing set) for an
// unknown complexity.
bool complexityPreset(int complexity, int& populationSize, int& numGenerations);
// The tab's tablature score: the result score per batch (integer division); 0 without batches.
int tablatureScore(int resultScore, int numBatches);

} // namespace quarvel
