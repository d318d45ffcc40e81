// Load, save, export, print and dropped files (filled in with those commands).
#include <wx/event.h>

#include "app/LumbrelFrm.h"

void LumbrelFrm::Mnuloadtablature1050Click(wxCommandEvent&) {}
void LumbrelFrm::Mnusavetablature1046Click(wxCommandEvent&) {}
void LumbrelFrm::Mnuprint1163Click(wxCommandEvent&) {}
void LumbrelFrm::Mnupowertabptb1219Click(wxCommandEvent&) {}
void LumbrelFrm::Mnupdf1199Click(wxCommandEvent&) {}
void LumbrelFrm::Mnupng1035Click(wxCommandEvent&) {}
void LumbrelFrm::Mnujpeg1037Click(wxCommandEvent&) {}
void LumbrelFrm::Mnubmp1038Click(wxCommandEvent&) {}
void LumbrelFrm::Mnuxpm1036Click(wxCommandEvent&) {}
void LumbrelFrm::Mnupcx1039Click(wxCommandEvent&) {}
void LumbrelFrm::Mnupnm1040Click(wxCommandEvent&) {}
void LumbrelFrm::OnDragAndDrop(wxDropFilesEvent&) {}
