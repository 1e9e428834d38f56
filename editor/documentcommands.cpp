#include "editor/documentcommands.h"

#include "editor/mainwindow.h"

DocumentCommands::DocumentCommands(MAIN& window) : QObject(&window), w{window} {}

void DocumentCommands::closingSequence() {}

void DocumentCommands::Exit() { w.close(); }
