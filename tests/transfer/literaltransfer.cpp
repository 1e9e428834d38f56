#include "literaltransfer.h"

namespace literal {

bool TransferModel::copyFile(const QString& listed, const QString& extension)
{
    if (listed.isEmpty())
        return false; // the list holds no file to copy
    const QString base = Label6.size() < 28 ? Label6 : Label6.left(27);
    const TransferCopy copy{Label7 + listed, drive + QStringLiteral("/") + base + extension};
    if (!copyWorks(copy))
        return false;
    copies.append(copy);
    Label4 = listed;
    return true;
}

TransferModel::Tick TransferModel::tick()
{
    const int m = M.isEmpty() ? 0 : 1;
    const int w = W.isEmpty() ? 0 : 1;
    if (y == QStringLiteral("0"))
        return Tick::Abort;
    if (x == y)
        return Tick::Finish;
    if (m == 1 && w == 1) {
        if (est001 != QStringLiteral("MP3") && est001 != QStringLiteral("WMA"))
            return Tick::Stop;
        if (x == QStringLiteral("0") && !copyFile(L, QStringLiteral(".lrc")))
            return Tick::Error;
        if (est001 == QStringLiteral("MP3") && !copyFile(M, QStringLiteral(".mp3")))
            return Tick::Error;
        if (est001 == QStringLiteral("WMA") && !copyFile(W, QStringLiteral(".wma")))
            return Tick::Error;
    } else {
        if (x == QStringLiteral("0") && !copyFile(L, QStringLiteral(".lrc")))
            return Tick::Error;
        if (x == QStringLiteral("1")) {
            if (w == 0 && m == 1) {
                if (!copyFile(M, QStringLiteral(".mp3")))
                    return Tick::Error;
            } else if (m == 0 && w == 1) {
                if (!copyFile(W, QStringLiteral(".wma")))
                    return Tick::Error;
            }
        }
    }
    x = QString::number(x.toInt() + 1);
    return Tick::Step;
}

} // namespace literal
