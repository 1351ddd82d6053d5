// Entry point of the program.
#include "ct_application.h"

wxIMPLEMENT_APP(CtApplication);
