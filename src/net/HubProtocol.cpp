/*
 * Builds the hub's JSON records and cuts the incoming bytes back into them. RecordReader takes
 * frames through Append and gives records through Next, which is called until it returns nothing;
 * m_start marks the first unread byte and m_searched where the search goes on. An error is final:
 * Next returns nothing from then on.
 */
#include "net/HubProtocol.h"

#include "core/Literals.h"

#include <QJsonDocument>

#include <algorithm>

namespace HubProtocol {

namespace {

// JSON escapes control characters inside strings, so this byte cannot occur within a record.
constexpr char kSeparator = '\x1e';

QJsonObject WithError(QJsonObject record, const QString& error)
{
    if (!error.isEmpty())
        record.insert(u"error", error);
    return record;
}

} // namespace

QString Encode(const QJsonObject& record)
{
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact) + kSeparator);
}

QJsonObject Handshake()
{
    return {{u"protocol"_s, u"json"_s}, {u"version"_s, 1}};
}

QJsonObject Invocation(const QString& target, const QJsonArray& arguments)
{
    return {{u"type"_s, kInvocation}, {u"target"_s, target}, {u"arguments"_s, arguments}};
}

QJsonObject Completion(const QJsonValue& invocationId, const QString& error)
{
    return WithError({{u"type"_s, kCompletion}, {u"invocationId"_s, invocationId}}, error);
}

QJsonObject Ping()
{
    return {{u"type"_s, kPing}};
}

QJsonObject Close(const QString& error)
{
    return WithError({{u"type"_s, kClose}}, error);
}

bool RecordReader::Append(const QByteArray& frame)
{
    // Records already read are dropped here once per frame, not one by one in Next. If the buffer
    // held {"type":6}, a separator and {"ty, 11 bytes go and m_searched falls from 15 to 4.
    const qsizetype taken = std::exchange(m_start, 0);
    m_buffer.remove(0, taken);
    m_searched -= taken;
    m_buffer.append(frame);
    return frame.contains(kSeparator);
}

std::optional<QJsonObject> RecordReader::Next()
{
    if (!m_error.isEmpty())
        return std::nullopt;

    // A record that spans many frames is searched once, not once for each frame.
    const qsizetype end = m_buffer.indexOf(kSeparator, std::max(m_start, m_searched));
    m_searched = end < 0 ? m_buffer.size() : end + 1;
    // An unfinished record is measured too, so one that never ends fails once it passes the limit.
    const qsizetype length = (end < 0 ? m_buffer.size() : end) - m_start;
    if (length > m_maxRecordBytes)
        m_error = u"A record is too long"_s;
    if (end < 0 || !m_error.isEmpty())
        return std::nullopt;

    // Parsed where it lies: the document keeps nothing of the bytes.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(m_buffer.constData() + m_start, length));
    m_start = end + 1;
    if (document.isObject())
        return document.object();
    m_error = u"A record is not a JSON object"_s;
    return std::nullopt;
}

} // namespace HubProtocol
