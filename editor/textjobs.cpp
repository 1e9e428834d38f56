#include "editor/textjobs.h"

#include "editor/mainwindow.h"

TextJobs::TextJobs(MAIN& window) : QObject(&window), w{window} {}
