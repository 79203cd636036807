#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

/// The records of the JSON hub protocol: UTF-8 JSON objects, each ended by the byte 0x1E.
namespace HubProtocol {

enum RecordType { kInvocation = 1, kCompletion = 3, kPing = 6, kClose = 7 };

/// The record as it goes into a text frame.
QString Encode(const QJsonObject& record);

QJsonObject Handshake();
QJsonObject Invocation(const QString& target, const QJsonArray& arguments);
/// Answers an invocation that asked for an answer; an empty `error` means success.
QJsonObject Completion(const QJsonValue& invocationId, const QString& error = {});
QJsonObject Ping();
QJsonObject Close(const QString& error = {});

/// Cuts a stream of frames into records, wherever the frames happen to end.
class RecordReader
{
public:
    explicit RecordReader(qsizetype maxRecordBytes)
        : m_maxRecordBytes(maxRecordBytes)
    {
    }

    /// True when the frame ends at least one record.
    bool Append(const QByteArray& frame);
    /// The next whole record; nothing when more bytes are needed or the stream is broken.
    std::optional<QJsonObject> Next();
    /// Why the stream cannot be read any further; empty while it is sound.
    const QString& Error() const { return m_error; }
    /// The bytes held that no record returned so far has taken.
    qsizetype Buffered() const { return m_buffer.size() - m_start; }

private:
    qsizetype m_maxRecordBytes;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    /// Where the search for the next record's end goes on: the bytes before it hold none.
    qsizetype m_searched = 0;
    QString m_error;
};

} // namespace HubProtocol
