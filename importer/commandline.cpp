#include "importer/commandline.h"

#include "importer/importrules.h"
#include "importer/txtconversion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace importer {

namespace {

constexpr auto Usage = "Usage: lyrimport [INPUT.txt OUTPUT.lrc]\n"
                       "Converts a plain text file into an LRC karaoke file: every line\n"
                       "without a time tag gets the tag [00:00]. The output keeps the\n"
                       "input's encoding (Windows-1252 or UTF-8).\n"
                       "Without arguments, opens the window.\n"
                       "\n"
                       "  -h, --help     show this help\n"
                       "  -v, --version  show the version\n"
                       "\n"
                       "Exit status: 0 converted, 1 wrong arguments, 2 input not a .txt file,\n"
                       "3 input not readable, 4 output not writable.\n";

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

int usageError(std::FILE* err, const QString& problem)
{
    print(err, QStringLiteral("lyrimport: %1\n").arg(problem));
    std::fputs("Try 'lyrimport --help'.\n", err);
    return UsageError;
}

// The input's bytes: mapped when the file allows it, read otherwise.
struct Input {
    QFile file;
    QByteArray read;
    QByteArrayView bytes;
    QString error;
};

bool openInput(const QString& path, Input& input)
{
    if (QFileInfo(path).isDir()) {
        input.error = QStringLiteral("It is a folder.");
        return false;
    }
    input.file.setFileName(path);
    if (!input.file.open(QIODevice::ReadOnly)) {
        input.error = input.file.errorString();
        return false;
    }
    const qint64 size = input.file.size();
    if (size > 0 && !input.file.isSequential()) {
        if (const uchar* mapped = input.file.map(0, size)) {
            input.bytes = QByteArrayView(mapped, size);
            return true;
        }
    }
    input.read = input.file.readAll();
    if (input.file.error() != QFileDevice::NoError) {
        input.error = input.file.errorString();
        return false;
    }
    input.bytes = input.read;
    return true;
}

} // namespace

int runCommandLine(const QStringList& arguments, std::FILE* out, std::FILE* err)
{
    QStringList paths;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || argument == u'-' || !argument.startsWith(u'-')) {
            paths.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            std::fputs(Usage, out);
            return Converted;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            std::fprintf(out, "lyrimport %s\n", ProgramVersion);
            return Converted;
        } else {
            return usageError(err, QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    if (paths.size() != 2)
        return usageError(err, QStringLiteral("expected an input and an output file"));

    const QString& input = paths[0];
    const QString& output = paths[1];
    if (!isTxtPath(input)) {
        print(err, QStringLiteral("lyrimport: %1: the %2 format is not supported; the input must "
                                  "be a file whose name ends in \".txt\"\n")
                       .arg(input, refusedFormat(input)));
        return FormatRefused;
    }
    Input in;
    if (!openInput(input, in)) {
        print(err, QStringLiteral("lyrimport: cannot read %1: %2\n").arg(input, in.error));
        return ReadFailed;
    }
    QSaveFile lrc(output);
    const auto writeFailed = [&] {
        print(err,
              QStringLiteral("lyrimport: cannot write %1: %2\n").arg(output, lrc.errorString()));
        lrc.cancelWriting();
        return WriteFailed;
    };
    if (!lrc.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return writeFailed();
    const bool written = convertTxtBytesInPieces(in.bytes, [&lrc](QByteArrayView piece) {
        return lrc.write(piece.data(), piece.size()) == piece.size();
    });
    if (!written || !lrc.commit())
        return writeFailed();
    return Converted;
}

} // namespace importer
