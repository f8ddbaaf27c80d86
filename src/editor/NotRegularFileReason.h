#pragma once

#include <QString>

#include <sys/types.h>

// Why a file of this kind (the st_mode of stat) is neither read nor written:
// only a regular file holds settings, while a pipe or a device may make the
// program wait or hand it bytes that were never a file. A folder gets the
// system's own description.
QString NotRegularFileReason(mode_t mode);
