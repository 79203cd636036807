#pragma once

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>

struct evp_cipher_ctx_st;

namespace Voice {

/// A link secret: 32 bytes that both ends know and nobody on the way does.
inline constexpr qsizetype kSecretBytes = 32;
/// The clear start of a client's first packet: the secret's name, then the connection's salt.
inline constexpr qsizetype kHelloBytes = 32;
/// What sealing adds to every packet: its number and its tag.
inline constexpr qsizetype kSealBytes = 8 + 16;
/// ENet's two channels.
inline constexpr int kSealedChannels = 2;

/// Names a secret without giving it away, so that a server which handed out many can find the right one.
QByteArray SecretId(const QByteArray& secret);

/// A hello's start for this secret, with a fresh salt.
QByteArray NewHello(const QByteArray& secret);

/// One connection's authenticated encryption: ChaCha20-Poly1305 under a key drawn from the secret and the salt of
/// the client's hello, so no two connections share a key. Each end numbers its packets on each channel; a packet
/// whose number was seen before, or is too old to tell, does not open.
class LinkSeal
{
public:
    enum class Side { Client, Server };

    /// `hello` as NewHello() made it; its salt is the last half.
    LinkSeal(const QByteArray& secret, const QByteArray& hello, Side side);
    ~LinkSeal();
    LinkSeal(const LinkSeal&) = delete;
    LinkSeal& operator=(const LinkSeal&) = delete;

    QByteArray Seal(int channel, const QByteArray& plain);
    /// Nothing for a packet that was not sealed by the other end, was changed, or was opened before.
    std::optional<QByteArray> Open(int channel, QByteArrayView sealed);

private:
    /// The numbers seen lately on one channel: the highest, and a bit for each of the 64 below it.
    struct Window
    {
        quint64 highest = 0;
        quint64 seen = 0;
        bool isEmpty = true;

        bool IsFresh(quint64 number) const;
        void Mark(quint64 number);
    };

    /// On the stack, as every packet needs one.
    using NonceBytes = std::array<quint8, 12>;
    NonceBytes Nonce(bool isOwn, int channel, quint64 number) const;

    const Side m_side;
    std::array<quint8, kSecretBytes> m_key{};
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_sealer;
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_opener;
    std::array<quint64, kSealedChannels> m_sent{};
    std::array<Window, kSealedChannels> m_received{};
};

} // namespace Voice
