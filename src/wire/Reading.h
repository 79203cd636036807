#pragma once

#include "wire/Json.h"
#include "wire/Shape.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QUuid>

#include <optional>

/// The two halves of Json::Read. Only the reader, its tests and its fuzzer use them.
namespace Json::Reading {

/// Reads a record or a list straight from the text, without Qt's document, and declines (false) whatever it is not
/// sure to read as ThroughDocument would: odd numbers, duplicate keys, lone surrogates, anything malformed or that
/// does not fit. A declined `target` is left half written.
bool Quick(QByteArrayView utf8, const Shape& shape, void* target);
bool QuickList(QByteArrayView utf8, const Shape& itemShape, const ListTarget& target);

/// Reads anything through Qt's document, and says what is wrong when it throws.
void ThroughDocument(const QByteArray& utf8, QMetaType type, void* target);

// What the two share.
std::optional<QDateTime> TimeFrom(const QString& text);
std::optional<QUuid> UuidFrom(const QString& text);
void FoldLineBreaks(QString& text, qsizetype longest);

} // namespace Json::Reading
