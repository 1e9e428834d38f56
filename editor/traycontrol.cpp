#include "editor/traycontrol.h"

#include "editor/mainwindow.h"

TrayControl::TrayControl(MAIN& window) : QObject(&window), w{window} {}

void TrayControl::windowStateChanged() {}
