// Whole files read and written at once.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Reads a regular file whole, byte for byte. False (and `text` unchanged)
// when it is missing, is no regular file or cannot be read.
bool readWholeFile(const std::string& path, std::string& text);

// Creates a folder and its missing parents, for this user only (mode 0700).
// False, with errno set, when the folder cannot be made or is no folder.
bool makeFolders(const std::string& folder);

// How writeFileAtomically treats the path's surroundings.
struct WriteOptions {
    // Missing folders on the way to the file are made (mode 0700); when not,
    // a missing folder fails the write with "No such file or directory".
    bool makeFolders = true;
    // A symbolic link at the path is kept and the file it leads to is
    // replaced instead; when not, the link itself is replaced by the file.
    bool throughLink = false;
};

// Writes the whole text to an open file, again where a signal cut a write
// short: 0, else the system's error number (EIO where nothing was written).
int writeAll(int fd, std::string_view text);

// The one writer of every file the application writes: the whole text or
// nothing. The text goes to a temporary file in the same folder (named after
// the file, ".saving-" and six characters, created anew and never through a
// link; the file's name is cut where the whole would be longer than the
// folder takes), every write checked, which is flushed to disk and renamed over the
// old file; the old file's permissions are kept. Temporary files of earlier
// writes of the same file that were killed part way are removed first. On
// failure the old file is untouched, no temporary file is left and `error`
// holds the system's own reason ("No space left on device"). A write beyond
// the process's file-size limit fails with "File too large" instead of
// ending the process.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error,
                         const WriteOptions& options = {});

// The file a path names once symbolic links are followed to their end (the
// path itself when it is no link); the target need not exist. False, with
// errno set, for a loop of links or a link that cannot be read.
bool resolveLinks(const std::string& path, std::string& resolved);

// Where a save of a file the person chose at `path` writes, and whether it
// may: the one rule of every file the person names (the tax file, the filing
// file). The file written (`target`) is the path itself or, where the path is
// a symbolic link (to a file, or to none yet), the file its links lead to, so
// that the links stay. Answers the message that refuses the save, "" when it
// may go ahead; every message names the path the person chose:
// - what stands there and is no regular file (a folder, a device, a pipe, a
//   socket), which the rename of a save would replace and which is kept;
// - a folder that this user may not write in, or cannot reach
//   (cannotSaveMessage);
// - a folder that does not exist, for a save makes none;
// - links that cannot be followed, or a path through what is no folder (the
//   system's reason).
// It only asks: nothing is made or written.
std::string refusedSavePlace(const std::string& path, std::string& target);

// The message of a file that cannot be saved at `path` for want of permission.
std::string cannotSaveMessage(const std::string& path);

// The folder part of a path, "" for a bare name.
std::string folderPart(const std::string& path);

// For tests: the call that writes the bytes of writeFileAtomically, so that
// a full disk can be shown; null restores write(2). Answers the previous one.
using WriteCall = long (*)(int fd, const void* data, unsigned long size);
WriteCall setWriteCallForTesting(WriteCall call);

}  // namespace qm
