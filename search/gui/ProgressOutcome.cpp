/*
 * Helpers for both progress dialogs: one packs the conversion parameters into a ConversionInput,
 * the other turns a finished conversion's code into a redraw of the tab or an emptied tab plus an
 * error box.
 */
#include "search/gui/ProgressOutcome.h"

#include <algorithm>

#include "music/MessageBoxes.h"
#include "tabview/gui/TablatureControl.h"

namespace quarvel {

ConversionInput makeConversionInput(int numNotes, Instrument* instrument, int initialFret, const MIDINote* notes,
                                    bool convertOutOfRange, int outOfRangeThreshold, bool threeFingerRule,
                                    bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism,
                                    bool completeElitism, int elitismFactor, int timeDivision) {
    ConversionInput input;
    // A null note array forces the count to 0, and a negative count is clamped, so -3 becomes 0
    // and the worker never reads past notes.
    input.numNotes = notes ? std::max(0, numNotes) : 0;
    input.notes = notes;
    input.instrument = instrument;
    input.initialFret = initialFret;
    input.convertOutOfRange = convertOutOfRange;
    input.outOfRangeThreshold = outOfRangeThreshold;
    input.options.threeFingerRule = threeFingerRule;
    input.options.aboveTwelveRule = aboveTwelveRule;
    input.options.adaptiveMutation = adaptiveMutation;
    input.options.noElitism = noElitism;
    input.options.absoluteElitism = absoluteElitism;
    input.options.completeElitism = completeElitism;
    input.options.elitismFactor = elitismFactor;
    input.timeDivision = timeDivision;
    return input;
}

void showOutcome(int code, TablatureControl* tab) {
    if (code == GA_SUCCESS) {
        if (tab) tab->Refresh(true);
        return;
    }
    // On any failure the tab is emptied before the message appears, so no partial columns stay on
    // screen behind the error box.
    if (tab) {
        tab->clearCanvas();
        tab->Refresh(true);
    }
    // Only these three codes have their own text from gaErrorMessage; any other code is shown as
    // the catastrophic error text together with its number.
    if (code == GA_ERROR_ELITISM || code == GA_ERROR_OUT_OF_RANGE || code == GA_ERROR_UNKNOWN)
        errorMessage(gaErrorMessage(code));
    else
        errorMessage(kCatastrophicErrorText, code);
}

} // namespace quarvel
