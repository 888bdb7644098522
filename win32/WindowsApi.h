#pragma once
// The Windows API as the front end uses it. <windows.h> defines LoadBitmap as a macro, which would rename the
// port's member of that name wherever this header comes first.
#include <windows.h>

#include <commctrl.h>

#undef LoadBitmap
