#pragma once

#include <QList>
#include <QString>
#include <functional>

// A deliberately plain model of the transfer window's step timer, written
// the way the steps read: the counter and the total as text compared as
// text, the three lists as a count and a name each, the base name cut with
// Left. The differential test runs it beside TransferJob.
namespace literal {

struct TransferCopy {
    QString from; // source folder + listed name
    QString to;   // drive folder + "/" + base name + lower-case extension
    friend bool operator==(const TransferCopy&, const TransferCopy&) = default;
};

class TransferModel {
public:
    enum class Tick { Step, Finish, Error, Stop, Abort };

    QString songName;     // song name
    QString sourceFolder; // source folder, with its trailing separator
    QString audioKind;    // attached kind
    QString stepsDone = QStringLiteral("0");
    QString stepsInAll = QStringLiteral("2");
    QString lastFile = QStringLiteral("-");
    QString L, M, W; // the listed names; empty when a list is empty
    QString drive;   // the destination folder

    // Whether a copy succeeds; a successful one is added to copies.
    std::function<bool(const TransferCopy&)> copyWorks;
    QList<TransferCopy> copies;

    Tick tick();

private:
    bool copyFile(const QString& listed, const QString& extension);
};

} // namespace literal
