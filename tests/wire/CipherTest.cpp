/*
 * Checks the three key sets against ciphertexts from the openssl tool, then the messages that
 * decipher their arguments with them. Delivered builds a complete KeySets, and the tests replace
 * single sets in it to see which of the others survive. A message looks its keys up when an
 * argument is read, so keys set after it was built still count.
 */
#include "support/Testing.h"
#include "wire/Message.h"
#include "wire/records/Reply.h"

#include <QJsonObject>

#include <openssl/err.h>

using Utility::Sm;

// Every ciphertext here was made by: printf %s "$text" | openssl enc -aes-<bits>-cbc -K <key> -iv <iv> -a
namespace {

const QString kKey = u"MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlBQkNERUY="_s; // 0123456789abcdef0123456789ABCDEF
const QString kIv = u"ZmVkY2JhOTg3NjU0MzIxMA=="_s;                      // fedcba9876543210
const QString kRoomKey = u"Z2FtZS1yb29tLWtleS0yNC1ieXRlcy4u"_s;         // game-room-key-24-bytes..
const QString kSystemText = u"HRNbzKUU+Li9f0p7j+6jfw=="_s;
const QString kRoomText = u"scFWbgltHXL7X3gUaSIwdA=="_s;
const QString kReplyWithByteOrderMark = u"BWAIOlOIuerlh9LvKanCWoTQlJdlvZXHjNWmUL4ovx4="_s;

KeySets Delivered()
{
    KeySets keys;
    // The key lies between the first two marks of the handshake text: noise and more are dropped,
    // and kKey remains. The personal set comes first, because the system pair below is given
    // enciphered.
    keys.SetPersonal(KeySets::FromHandshake(u"noise+%"_s + kKey + u"+%more"_s), KeySets::FromHandshake(u"+%"_s + kIv));
    // system-key-16-by and system-iv-16-byt
    keys.SetSystem(u"B1OJJskHb8ZoXE5WcTJIIhEPhPtich+VSE4ibwGPKC0="_s,
                   u"YIlizM4toFcdMM6sk13zxi0jFwoz11LpJt6Ia1tEWRw="_s);
    keys.SetGameRoom(kRoomKey, kIv);
    return keys;
}

} // namespace

TEST(KeySets, AgreesWithOpenSslUnderEverySetAndKeySize)
{
    // The personal key has 32 bytes, the system key 16 and the room key 24, which covers AES-256,
    // AES-128 and AES-192. Padding is always added: the empty text fills one block of 16 bytes,
    // and 16 characters fill two.
    const struct
    {
        Sm mode;
        QString plain;
        QString cipher;
    } cases[] = {
        {Sm::Personal, u""_s, u"P2OQkDZaD+XcHzc+qpEFLw=="_s},
        {Sm::Personal, u"0123456789abcdef"_s, u"pyGr0KY8/LmPbml2tpqhItZxRiHPHf525i+UUUbSUic="_s},
        {Sm::Personal, u"سلام دنیا"_s, u"j5B0pj2YdYPNGsiqIcpQI6m1OgcTS4vh5856i2UEyHA="_s},
        {Sm::System, u"NewMessage"_s, kSystemText},
        {Sm::GameRoom, u"TalkingTurn"_s, kRoomText},
    };
    const KeySets keys = Delivered();
    for (const auto& [mode, plain, cipher] : cases) {
        EXPECT_EQ(keys.Encrypt(plain, mode), cipher);
        EXPECT_EQ(keys.Decrypt(cipher, mode), plain);
    }
}

