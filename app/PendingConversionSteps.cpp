// Stand-in for the wizard's and the conversion's dialogs while they are not part of the
// build: every step is cancelled.
#include "app/ConversionSteps.h"

namespace quarvel {
namespace {

class PendingConversionSteps final : public ConversionSteps {
public:
    int chooseTrack(int&, MIDIFile&, AppSettings&, bool) override { return 5101; }
    int chooseInstrument(LumbrelFrm&, Instrument*&, wxString&, wxString&, bool, bool&) override { return 5101; }
    int choosePart(LumbrelFrm&, PartChoice&, int) override { return 5101; }
    bool chooseIsolateRange(bool&, int&, int&, bool&, int) override { return false; }
    bool chooseSplitParts(int&) override { return false; }
    int chooseTransposition(AppSettings&, int&) override { return 5101; }
    ConversionEnd convert(LumbrelFrm&, const ConversionJob&) override { return ConversionEnd{true, GA_SUCCESS}; }
};

} // namespace

ConversionSteps* makeDialogConversionSteps() { return new PendingConversionSteps(); }

} // namespace quarvel
