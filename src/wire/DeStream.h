#pragma once

#include <QString>

/// Decodes the addresses and handshake keys that a deployment may keep in an encoded form. Ours keeps them plain.
inline QString DeStream(const QString& encoded)
{
    return encoded;
}
