/*
 * Reads the same bytes through a RecordReader whole and cut into frames, and requires both
 * readings to agree. Each record found is then encoded and read back alone.
 */
#include "Fuzz.h"
#include "net/HubProtocol.h"

#include <QList>

namespace {

constexpr qsizetype kMaxRecordBytes = 256;

struct Reading
{
    QList<QJsonObject> records;
    QString error;
    qsizetype buffered = 0;

    bool operator==(const Reading&) const = default;
};

Reading Read(const QByteArray& stream, qsizetype frameSize, qsizetype maxRecordBytes)
{
    HubProtocol::RecordReader reader(maxRecordBytes);
    Reading reading;
    // The frame size must be at least 1 or this would not advance; an empty stream, read whole
    // with size 0, never enters the loop.
    for (qsizetype start = 0; start < stream.size(); start += frameSize) {
        reader.Append(stream.mid(start, frameSize));
        // Drained after each frame, since one frame may complete several records or none.
        while (const std::optional<QJsonObject> record = reader.Next())
            reading.records.append(*record);
    }
    reading.error = reader.Error();
    reading.buffered = reader.Buffered();
    return reading;
}

} // namespace

/// The first byte is the size of the frames in which the rest arrives.
void Try(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const QByteArray stream = input.sliced(1);
    const Reading whole = Read(stream, stream.size(), kMaxRecordBytes);
    // Sizes run from 1 to 256; the cast keeps bytes above 0x7F from turning negative.
    Require(Read(stream, 1 + uchar(input[0]), kMaxRecordBytes) == whole, "where frames end makes no difference");
    Require(!whole.error.isEmpty() || whole.records.size() == stream.count('\x1e'), "no record is lost in silence");
    // Without a separator lastIndexOf gives -1, so five bytes must all be held: 5 + 1 - 1.
    Require(!whole.error.isEmpty() || whole.buffered == stream.size() - stream.lastIndexOf('\x1e') - 1,
            "what is held is what follows the last record");

    for (const QJsonObject& record : whole.records) {
        const QByteArray encoded = HubProtocol::Encode(record).toUtf8();
        // The limit is the encoding's own length, as that may exceed the 256 bytes allowed above.
        const Reading again = Read(encoded, encoded.size(), encoded.size());
        Require(again.records.size() == 1 && again.error.isEmpty(), "whatever a record holds, it travels as one");
    }
}
