#include "standin/voice/VoiceRelay.h"
#include "support/RawVoiceClient.h"

#include <QUdpSocket>

using namespace Voice;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VoiceRelayTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(relay.Start()); }

    std::unique_ptr<RawVoiceClient> Join(const QString& tag, const QString& channel)
    {
        auto client = std::make_unique<RawVoiceClient>(relay.Port());
        client->Send(AuthRequestMessage{issuer.Sign(u"id"_s, tag, QDateTime::currentDateTimeUtc())});
        EXPECT_EQ(client->Ask(ChannelRequest::kJoin, channel).UserTag, tag);
        return client;
    }

    const TokenIssuer issuer{u"issuer"_s, u"domain"_s, "key"};
    const SpeechFrame word{1, false, "word"};
    Standin::VoiceRelay relay{issuer};
};

} // namespace

TEST_F(VoiceRelayTest, ForwardsSpeechWithinAChannelUnderTheNameInTheToken)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    const auto bijan = Join(u"BIJAN"_s, u"one"_s);
    const auto cyrus = Join(u"CYRUS"_s, u"two"_s);
    ASSERT_THAT(bijan->Comings(), ElementsAre("+BIJAN", "+ANNA"));
    const QList<Presence> met = bijan->All<Presence>();

    anna->Send(Speech{met[0].SpeakerId, word});
    anna->Ask(ChannelRequest::kLeaveAll, u"All"_s);
    anna->Send(Speech{0, word});
    for (RawVoiceClient* client : {anna.get(), bijan.get(), cyrus.get()})
        client->Sync();

    EXPECT_THAT(bijan->All<Speech>(), ElementsAre(Speech{met[1].SpeakerId, word}));
    EXPECT_EQ(bijan->Comings().last(), "-ANNA");
    EXPECT_THAT(anna->All<Speech>(), IsEmpty());
    EXPECT_THAT(cyrus->All<Speech>(), IsEmpty());
    EXPECT_THAT(cyrus->Comings(), ElementsAre("+CYRUS"));
}

TEST_F(VoiceRelayTest, GivesNothingToAStrangerAndSurvivesRubbish)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    QUdpSocket socket;
    for (const int size : {0, 1, 7, 1400, 9000})
        socket.writeDatagram(QByteArray(size, '\x8f'), QHostAddress::LocalHost, relay.Port());

    RawVoiceClient stranger(relay.Port());
    stranger.Send(ChannelRequest{QUuid::createUuid(), ChannelRequest::kJoin, u"one"_s, u"ANNA"_s});
    stranger.Send(Speech{1, word});
    const TokenIssuer forger{issuer.name, issuer.domain, "guess"};
    stranger.Send(AuthRequestMessage{forger.Sign(u"id"_s, u"ANNA"_s, QDateTime::currentDateTimeUtc())});
    ASSERT_TRUE(Eventually([&] { return !stranger.isConnected; }));

    ASSERT_EQ(stranger.inbox.size(), 1);
    EXPECT_NE(stranger.All<AuthResponseMessage>().at(0).code, AuthResponseMessage::kAccepted);
    anna->Sync();
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA"));
    EXPECT_THAT(anna->All<Speech>(), IsEmpty());
}

TEST_F(VoiceRelayTest, APlayersNewConnectionReplacesTheOldOne)
{
    const auto anna = Join(u"ANNA"_s, u"one"_s);
    const auto before = Join(u"BIJAN"_s, u"one"_s);
    auto after = Join(u"BIJAN"_s, u"one"_s);
    ASSERT_TRUE(Eventually([&] { return !before->isConnected; }));

    after.reset();
    ASSERT_TRUE(Eventually([&] { return anna->Comings().size() == 5; }));
    EXPECT_THAT(anna->Comings(), ElementsAre("+ANNA", "+BIJAN", "-BIJAN", "+BIJAN", "-BIJAN"));
}
