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

// Writes a file whole or not at all: a temporary file in the same folder,
// renamed over the old one, whose folders are made first. On failure the old
// file is untouched, no temporary file is left and `error` says why.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace qm
