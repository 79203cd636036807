/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public calls go
 * through Transform and differ only in the direction they give it. It checks the sizes of key, IV
 * and input before it creates a context, and throws on failure instead of returning partial
 * output.
 */
#include "wire/Aes.h"

#include "wire/WireError.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace Aes {

namespace {

constexpr int kBlockSize = 16;

// The values are the ones EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(QByteArrayView key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw WireError("the key has a size that AES does not take");
    }
}

const uchar* Bytes(QByteArrayView view)
{
    return reinterpret_cast<const uchar*>(view.data());
}

QByteArray Transform(Direction direction, QByteArrayView input, QByteArrayView key, QByteArrayView iv)
{
    const EVP_CIPHER* cipher = CipherFor(key);
    if (iv.size() != kBlockSize)
        throw WireError("the IV is not one block long");
    // OpenSSL takes lengths as int, and the padded output has to fit one as well.
    if (input.size() > std::numeric_limits<int>::max() - kBlockSize)
        throw WireError("the data is too long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    QByteArray output(input.size() + kBlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(output.data());
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. When decrypting, the padding is checked in the
    // final step.
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), int(direction)) != 1 ||
        EVP_CipherUpdate(context.get(), out, &body, Bytes(input), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + body, &tail) != 1) {
        // TLS shares this thread's error queue, and would take our error for its own.
        ERR_clear_error();
        throw WireError("wrong key or damaged data");
    }
    // Encrypting 20 bytes reserves 36, then writes a body of 16 and a tail of 16, so 32 are kept.
    output.truncate(body + tail);
    return output;
}

} // namespace

QByteArray Encrypt(QByteArrayView plain, QByteArrayView key, QByteArrayView iv)
{
    return Transform(Direction::Encrypt, plain, key, iv);
}

QByteArray Decrypt(QByteArrayView cipher, QByteArrayView key, QByteArrayView iv)
{
    return Transform(Direction::Decrypt, cipher, key, iv);
}

} // namespace Aes
