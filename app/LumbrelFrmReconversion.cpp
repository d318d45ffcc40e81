// Re-conversion commands: another track, quick re-calculation, instrument, transposition
// (filled in with the conversion driver).
#include "app/LumbrelFrm.h"

void LumbrelFrm::Mnureopenfile1057Click(wxCommandEvent&) {}
void LumbrelFrm::Mnureopentrack1058Click(wxCommandEvent&) {}
void LumbrelFrm::Mnuchangeinstrument1209Click(wxCommandEvent&) {}
void LumbrelFrm::Mnutranspose1189Click(wxCommandEvent&) {}
