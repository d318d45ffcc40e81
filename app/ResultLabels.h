#pragma once
#include <wx/string.h>

// Texts of the results panel: the two Deep Search scores and a difficulty word.
namespace quarvel {

struct ResultTexts {
    wxString globalScore;
    wxString tablatureScore;
    wxString difficulty;
};

// The word for a tablature score: "Very easy" up to 2, "Easy" up to 6, "Moderate" up to 9,
// "Difficult" up to 12, "Very difficult" above.
wxString difficultyWord(int tablatureScore);

// Only the pair (-1, -1) means "no score" and gives three single blanks.
ResultTexts resultTexts(int globalScore, int tablatureScore);

} // namespace quarvel
