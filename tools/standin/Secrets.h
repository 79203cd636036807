#pragma once

#include <QString>

namespace Standin {

/// Base64 of `bytes` bytes from the system's generator. Secrets never come from the seed.
QString NewSecret(int bytes = 24);

/// An AES key and its IV, each as Base64.
struct KeyPair
{
    QString key;
    QString iv;

    static KeyPair Fresh() { return {NewSecret(32), NewSecret(16)}; }
};

} // namespace Standin
