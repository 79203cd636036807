#pragma once

#include "core/Base64.h"
#include "wire/WireError.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <type_traits>

/// Maps JSON to and from anything that a `WIRE_FIELD` can hold: records, lists, enumerations and plain values.
namespace Json {

/// Fills `target`, a default-constructed value of `type`.
void ReadInto(const QByteArray& utf8, QMetaType type, void* target);
QString WriteFrom(QMetaType type, const void* source);

/// Where a list of a known type is read into, so that its items are made in place rather than copied one by one.
struct ListTarget
{
    void* list;
    void (*reserve)(void* list, qsizetype size);
    /// A default-constructed item at the end.
    void* (*append)(void* list);
    void (*clear)(void* list);
};

/// As ReadInto, for a list whose items are of `itemType`.
void ReadListInto(const QByteArray& utf8, QMetaType itemType, const ListTarget& target);

template <typename T>
inline constexpr bool kIsList = false;
template <typename Item>
inline constexpr bool kIsList<QList<Item>> = true;

/// Unknown keys are skipped; an absent key, and a null text, list or record, leave the default.
/// Throws WireError when the text is not JSON or a value does not fit its field.
template <typename T>
T Read(const QByteArray& utf8)
{
    T value{};
    if constexpr (kIsList<T>) {
        using Item = typename T::value_type;
        const ListTarget target{
            &value,
            [](void* list, qsizetype size) { static_cast<T*>(list)->reserve(size); },
            [](void* list) -> void* { return &static_cast<T*>(list)->emplaceBack(); },
            [](void* list) { static_cast<T*>(list)->clear(); },
        };
        ReadListInto(utf8, QMetaType::fromType<Item>(), target);
    } else {
        ReadInto(utf8, QMetaType::fromType<T>(), &value);
    }
    return value;
}

template <typename T>
T Read(const QString& text)
{
    return Read<T>(text.toUtf8());
}

/// Compact JSON with every key, in declared order. A null QString is written as `null`, an empty one as `""`.
template <typename T>
QString Write(const T& value)
{
    return WriteFrom(QMetaType::fromType<T>(), &value);
}

} // namespace Json

namespace Utility {

/// JSON, wrapped in Base64 when `secret` is set. That is an encoding, not a cipher.
template <typename T>
QString SerializeObject(const T& value, bool secret)
{
    const QString json = Json::Write(value);
    return secret ? EncryptBase64(json) : json;
}

/// The reverse of SerializeObject. Throws WireError.
template <typename T>
T DeserializeObject(const QString& text, bool isSecret)
{
    return Json::Read<T>(isSecret ? DecryptBase64(text) : text);
}

} // namespace Utility
