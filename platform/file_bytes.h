#pragma once
// Reading and saving whole files without trusting what stands at a path.

#include <QString>
#include <functional>
#include <string_view>

// Hands the bytes of the regular file at `path` to `take`, chunk by chunk, until `take`
// returns false or the file ends. Anything but a regular file (a directory, a FIFO, a
// device) fails without being read; a link to a regular file is read. With `max_bytes` of 0
// or more, a file longer than that fails too. True when the file was read to its end or
// `take` stopped it; false when it could not be opened or read.
bool Read_Regular_File(const QString& path, const std::function<bool(std::string_view)>& take,
                       qint64 max_bytes = -1);

// Writes `bytes` through a temporary file in the same directory that replaces `path` only
// once it is complete, so a failed save leaves any previous file as it was.
bool Save_File_Bytes(const QString& path, std::string_view bytes);
