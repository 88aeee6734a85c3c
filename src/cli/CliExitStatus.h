#pragma once

// What the program tells its caller; scripts branch on these.
namespace CliExitStatus {
constexpr int Success = 0;
constexpr int ClipsFailed = 1;
constexpr int BadInput = 2;
} // namespace CliExitStatus
