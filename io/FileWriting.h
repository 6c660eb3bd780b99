#pragma once

#include "io/Result.h"

#include <string>
#include <string_view>

// Files named by their bytes, as the system knows them: a name from a command line need not be
// UTF-8, and reaches the disk as it was given. Written whole or not at all, as the window's
// files are (gui/WholeFile.h): the bytes go into a new file beside the named one, reach the disk,
// and only then take its place; a failure leaves an older file as it was and nothing behind.
// A name that is a link writes the file it links to. Failures name the system's reason ("No
// space left on device").
Result<void> writeFileWhole(const std::string& path, std::string_view contents);

// Whether writeFileWhole could make the file: one is made beside it and removed at once.
Result<void> checkWritable(const std::string& path);
