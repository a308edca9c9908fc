// Where the tests find their Python peers and fixtures.
#pragma once

#include <QString>

// A file of the checkout, named relative to its root ("tools/test_backend/driver.py").
QString sourcePath(const char* relative);

// The interpreter that sees Debian's msgpack package.
inline QString pythonPath() { return QStringLiteral("/usr/bin/python3"); }
