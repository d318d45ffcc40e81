/*
 * Maps the two scores to the results panel's texts: each score as a decimal number and a word
 * picked from the tablature score by rising thresholds.
 */
#include "app/ResultLabels.h"

namespace quarvel {

wxString difficultyWord(int t) {
    if (t <= 2) return "Very easy";
    if (t <= 6) return "Easy";
    if (t <= 9) return "Moderate";
    if (t <= 12) return "Difficult";
    return "Very difficult";
}

ResultTexts resultTexts(int globalScore, int tablatureScore) {
    if (globalScore == -1 && tablatureScore == -1) return {" ", " ", " "};
    return {wxString::Format("%i", globalScore), wxString::Format("%i", tablatureScore),
            difficultyWord(tablatureScore)};
}

} // namespace quarvel
