// Lexaro's window mode: creates the application and the main window and runs
// the event loop. main() calls it when no conversion was asked for.
#pragma once

int runLexaroWindow(int argc, char** argv);
