#pragma once

#include <QObject>

class MAIN;

// LRC AutoCheck and Recognize Text in the window: the toggle, the command,
// the locking of the commands while a job runs, and the busy animation.
class TextJobs : public QObject {
    Q_OBJECT
public:
    explicit TextJobs(MAIN& window);

private:
    MAIN& w;
};
