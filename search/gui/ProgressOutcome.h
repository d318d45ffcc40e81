#pragma once
// Pieces the two progress dialogs share.
#include <initializer_list>

#include "search/BatchSearch.h"
#include "search/GAErrorCode.h"

class TablatureControl;
class wxStaticBox;
class wxWindow;

namespace quarvel {

class DialogLayout;

// The conversion parameters in the order the dialogs receive them.
ConversionInput makeConversionInput(int numNotes, Instrument* instrument, int initialFret, const MIDINote* notes,
                                    bool convertOutOfRange, int outOfRangeThreshold, bool threeFingerRule,
                                    bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism,
                                    bool completeElitism, int elitismFactor, int timeDivision);

// What an outcome does to the tab and the user: success redraws the tab; any other code
// empties it and shows its error box (a code without a text of its own as a catastrophic
// error with its number).
void showOutcome(int code, TablatureControl* tab);

// Widens and deepens a group box (never shrinks it) so that the controls, which were
// placed at their grown sizes, stay inside its frame.
void enclose(wxStaticBox* box, std::initializer_list<wxWindow*> controls, const DialogLayout& layout);

} // namespace quarvel
