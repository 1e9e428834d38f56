#pragma once

#include <QByteArray>
#include <QList>

#include <cstdio>

// lyrimport [--hundredths] INPUT OUTPUT: the window's conversion without a
// window, for batch use; --hundredths writes time tags as "[MM:SS.xx]".
// Needs no display, and works in a small memory whatever the size of the
// input, but for a line that starts with "[" (read whole) and the lines
// after one with several time tags (held to be put in time order).
namespace importer {

enum ExitCode : int {
    Converted = 0,
    UsageError = 1,    // wrong arguments
    FormatRefused = 2, // the input's name does not end in ".txt"
    ReadFailed = 3,    // the input cannot be read
    WriteFailed = 4,   // the output cannot be written
};

// arguments are those after the program name, as the bytes the program was
// given: a file name need not be valid UTF-8. Help, version and an output
// of "-" go to out; errors go to err, and so does the first tag that
// could not be read, a warning only: its line is converted as text. An
// output file is replaced only by a complete new one, and only when it is
// a regular file that is not the input.
[[nodiscard]] int runCommandLine(const QList<QByteArray>& arguments, std::FILE* out,
                                 std::FILE* err);

} // namespace importer