TEST(KeySets, ASetWorksOnlyWhileItsKeysAreCurrent)
{
    for (const Sm mode : {Sm::System, Sm::GameRoom, Sm::Personal})
        EXPECT_THROW(KeySets().Encrypt(u"x"_s, mode), WireError);

    KeySets keys = Delivered();
    // Even setting the same personal keys again drops the system set, while the room's set stays
    // usable.
    keys.SetPersonal(kKey, kIv);
    EXPECT_THROW(keys.Decrypt(kSystemText, Sm::System), WireError);
    EXPECT_EQ(keys.Decrypt(kRoomText, Sm::GameRoom), u"TalkingTurn"_s);

    keys.SetGameRoom(kKey, kIv);
    EXPECT_THROW(keys.Decrypt(kRoomText, Sm::GameRoom), WireError);
}

TEST(KeySets, RefusesBadKeysAndBadData)
{
    EXPECT_THROW(KeySets::FromHandshake(kKey), WireError);
    // A text that is not Base64, a key of 5 bytes, a vector of 24 bytes and a missing vector.
    // SetPersonal itself does not throw; the first use does.
    for (const auto& [key, iv] : {std::pair{u"a"_s, kIv}, {u"c2hvcnQ="_s, kIv}, {kKey, kRoomKey}, {kKey, QString()}}) {
        KeySets keys;
        keys.SetPersonal(key, iv);
        EXPECT_THROW(keys.Encrypt(u"x"_s, Sm::Personal), WireError);
    }

    const KeySets keys = Delivered();
    // Nothing at all, lost padding, a character outside the alphabet, 5 bytes that are no whole
    // block, and a text under other keys.
    for (const QString& data :
         {QString(), u"P2OQkDZaD+XcHzc+qpEFLw"_s, u"P2OQkDZaD+X!cHzc+qpEFLw="_s, u"c2hvcnQ="_s, kRoomText})
        EXPECT_THROW(keys.Decrypt(data, Sm::Personal), WireError) << data.toStdString();
    EXPECT_EQ(ERR_peek_error(), 0U) << "a TLS socket would take this error for its own";
}

TEST(Message, DeciphersEachArgumentWithTheKeysHeldWhenItIsRead)
{
    KeySets keys;
    // The message is built over empty keys and still sees those assigned below, so keys has to
    // live as long as the message.
    const Message message(u"Reply"_s, {kReplyWithByteOrderMark, kSystemText, kRoomText}, keys);
    keys = Delivered();

    EXPECT_EQ(message.Personal<Classes::CallBackResult>(0).Result, u"Logged"_s);
    EXPECT_EQ(message.System(1), u"NewMessage"_s);
    EXPECT_EQ(message.GameRoom(2), u"TalkingTurn"_s);
    // The text deciphers well but is not JSON, which has to fail as a WireError too.
    EXPECT_THROW(message.System<Classes::CallBackResult>(1), WireError);
    EXPECT_THROW(message.Personal(3), WireError);
}

TEST(Message, GivesBareArgumentsAsText)
{
    const KeySets keys;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes out whole only if it
    // stays an integer throughout.
    const Message message(u"Reply"_s,
                          {u"word"_s, 9007199254740993LL, 1.5, true, QJsonValue::Null, QJsonObject{{u"A"_s, 1}}}, keys);
    QStringList texts;
    for (int i = 0; i < message.Count(); ++i)
        texts += message.Raw(i);

    EXPECT_EQ(texts.join(u'|'), uR"(word|9007199254740993|1.5|True||{"A":1})"_s);
    EXPECT_THROW(message.Raw(6), WireError);
    EXPECT_THROW(message.Raw(-1), WireError);
}

TEST(Message, NoBareOrDecipheredTextBringsADirectionControl)
{
    KeySets keys = Delivered();
    keys.SetPersonal(kKey, kIv);
    const QString reversed = u"\u202eilA\u2066"_s;
    // The second argument hides the controls inside its ciphertext, so they can be removed only
    // after deciphering.
    const Message message(u"Reply"_s, {reversed, keys.Encrypt(reversed, Sm::Personal)}, keys);
    EXPECT_EQ(message.Raw(0), u"ilA"_s);
    EXPECT_EQ(message.Personal(1), u"ilA"_s);
}
