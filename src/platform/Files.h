// Whole files read and written at once.
#pragma once

#include <string>

namespace qm {

// Reads a regular file whole, byte for byte. False (and `text` unchanged)
// when it is missing, is no regular file or cannot be read.
bool readWholeFile(const std::string& path, std::string& text);

// Creates a folder and its missing parents, for this user only (mode 0700).
// False, with errno set, when the folder cannot be made or is no folder.
bool makeFolders(const std::string& folder);

// The one writer of every file the application writes: the whole text or
// nothing. The text goes to a temporary file in the same folder (named after
// the file, ".saving-" and six characters), which is flushed to disk and
// renamed over the old file; the folders are made first and the old file's
// permissions are kept. Temporary files of earlier writes of the same file
// that were killed part way are removed first. On failure the old file is
// untouched, no temporary file is left and `error` says why. A write beyond
// the process's file-size limit fails with "File too large" instead of
// ending the process.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace qm
