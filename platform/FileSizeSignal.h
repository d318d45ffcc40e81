#pragma once

namespace quarvel {

// Makes a write past the process's file-size limit (RLIMIT_FSIZE) fail with EFBIG, as a
// full disk does, instead of ending the program with SIGXFSZ in the middle of a save. The
// writers then report the failure, keep the old file and remove their temporary file.
// Called once at start-up.
void ignoreFileSizeSignal();

} // namespace quarvel
