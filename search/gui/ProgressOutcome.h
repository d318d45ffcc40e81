#pragma once
// Pieces the two progress dialogs share.
#include "search/BatchSearch.h"
#include "search/GAErrorCode.h"

class TablatureControl;

namespace quarvel {

// The conversion parameters in the order the dialogs receive them.
ConversionInput makeConversionInput(int numNotes, Instrument* instrument, int initialFret, const MIDINote* notes,
                                    bool convertOutOfRange, int outOfRangeThreshold, bool threeFingerRule,
                                    bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism,
                                    bool completeElitism, int elitismFactor, int timeDivision);

// What an outcome does to the tab and the user: success redraws the tab; any other code
// empties it and shows its error box (a code without a text of its own as a catastrophic
// error with its number).
void showOutcome(int code, TablatureControl* tab);

} // namespace quarvel
