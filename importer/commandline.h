#pragma once

#include <QStringList>

#include <cstdio>

// lyrimport INPUT OUTPUT: the window's conversion without a window, for
// batch use. Needs no display.
namespace importer {

enum ExitCode : int {
    Converted = 0,
    UsageError = 1,    // wrong arguments
    FormatRefused = 2, // the input's name does not end in ".txt"
    ReadFailed = 3,    // the input cannot be read
    WriteFailed = 4,   // the output cannot be written
};

// arguments are those after the program name. Help and version go to out,
// errors to err. The output file is replaced only by a complete new one.
[[nodiscard]] int runCommandLine(const QStringList& arguments, std::FILE* out, std::FILE* err);

} // namespace importer
