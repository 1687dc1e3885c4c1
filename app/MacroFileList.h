#pragma once
// The files of the macros loaded or saved, kept in the settings, so that the
// next start loads them again.

// Loads the files of the list in its order (a file that is gone is left
// out), keeps the list as it now is and from then on whenever the macros'
// files change. Start-up.
void reloadMacroFiles();
// The files of the macros now in the list, oldest first, each once, into
// the settings; nothing is written when the settings hold that already.
void rememberMacroFiles();
