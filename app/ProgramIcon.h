#pragma once
// The program icon (icon resource 100), offered to the dialogs under the
// name "100".
void registerProgramIcon();
