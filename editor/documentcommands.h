#pragma once

#include <QObject>

class MAIN;

// New, Open, Save, Clear, Info and Exit, the closing sequence, and the
// change rule that runs on every change of the editor text.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentCommands(MAIN& window);

    // Runs whenever the editor window is about to close; never cancels it.
    void closingSequence();
    void Exit();

private:
    MAIN& w;
};
