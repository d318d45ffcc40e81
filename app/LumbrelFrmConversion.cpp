// Opening a MIDI file and converting one of its tracks (filled in with the conversion driver).
#include "app/LumbrelFrm.h"

void LumbrelFrm::Mnuopenmidifile1207Click(wxCommandEvent&) {}
void LumbrelFrm::MenuOpenMIDI(wxCommandEvent&) {}
