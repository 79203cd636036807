/*
 * Turns the link's records into bytes and back. Each record's `Fields` overload lists its members
 * once, and both directions walk that list, so writing and reading cannot differ in order.
 * `Encode` writes a type byte and then the fields through `Writer`; `Decode` reads the type byte,
 * and `ReadRecord` picks the record and fills it through `Reader`.
 */
#include "voice/link/Packets.h"

#include <QStringDecoder>
#include <QtEndian>

#include <concepts>
#include <tuple>

namespace Voice {

namespace {

// In these overloads the order of the members is the order on the wire; changing it breaks the
// exchange with the other end.
auto Fields(AuthRequestMessage& p)
{
    return std::tie(p.authToken);
}
auto Fields(AuthResponseMessage& p)
{
    return std::tie(p.code, p.message);
}
auto Fields(ChannelRequest& p)
{
    return std::tie(p.RequestId, p.Type, p.Channel, p.UserTag, p.Response);
}
auto Fields(MuteStateChanged& p)
{
    return std::tie(p.UserTag, p.Channel, p.State);
}
auto Fields(Presence& p)
{
    return std::tie(p.SpeakerId, p.UserTag, p.Channel, p.IsPresent, p.IsSelf);
}
auto Fields(Speech& p)
{
    // The Opus bytes carry no length and take whatever is left, so they must stay last.
    return std::tie(p.SpeakerId, p.Frame.Sequence, p.Frame.IsLast, p.Frame.Opus);
}

struct Writer
{
    template <std::unsigned_integral T>
    void Write(T value)
    {
        const T little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }

    // `bool` also satisfies the template's constraint; naming `quint8` keeps this from calling
    // itself.
    void Write(bool value) { Write<quint8>(value); }
    void Write(const QByteArray& rest) { bytes += rest; }

    void Write(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The prefix is the length plus one, so that null and empty stay apart: null gives 0, an
        // empty text 1, "abc" 4. A text too long for 16 bits also exceeds the packet limit, and
        // `Encode` then returns nothing.
        Write(static_cast<quint16>(text.isNull() ? 0 : utf8.size() + 1));
        bytes += utf8;
    }

    void Write(const QUuid& id)
    {
        Write(id.data1);
        Write(id.data2);
        Write(id.data3);
        for (const uchar byte : id.data4)
            Write(byte);
    }

    QByteArray bytes;
};

struct Reader
{
    template <std::unsigned_integral T>
    bool Read(T& value)
    {
        if (rest.size() < qsizetype(sizeof value))
            return false;
        value = qFromLittleEndian<T>(Take(sizeof value).data());
        return true;
    }

    bool Read(bool& value)
    {
        quint8 byte = 0;
        const bool ok = Read(byte);
        value = byte != 0;
        return ok;
    }

    bool Read(QByteArray& opus)
    {
        opus = Take(rest.size()).toByteArray();
        return !opus.isEmpty() && opus.size() <= kMaxEncodedBytes;
    }

    bool Read(QString& text)
    {
        quint16 prefix = 0;
        // The subtraction is done in `int`: a prefix of 0 gives -1 and passes, while 4 needs three
        // more bytes.
        if (!Read(prefix) || prefix - 1 > rest.size())
            return false;
        if (prefix <= 1) {
            text = prefix == 0 ? QString() : QStringLiteral("");
            return true;
        }
        // A byte order mark is kept, or two different tags would read as one.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        text = utf8(Take(prefix - 1));
        return !utf8.hasError();
    }

    bool Read(QUuid& id)
    {
        bool ok = Read(id.data1) && Read(id.data2) && Read(id.data3);
        for (uchar& byte : id.data4)
            ok = ok && Read(byte);
        return ok;
    }

    // Callers must check the size first. With 10 bytes left, `Take(4)` returns the first 4 and
    // leaves 6.
    QByteArrayView Take(qsizetype size) { return std::exchange(rest, rest.sliced(size)).first(size); }

    QByteArrayView rest;
};

template <std::size_t Index = 0>
std::optional<Packet> ReadRecord(quint8 type, Reader reader)
{
    if constexpr (Index == std::variant_size_v<Packet>) {
        return std::nullopt;
    } else {
        // Tries the alternatives in turn: type 5 stops at index 4, `Presence`. Type 0, or one past
        // the list, runs to the end and gives nothing.
        if (type != Index + 1)
            return ReadRecord<Index + 1>(type, reader);
        std::variant_alternative_t<Index, Packet> record;
        const bool ok = std::apply([&](auto&... field) { return (reader.Read(field) && ...); }, Fields(record));
        // Left-over bytes make the record invalid, just as missing ones do.
        if (!ok || !reader.rest.isEmpty())
            return std::nullopt;
        return record;
    }
}

} // namespace

// Takes a copy because `Fields` binds to non-const members, which reading needs.
QByteArray Encode(Packet packet)
{
    Writer writer;
    writer.Write(static_cast<quint8>(packet.index() + 1));
    const auto writeAll = [&](const auto&... field) { (writer.Write(field), ...); };
    std::visit([&](auto& record) { std::apply(writeAll, Fields(record)); }, packet);
    return writer.bytes.size() <= kMaxPacketBytes ? writer.bytes : QByteArray();
}

std::optional<Packet> Decode(const QByteArray& bytes)
{
    Reader reader{bytes};
    quint8 type = 0;
    if (bytes.size() > kMaxPacketBytes || !reader.Read(type))
        return std::nullopt;
    return ReadRecord(type, reader);
}

} // namespace Voice
