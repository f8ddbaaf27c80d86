#pragma once

#include <QByteArray>

// Writes every byte to the open file; false, with errno telling why, when the
// system takes no more. A full disk first takes part of the bytes without an
// error; writing the rest then fails with the reason.
bool WriteAll(int handle, const QByteArray &bytes);
