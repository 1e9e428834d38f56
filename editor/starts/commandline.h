#pragma once

#include <cstdio>
#include <optional>

// lyredit's command line.
namespace editor {

// --help and --version, when one of them is the only argument: answered on
// out before any window library is loaded. Returns the exit status when the
// program should end here.
[[nodiscard]] std::optional<int> answerInfoOptions(int argc, char** argv, std::FILE* out);

} // namespace editor
