#pragma once

// The editor's program, mojinomori-editor [FOLDER], from its command line to
// its last window closed; returns the program's exit status. It makes the
// application object itself: help and the version are answered without
// reaching for a display.
int runEditor(int argc, char *argv[]);

// Gives the program its name in the user's language, as its windows and
// About show it; its translation is installed first.
void nameTheEditor();
