/*
 * Gives each argument of a hub message as text, which the header's Read then deciphers with the
 * keys it points to. The JSON type decides the form, so a number or a list can be read as text
 * too.
 */
#include "wire/Message.h"

#include "core/Literals.h"

#include <QJsonDocument>
#include <QVariant>

Message::Message(QString target, QJsonArray arguments, const KeySets& keys)
    : m_target(std::move(target))
    , m_arguments(std::move(arguments))
    , m_keys(&keys)
{
}

int Message::Count() const
{
    return int(m_arguments.size());
}

QString Message::Raw(int index) const
{
    const QJsonValue argument = m_arguments.at(index);
    switch (argument.type()) {
    case QJsonValue::String: {
        QString text = argument.toString();
        Utility::DropDirectionControls(text);
        return text;
    }
    case QJsonValue::Double:
        return argument.toVariant().toString();
    case QJsonValue::Bool:
        return argument.toBool() ? u"True"_s : u"False"_s;
    case QJsonValue::Array:
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument::fromVariant(argument.toVariant()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
        return {};
    // QJsonArray::at answers Undefined for an index out of range, and this case alone reaches the
    // throw.
    case QJsonValue::Undefined:
        break;
    }
    throw WireError(u"argument %1 is missing"_s.arg(index));
}
