#pragma once

#include <cstdio>
#include <optional>

namespace driveicon {

// --help and --version, answered before any window library is loaded.
// Returns the exit status when the program should end here.
[[nodiscard]] std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out);

// What is left once the windowing system has taken its own options: penmark
// takes no arguments. Returns the exit status when there are some.
[[nodiscard]] std::optional<int> refuseArguments(int argc, char** argv, std::FILE* err);

} // namespace driveicon
