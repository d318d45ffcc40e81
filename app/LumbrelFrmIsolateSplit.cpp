// Isolating a part of a tab and splitting a tab (filled in with those commands).
#include "app/LumbrelFrm.h"

void LumbrelFrm::Mnuisolatepartofthetablature1201Click(wxCommandEvent&) {}
void LumbrelFrm::Mnusplittablature1205Click(wxCommandEvent&) {}
