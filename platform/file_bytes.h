#pragma once
// Reading and saving whole files without trusting what stands at a path.

#include <QString>
#include <cstddef>
#include <functional>
#include <string_view>
#include <sys/types.h>

// Hands the bytes of the regular file at `path` to `take`, chunk by chunk, until `take`
// returns false or the file ends. Anything but a regular file (a directory, a FIFO, a
// device) fails without being read; a link to a regular file is read. With `max_bytes` of 0
// or more, a file longer than that fails too. True when the file was read to its end or
// `take` stopped it; false when it could not be opened or read.
bool Read_Regular_File(const QString& path, const std::function<bool(std::string_view)>& take,
                       qint64 max_bytes = -1);

// Writes `bytes` through a temporary file in the same directory that replaces `path` only
// once it is complete and on the disk, so a failed save leaves any previous file as it was.
// A failed write (a full disk included) or a failed sync fails the save.
bool Save_File_Bytes(const QString& path, std::string_view bytes);

// The calls through which a save reaches the disk. A test replaces them to make a write or
// the sync fail as a full or failing disk does, and puts back Disk_Calls{} afterwards.
struct Disk_Calls {
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*sync)(int fd);
  Disk_Calls();
};
extern Disk_Calls Save_Disk_Calls;
