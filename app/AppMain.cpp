// The program's entry point.
#include "app/LumbrelApp.h"

wxIMPLEMENT_APP(LumbrelFrmApp);
