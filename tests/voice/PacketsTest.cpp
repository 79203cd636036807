/*
 * Pins the byte layout of the voice packets, their refusal of malformed input, and the checks on
 * the token that a login carries. One list of samples serves as the expected encoding, as the
 * source of cut packets and as the seed of random damage. A decoded packet must encode back to the
 * same bytes, so the two directions are tested against each other as well as against the list.
 */
#include "voice/link/Packets.h"
#include "core/Random.h"
#include "support/Testing.h"
#include "voice/link/VoiceToken.h"

using namespace Voice;

namespace {

struct Sample
{
    Packet packet;
    // Spaces only part the fields for the reader; fromHex skips them.
    QByteArray hex;
};

QList<Sample> Samples()
{
    const QUuid id("00112233-4455-6677-8899-aabbccddeeff");
    // Numbers are little-endian, and so are the first three parts of the id. A string's length is
    // stored plus one: "ab" has 0300, an empty string 0100, and 0000 marks a missing one.
    return {
        {AuthRequestMessage{u"ab"_s}, "01 0300 6162"},
        {AuthRequestMessage{u"\ufeffa"_s}, "01 0500 efbbbf 61"},
        {AuthResponseMessage{100, u""_s}, "02 64 0100"},
        {ChannelRequest{id, u"Join"_s, u"گ"_s, u"T"_s, {}},
         "03 33221100 5544 7766 8899aabbccddeeff 0500 4a6f696e 0300 daaf 0200 54 0000"},
        {MuteStateChanged{u"T"_s, u"c"_s, true}, "04 0200 54 0200 63 01"},
        {Presence{0x0102, u"T"_s, u"c"_s, true, false}, "05 02010000 0200 54 0200 63 01 00"},
        {Speech{7, {0x0a0b, true, "\xfe"}}, "06 07000000 0b0a0000 01 fe"},
    };
}

} // namespace

TEST(VoicePackets, HaveTheDocumentedBytes)
{
    for (const auto& [packet, hex] : Samples()) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        EXPECT_EQ(Encode(packet).toHex(), bytes.toHex());
        ASSERT_EQ(Decode(bytes), packet) << hex.data();
        EXPECT_EQ(Encode(*Decode(bytes)), bytes) << "missing and empty strings must stay apart";
    }
}

TEST(VoicePackets, MalformedOnesAreDropped)
{
    for (const auto& [packet, hex] : Samples()) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        for (qsizetype size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(Decode(bytes.first(size))) << hex.data() << " cut to " << size;
        // The rubbish is long enough to pass the size limit. Speech data has no length and runs to
        // the end of the packet, so a few extra bytes would just count as more speech.
        EXPECT_FALSE(Decode(bytes + QByteArray(kMaxEncodedBytes, 'x'))) << hex.data();
    }
    // In turn: two unknown types, a length far beyond the end, an invalid UTF-8 sequence and a
    // character cut in half.
    for (const char* hex : {"00 0000", "07 0000", "01 ffff 61", "01 0300 c328", "01 0200 da"})
        EXPECT_FALSE(Decode(QByteArray::fromHex(hex))) << hex;

    EXPECT_TRUE(Encode(AuthRequestMessage{QString(kMaxPacketBytes, u'x')}).isEmpty());
    // d107 is 2001, which fits the 2000 bytes that follow, so only the size limit can refuse this
    // one.
    EXPECT_FALSE(Decode(QByteArray::fromHex("01 d107") + QByteArray(2000, 'x')));
}

TEST(VoicePackets, DamagedBytesAreNeverReadBeyondTheirEnd)
{
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    Random random(1);
    const QList<Sample> samples = Samples();
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes = QByteArray::fromHex(random.Pick(samples).hex);
        for (int flips = random.Between(1, 4); flips > 0; --flips)
            bytes[random.Below(bytes.size())] = char(random.Below(256));
        if (const auto packet = Decode(bytes)) {
            // Damage may leave a valid packet. Its encoding must then be as long as the input,
            // which shows that the decoder used exactly the bytes there were.
            ASSERT_EQ(Encode(*packet).size(), bytes.size()) << bytes.toHex().data();
        }
    }
}

TEST(VoiceToken, NamesItsBearerOnlyWhileGenuineAndFresh)
{
    const QDateTime now({2026, 3, 21}, {20, 0});
    const TokenIssuer issuer{u"issuer"_s, u"domain"_s, "key"};
    const QString token = issuer.Sign(u"id"_s, u"ANNA"_s, now);
    EXPECT_EQ(issuer.Verify(token, now.addSecs(599)), u"ANNA"_s);
    // A token lasts 600 s, and the last moment no longer counts.
    EXPECT_FALSE(issuer.Verify(token, now.addSecs(600)));

    const QStringList anna = token.split(u'.');
    const QStringList bijan = issuer.Sign(u"id"_s, u"BIJAN"_s, now).split(u'.');
    const QStringList forged{
        TokenIssuer{issuer.name, issuer.domain, "other"}.Sign(u"id"_s, u"ANNA"_s, now),
        TokenIssuer{u"other"_s, issuer.domain, issuer.key}.Sign(u"id"_s, u"ANNA"_s, now),
        TokenIssuer{issuer.name, u"other"_s, issuer.key}.Sign(u"id"_s, u"ANNA"_s, now),
        issuer.Sign(u"id"_s, {}, now),
        QStringList{anna[0], bijan[1], anna[2]}.join(u'.'),
        QStringList{anna[0], anna[1], {}}.join(u'.'),
        {},
    };
    // Checked at the moment of signing, so none can fail for its age. The list covers a wrong key,
    // issuer and domain, a missing tag, a swapped payload, a missing signature and an empty token.
    for (const QString& bad : forged)
        EXPECT_FALSE(issuer.Verify(bad, now)) << bad.toStdString();
}
