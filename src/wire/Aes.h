#pragma once

#include <QByteArray>

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; both calls throw WireError.
namespace Aes {

QByteArray Encrypt(QByteArrayView plain, QByteArrayView key, QByteArrayView iv);
QByteArray Decrypt(QByteArrayView cipher, QByteArrayView key, QByteArrayView iv);

} // namespace Aes
