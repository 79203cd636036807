/*
 * Checks the sealing of link packets between the two ends of one connection. Both ends derive
 * their state from a shared secret and the client's hello, and differ only in their side. Seal
 * numbers packets per channel, and Open accepts each number once, within a window behind the
 * highest seen.
 */
#include "voice/link/LinkSeal.h"
#include "support/Testing.h"

using namespace Voice;

namespace {

class LinkSealTest : public testing::Test
{
protected:
    const QByteArray secret = QByteArray(kSecretBytes, 'k');
    // Has to stand above the two seals, which are built from it.
    const QByteArray hello = NewHello(secret);
    LinkSeal client{secret, hello, LinkSeal::Side::Client};
    LinkSeal server{secret, hello, LinkSeal::Side::Server};
};

} // namespace

TEST_F(LinkSealTest, OnlyTheOtherEndOfTheSameConnectionOpensAPacketAsItWasSealed)
{
    const QByteArray words = "words";
    const QByteArray sealed = client.Seal(1, words);
    EXPECT_EQ(sealed.size(), words.size() + kSealBytes);
    EXPECT_FALSE(sealed.contains(words));

    LinkSeal otherConnection(secret, NewHello(secret), LinkSeal::Side::Server);
    LinkSeal otherSecret(QByteArray(kSecretBytes, 'x'), hello, LinkSeal::Side::Server);
    LinkSeal sameSide(secret, hello, LinkSeal::Side::Client);
    EXPECT_EQ(otherConnection.Open(1, sealed), std::nullopt);
    EXPECT_EQ(otherSecret.Open(1, sealed), std::nullopt);
    // Each direction has its own key, so a side cannot open what its own side sealed.
    EXPECT_EQ(sameSide.Open(1, sealed), std::nullopt);
    EXPECT_EQ(server.Open(0, sealed), std::nullopt);
    // Flips one bit in each byte in turn, so no part of the packet may go unchecked.
    for (qsizetype at = 0; at < sealed.size(); ++at) {
        QByteArray changed = sealed;
        changed[at] = char(changed[at] ^ 0x20);
        EXPECT_EQ(server.Open(1, changed), std::nullopt) << at;
    }
    for (const qsizetype size : {0, 1, int(kSealBytes) - 1})
        EXPECT_EQ(server.Open(1, sealed.first(size)), std::nullopt) << size;
    // The genuine packet still opens after all the failures, so a failed attempt must not use up
    // its number.
    EXPECT_EQ(server.Open(1, sealed), words);

    // The two directions never share a key stream, though each counts from zero.
    const QByteArray answer = server.Seal(0, "answer");
    // Sent on channel 0, where the client has sealed nothing yet, so both packets carry the same
    // number in their first 8 bytes and only the rest can differ.
    const QByteArray question = client.Seal(0, "answer");
    EXPECT_EQ(answer.first(8), question.first(8));
    EXPECT_NE(answer, question);
    EXPECT_EQ(client.Open(0, answer), "answer");
}

TEST_F(LinkSealTest, EachPacketOpensOnceInAnyOrderUntilItIsTooOld)
{
    QList<QByteArray> sealed;
    for (int i = 0; i < 100; ++i)
        sealed << client.Seal(1, QByteArray::number(i));
    const QByteArray record = client.Seal(0, "record");

    EXPECT_TRUE(server.Open(1, sealed[40]));
    // 10 lies 30 below the highest opened so far, 40, and is still within reach.
    EXPECT_TRUE(server.Open(1, sealed[10]));
    EXPECT_FALSE(server.Open(1, sealed[40]));
    EXPECT_FALSE(server.Open(1, sealed[10]));
    EXPECT_TRUE(server.Open(1, sealed[99]));
    // Now 35 is 64 below the highest, and 36 just within.
    EXPECT_FALSE(server.Open(1, sealed[35]));
    EXPECT_EQ(server.Open(1, sealed[36]), "36");
    EXPECT_TRUE(server.Open(1, sealed[98]));
    // The highest number itself must count as used, not just those below it.
    EXPECT_FALSE(server.Open(1, sealed[99]));
    // Each channel counts on its own.
    EXPECT_EQ(server.Open(0, record), "record");
    EXPECT_FALSE(server.Open(0, record));
}
