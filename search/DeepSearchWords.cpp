/*
 * Turns complexity and starting-fret numbers into log words, a complexity into its population and
 * generation counts, and a result score into a per-batch tablature score.
 */
#include "search/DeepSearchWords.h"

namespace quarvel {

wxString complexityWord(int complexity) {
    switch (complexity) {
    case 0: return "Normal";
    case 1: return "High";
    case 2: return "Very high";
    case 3: return "Ultra high";
    default: return wxString();
    }
}

wxString startingFretWord(int fret) {
    switch (fret) {
    case 0: return "Lower on the neck";
    case 8: return "Middle-area";
    case 12: return "Default";
    case 16: return "Higher on the neck";
    default: return wxString();
    }
}

bool complexityPreset(int complexity, int& populationSize, int& numGenerations) {
    // Rows are complexities 0 to 3, each holding population size then generation count.
    static const int presets[4][2] = {{170, 450}, {350, 600}, {550, 800}, {800, 1000}};
    if (complexity < 0 || complexity > 3) return false;
    populationSize = presets[complexity][0];
    numGenerations = presets[complexity][1];
    return true;
}

int tablatureScore(int resultScore, int numBatches) {
    // Integer division truncates; e.g. 1000 over 7 batches gives 142.
    return numBatches > 0 ? resultScore / numBatches : 0;
}

} // namespace quarvel
