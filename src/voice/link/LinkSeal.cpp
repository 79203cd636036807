/*
 * Seals and opens the packets of one voice connection with ChaCha20-Poly1305. NewHello joins the
 * secret's id to a random salt, and both ends derive the same key from the secret and that salt.
 * Seal puts the packet number in front and the tag behind; Open rebuilds the nonce from that
 * number, checks the tag and records the number in the channel's window to refuse repeats.
 */
#include "voice/link/LinkSeal.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace Voice {

namespace {

constexpr qsizetype kIdBytes = kHelloBytes / 2;
constexpr qsizetype kNumberBytes = 8;
constexpr qsizetype kTagBytes = kSealBytes - kNumberBytes;
// One for each bit of `Window::seen`.
constexpr quint64 kWindowSize = 64;

// HMAC-SHA-256 keyed with the secret. Different purposes give unrelated results, so the id sent in
// the clear does not reveal the link key. The 32-byte result exactly fills `m_key`.
QByteArray Derive(const QByteArray& secret, const QByteArray& purpose)
{
    return QMessageAuthenticationCode::hash(purpose, secret, QCryptographicHash::Sha256);
}

auto NewContext()
{
    return std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)>(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
}

uchar* Bytes(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

const uchar* Bytes(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

} // namespace

QByteArray SecretId(const QByteArray& secret)
{
    return Derive(secret, "voice secret id").first(kIdBytes);
}

QByteArray NewHello(const QByteArray& secret)
{
    QByteArray salt(kHelloBytes - kIdBytes, Qt::Uninitialized);
    // A repeated salt would repeat the key, and as packet numbers start at 0 for each connection,
    // nonces would repeat under it.
    if (RAND_bytes(Bytes(salt), int(salt.size())) != 1)
        throw std::runtime_error("No randomness for the voice link");
    return SecretId(secret) + salt;
}

bool LinkSeal::Window::IsFresh(quint64 number) const
{
    if (isEmpty || number > highest)
        return true;
    const quint64 age = highest - number;
    // With 100 as the highest, 37 has age 63 and can still be checked, while 36 has age 64 and is
    // refused. The age test comes first because shifting by 64 or more is undefined.
    return age < kWindowSize && (seen & (quint64(1) << age)) == 0;
}

void LinkSeal::Window::Mark(quint64 number)
{
    if (isEmpty || number > highest) {
        // Bit n stands for `highest - n`. Going from 5 to 8 shifts the bit for 5 to place 3, and
        // the last line then sets bit 0 for 8. A jump of 64 or more clears the bits, as such a
        // shift is undefined.
        const quint64 shift = isEmpty ? kWindowSize : number - highest;
        seen = shift >= kWindowSize ? 0 : seen << shift;
        highest = number;
        isEmpty = false;
    }
    seen |= quint64(1) << (highest - number);
}

LinkSeal::LinkSeal(const QByteArray& secret, const QByteArray& hello, Side side)
    : m_side(side)
    , m_sealer(NewContext())
    , m_opener(NewContext())
{
    const QByteArray key = Derive(secret, "voice link key" + hello.sliced(kIdBytes));
    std::copy(key.begin(), key.end(), m_key.begin());
    // Cipher and key are set once here; Seal and Open later pass a nonce alone and keep both.
    if (!m_sealer || !m_opener ||
        EVP_EncryptInit_ex(m_sealer.get(), EVP_chacha20_poly1305(), nullptr, m_key.data(), nullptr) != 1 ||
        EVP_DecryptInit_ex(m_opener.get(), EVP_chacha20_poly1305(), nullptr, m_key.data(), nullptr) != 1)
        throw std::runtime_error("No cipher for the voice link");
}

LinkSeal::~LinkSeal()
{
    // A plain fill before destruction could be optimised away; this one is not.
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

// Both ends must build the same nonce for a packet. When a client seals, `isOwn` is true and its
// side is Client; when the server opens, both are false. Either way the first byte is 'c'.
LinkSeal::NonceBytes LinkSeal::Nonce(bool isOwn, int channel, quint64 number) const
{
    // Each direction and channel counts on its own, so each has a byte of the nonce.
    const bool isFromClient = isOwn == (m_side == Side::Client);
    // Bytes 2 and 3 stay zero, and the number fills the last eight of the twelve.
    NonceBytes nonce{};
    nonce[0] = isFromClient ? 'c' : 's';
    nonce[1] = quint8(channel);
    qToLittleEndian(number, nonce.end() - kNumberBytes);
    return nonce;
}

QByteArray LinkSeal::Seal(int channel, const QByteArray& plain)
{
    // The number is used up even if sealing fails, so no nonce serves twice. `channel` is not
    // checked here and must be 0 or 1.
    const quint64 number = m_sent[channel]++;
    const NonceBytes nonce = Nonce(true, channel, number);
    QByteArray sealed(kNumberBytes + plain.size() + kTagBytes, Qt::Uninitialized);
    qToLittleEndian(number, sealed.data());

    int written = 0;
    int last = 0;
    uchar* body = Bytes(sealed) + kNumberBytes;
    if (EVP_EncryptInit_ex(m_sealer.get(), nullptr, nullptr, nullptr, nonce.data()) != 1 ||
        EVP_EncryptUpdate(m_sealer.get(), body, &written, Bytes(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(m_sealer.get(), body + written, &last) != 1 ||
        EVP_CIPHER_CTX_ctrl(m_sealer.get(), EVP_CTRL_AEAD_GET_TAG, kTagBytes, body + plain.size()) != 1)
        return {};
    return sealed;
}

std::optional<QByteArray> LinkSeal::Open(int channel, QByteArrayView sealed)
{
    // A packet of exactly 24 bytes passes and holds an empty body.
    if (channel < 0 || channel >= kSealedChannels || sealed.size() < kSealBytes)
        return std::nullopt;
    const auto number = qFromLittleEndian<quint64>(sealed.data());
    Window& window = m_received[channel];
    if (!window.IsFresh(number))
        return std::nullopt;

    const NonceBytes nonce = Nonce(false, channel, number);
    const QByteArrayView body = sealed.sliced(kNumberBytes, sealed.size() - kSealBytes);
    // OpenSSL takes the tag to check as writable.
    std::array<uchar, kTagBytes> tag{};
    std::ranges::copy(sealed.last(kTagBytes), tag.begin());
    QByteArray plain(body.size(), Qt::Uninitialized);
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(m_opener.get(), nullptr, nullptr, nullptr, nonce.data()) != 1 ||
        EVP_DecryptUpdate(m_opener.get(), Bytes(plain), &written, Bytes(body), int(body.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(m_opener.get(), EVP_CTRL_AEAD_SET_TAG, kTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(m_opener.get(), Bytes(plain) + written, &last) != 1)
        return std::nullopt;
    // Marked only once the tag has proved the number genuine. Otherwise a damaged packet with a
    // huge number would push the window ahead, and real packets would be refused as too old.
    window.Mark(number);
    return plain;
}

} // namespace Voice
