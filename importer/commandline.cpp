#include "importer/commandline.h"

#include "core/importstream.h"
#include "core/tagtime.h"
#include "importer/importrules.h"
#include "platform/files/localfile.h"

#include <QFile>
#include <QString>

#include <cerrno>

namespace importer {

namespace {

constexpr auto Usage = "Usage: lyrimport [[--hundredths] INPUT.txt OUTPUT.lrc]\n"
                       "Converts a plain text file into an LRC karaoke file: every line\n"
                       "without a time tag gets the tag [00:00], and the time tags other\n"
                       "programs write ([m:ss], [mm:ss.xx], [mm:ss.xxx], several on a line,\n"
                       "an [offset:N]) are written in whole seconds, [MM:SS]. A tag that\n"
                       "cannot be read is named, and its line is left as text. CR LF, CR\n"
                       "and LF all end a line; each line of the output ends in CR LF. The\n"
                       "output keeps the input's encoding (Windows-1252, UTF-8 or UTF-16)\n"
                       "and its byte-order mark. OUTPUT - writes to standard output.\n"
                       "Without arguments, opens the window.\n"
                       "\n"
                       "      --hundredths  write time tags in hundredths of a second, [MM:SS.xx]\n"
                       "  -h, --help        show this help\n"
                       "  -v, --version     show the version\n"
                       "\n"
                       "Exit status: 0 converted, 1 wrong arguments, 2 input not a .txt file,\n"
                       "3 input not readable, 4 output not writable.\n";

// The input is read in pieces of this size: memory stays the same for a
// file of any size and for a line of any length.
constexpr qsizetype PieceSize = qsizetype{256} * 1024;

const QByteArray StandardOutput = QByteArrayLiteral("-");

void print(std::FILE* stream, const QByteArray& text)
{
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stream);
    std::fflush(stream);
}

int usageError(std::FILE* err, const QByteArray& problem)
{
    print(err, "lyrimport: " + problem + "\nTry 'lyrimport --help'.\n");
    return UsageError;
}

// Names are printed as the bytes they were given.
int readError(std::FILE* err, const QByteArray& input, const QString& reason)
{
    print(err, "lyrimport: cannot read " + input + ": " + reason.toLocal8Bit() + '\n');
    return ReadFailed;
}

int writeError(std::FILE* err, const QByteArray& output, const QString& reason)
{
    const QByteArray what =
        output == StandardOutput ? QByteArrayLiteral("to standard output") : output;
    print(err, "lyrimport: cannot write " + what + ": " + reason.toLocal8Bit() + '\n');
    return WriteFailed;
}

const QString SameAsInput = QStringLiteral("It is the input file itself; choose another name");

// Where the converted bytes go: a new file that replaces the output, or
// standard output as it is.
class Output {
public:
    Output(const QByteArray& name, std::FILE* out)
        : toStandardOutput_{name == StandardOutput}, descriptor_{fileno(out)}
    {
    }
    [[nodiscard]] bool open(const QByteArray& name)
    {
        return toStandardOutput_ || file_.open(name);
    }
    [[nodiscard]] bool write(const QByteArray& bytes)
    {
        if (toStandardOutput_) {
            if (platform::writeFully(descriptor_, bytes.constData(), bytes.size()))
                return true;
            error_ = platform::systemReason(errno);
            return false;
        }
        return file_.write(bytes.constData(), bytes.size());
    }
    [[nodiscard]] bool commit() { return toStandardOutput_ || file_.commit(); }
    [[nodiscard]] QString error() const { return toStandardOutput_ ? error_ : file_.error(); }

private:
    bool toStandardOutput_;
    int descriptor_;
    platform::ReplacingFile file_;
    QString error_;
};

// Why the output may not be written where the input is: the input itself
// by any name, or the program's own output (/dev/stdout while that goes to
// a file would swap that file for another). Empty when it may.
QString outputRefusal(const platform::FileId& target, const platform::FileId& input,
                      const QByteArray& output, std::FILE* out, std::FILE* err)
{
    if (target.sameFile(input))
        return SameAsInput;
    if (output == StandardOutput)
        return {};
    for (std::FILE* stream : {out, err}) {
        if (target.sameFile(platform::fileIdOf(fileno(stream))))
            return QStringLiteral("It is this program's own output; use - to write to standard "
                                  "output");
    }
    return {};
}

// Whether the converted bytes are UTF-16: they start with its mark, which
// the output of a byte file never does (its first line starts with a tag,
// a bracket, a UTF-8 mark or CR LF).
// A tag as the stream read it, for standard error: the bytes of a byte
// file as they stand in it (as names are printed), the characters of a
// UTF-16 file in the system's encoding.
QByteArray tagForMessage(const QString& tag, bool utf16)
{
    return utf16 ? tag.toLocal8Bit() : tag.toLatin1();
}

// The input, piece by piece, through the conversion into the output. A tag
// that could not be read does not stop it: its line is converted as text,
// and the first such tag is named on standard error.
int convert(platform::InputFile& in, const QByteArray& input, Output& lrc, const QByteArray& output,
            lrc::TagPrecision written, std::FILE* err)
{
    lrc::ImportStream stream(in.sizeAtOpen(), written);
    QByteArray piece(PieceSize, Qt::Uninitialized);
    QByteArray converted;
    for (;;) {
        const qint64 n = in.read(piece.data(), PieceSize);
        if (n < 0)
            return readError(err, input, in.error());
        if (n == 0)
            break;
        converted.resize(0); // keeps its room for the next piece
        stream.feed(QByteArrayView(piece.constData(), n), converted);
        if (!lrc.write(converted))
            return writeError(err, output, lrc.error());
    }
    converted.resize(0);
    if (!stream.finish(converted))
        return readError(err, input, QStringLiteral("It ends in the middle of a UTF-16 character"));
    if (!in.unchangedSinceOpen())
        return readError(err, input, in.error());
    if (!lrc.write(converted) || !lrc.commit())
        return writeError(err, output, lrc.error());
    if (const QString& badTag = stream.firstBadTag(); !badTag.isEmpty()) {
        print(err, "lyrimport: " + input + ": tag not read, left as text: "
                       + tagForMessage(badTag, stream.readsUtf16()) + '\n');
    }
    return Converted;
}

} // namespace

