#include "wire/Shape.h"

#include <QMetaProperty>
#include <QSequentialIterable>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Json {

namespace {

using Kind = Shape::Kind;

// Every text field that holds a name, a tag or a title, which a label shows on one line: a line break there could
// pass for a line of text beneath it. Sorted, for the search.
constexpr std::array kNameKeys = {
    "AffectedPlayerTag",
    "AllianceName",
    "AllianceTag",
    "CardNameEn",
    "CardNameFa",
    "ChName",
    "ChampName",
    "ChampionNameEn",
    "ChampionNameFa",
    "Creator",
    "DisplayName",
    "FullName",
    "GroupName",
    "GuestUname",
    "InvitedBy",
    "Leader",
    "LeagueName",
    "LeaguesNameEn",
    "LeaguesNameFa",
    "LobbyTag",
    "ModeEn",
    "ModeFa",
    "Name",
    "NameEN",
    "NameEn",
    "NameFA",
    "NameFa",
    "OfferName",
    "OwnerCardTag",
    "PackName",
    "PlayerTag",
    "ReceiverTag",
    "ReferredTag",
    "ReportedName",
    "RewardName",
    "RewardNameFa",
    "RoleName",
    "ScenarioModeEn",
    "ScenarioNameEn",
    "Sender",
    "ShowName",
    "SubName",
    "SupplyNameEn",
    "SupplyNameFa",
    "Tag",
    "ThemeNameEn",
    "ThemeNameFa",
    "Title",
    "TreasureName",
    "TypeName",
    "UName",
    "Uname",
    "UserName",
    "UserTag",
    "VoteTo",
};

// Those of them that players choose for themselves and their alliances: Latin letters and digits, 10 for a player's
// name, 20 for an alliance's.
constexpr std::array kChosenNameKeys = {
    "AllianceName", "DisplayName", "GuestUname", "ReportedName", "UName", "Uname", "UserName",
};
constexpr qsizetype kLongestChosenName = 20;

bool IsIn(const auto& keys, QLatin1String key)
{
    return std::ranges::binary_search(keys, std::string_view(key.data(), size_t(key.size())), std::less<>{},
                                      [](const char* name) { return std::string_view(name); });
}

bool IsNameKey(QLatin1String key)
{
    static_assert(std::ranges::is_sorted(kNameKeys, [](std::string_view a, std::string_view b) { return a < b; }));
    static_assert(
        std::ranges::is_sorted(kChosenNameKeys, [](std::string_view a, std::string_view b) { return a < b; }));
    return IsIn(kNameKeys, key);
}

[[noreturn]] void Unfit(QMetaType type, const char* why)
{
    throw std::logic_error(std::string(type.isValid() ? type.name() : "An unknown type") + why);
}

std::optional<Kind> PlainKind(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QString:
        return Kind::Text;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::Int:
        return Kind::Int;
    case QMetaType::LongLong:
        return Kind::Long;
    case QMetaType::Float:
        return Kind::Float;
    case QMetaType::Double:
        return Kind::Double;
    case QMetaType::QDateTime:
        return Kind::DateTime;
    case QMetaType::QUuid:
        return Kind::Uuid;
    default:
        return std::nullopt;
    }
}

QMetaEnum EnumeratorsOf(QMetaType type)
{
    const QMetaObject* scope = type.metaObject();
    if (!scope)
        return {};
    const QByteArray name(type.name());
    return scope->enumerator(scope->indexOfEnumerator(name.sliced(name.lastIndexOf(':') + 1).constData()));
}

// The families of server words live in one namespace, so that an enumeration elsewhere keeps travelling as a number.
bool IsWord(const QMetaEnum& enumerators)
{
    return enumerators.isValid() && qstrcmp(enumerators.scope(), "Words") == 0;
}

qsizetype AlignUp(qsizetype offset, qsizetype alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

// A record is its fields and nothing else, so each member's place follows from the sizes before it. Working in place
// spares a QVariant and a copy for each field, and keeps an empty text apart from a null one, which a property's
// setter takes for equal.
std::vector<Shape::Field> FieldsOf(QMetaType type)
{
    const QMetaObject& record = *type.metaObject();
    std::vector<Shape::Field> fields;
    qsizetype end = 0;
    for (int i = 0; i < record.propertyCount(); ++i) {
        const QMetaProperty property = record.property(i);
        const Shape& shape = Shape::Of(property.metaType());
        const qsizetype offset = AlignUp(end, shape.type.alignOf());
        const QLatin1String key(property.name());
        const bool isName = shape.kind == Kind::Text && IsNameKey(key);
        const qsizetype longest = isName && IsIn(kChosenNameKeys, key) ? kLongestChosenName : 0;
        fields.push_back({key, &shape, offset, !property.isStored(), isName, longest});
        end = offset + shape.type.sizeOf();
    }
    if (record.superClass() || AlignUp(end, type.alignOf()) != type.sizeOf())
        Unfit(type, " must consist of WIRE_FIELDs only");
    return fields;
}

Shape Describe(QMetaType type)
{
    Shape shape;
    shape.type = type;
    if (const auto plain = PlainKind(type)) {
        shape.kind = *plain;
    } else if (type.flags().testFlag(QMetaType::IsEnumeration) && type.sizeOf() == sizeof(int)) {
        shape.enumerators = EnumeratorsOf(type);
        shape.kind = IsWord(shape.enumerators) ? Kind::Word : Kind::Enum;
        if (shape.kind == Kind::Word && shape.enumerators.value(0) != 0)
            Unfit(type, " must begin with Unknown");
    } else if (type.flags().testFlag(QMetaType::IsGadget)) {
        shape.kind = Kind::Record;
        shape.fields = FieldsOf(type);
    } else if (const QVariant list(type); list.canConvert<QSequentialIterable>()) {
        shape.kind = Kind::List;
        shape.sequence = list.value<QSequentialIterable>().metaContainer();
    } else {
        Unfit(type, " has no JSON form");
    }
    return shape;
}

} // namespace

const Shape& Shape::Of(QMetaType type)
{
    thread_local std::unordered_map<int, Shape> known;
    if (const auto found = known.find(type.id()); found != known.end())
        return found->second;
    return known.emplace(type.id(), Describe(type)).first->second;
}

} // namespace Json
