#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// Opens a record: a plain struct that `Json` reads and writes and that QML can read.
///
///     struct Friends
///     {
///         WIRE_RECORD(Friends)
///         WIRE_FIELD(QString, Tag)
///     };
///
/// Every data member must be a field, and there is no base class: the mapper finds the members by their order.
#define WIRE_RECORD(Name)                                                                                              \
    Q_GADGET                                                                                                           \
    QML_ANONYMOUS                                                                                                      \
public:                                                                                                                \
    bool operator==(const Name&) const = default;

/// A member, its JSON key and its QML property, all called `Name`. `Type` is QString, bool, int, qint64, float, double,
/// QDateTime, QUuid, an enumeration, a record, or a QList of one of them. Spell records and enumerations with their
/// namespace: moc needs it, and many fields are named like their type.
#define WIRE_FIELD(Type, Name)                                                                                         \
    Q_PROPERTY(Type Name MEMBER Name CONSTANT)                                                                         \
    Type Name{};

/// A nested record that is written as `null` while nothing in it is set.
#define WIRE_NULLABLE_FIELD(Type, Name)                                                                                \
    Q_PROPERTY(Type Name MEMBER Name CONSTANT STORED false)                                                            \
    Type Name{};