int runCommandLine(const QList<QByteArray>& arguments, std::FILE* out, std::FILE* err)
{
    QList<QByteArray> paths;
    lrc::TagPrecision written = lrc::TagPrecision::Seconds;
    bool optionsEnded = false;
    for (const QByteArray& argument : arguments) {
        if (optionsEnded || argument == "-" || !argument.startsWith('-')) {
            paths.append(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--hundredths") {
            written = lrc::TagPrecision::Hundredths;
        } else if (argument == "-h" || argument == "--help") {
            std::fputs(Usage, out);
            return Converted;
        } else if (argument == "-v" || argument == "--version") {
            std::fprintf(out, "lyrimport %s\n", ProgramVersion);
            return Converted;
        } else {
            return usageError(err, "unknown option '" + argument + '\'');
        }
    }
    if (paths.size() != 2)
        return usageError(err, "expected an input and an output file");

    const QByteArray& input = paths[0];
    const QByteArray& output = paths[1];
    if (!isTxtPath(QByteArrayView(input))) {
        print(err, "lyrimport: " + input + ": the "
                       + refusedFormat(QFile::decodeName(input)).toLocal8Bit()
                       + " format is not supported; the input must be a file whose name ends "
                         "in \".txt\"\n");
        return FormatRefused;
    }

    // Everything that can be checked is checked before the input is opened:
    // a pipe waits there until some program writes to it.
    const platform::InputCheck source = platform::inspectInput(input, true);
    if (!source.ok)
        return readError(err, input, source.error);
    platform::FileId target = platform::fileIdOf(fileno(out));
    if (output != StandardOutput) {
        const platform::ReplaceTarget replaced = platform::inspectTarget(output);
        if (!replaced.ok)
            return writeError(err, output, replaced.error);
        target = replaced.id;
    }
    if (const QString refusal = outputRefusal(target, source.id, output, out, err);
        !refusal.isEmpty())
        return writeError(err, output, refusal);

    platform::InputFile in;
    if (!in.open(input, true))
        return readError(err, input, in.error());
    if (target.sameFile(in.id())) // another file put in its place meanwhile
        return writeError(err, output, SameAsInput);
    Output lrc(output, out);
    if (!lrc.open(output))
        return writeError(err, output, lrc.error());
    return convert(in, input, lrc, output, written, err);
}

} // namespace importer
