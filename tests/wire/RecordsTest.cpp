/*
 * Checks the wire records from the two sides that use them. QML reaches fields, lists and
 * enumerations through the meta-object system, while the JSON mapper writes straight into a
 * record's memory, so the round-trip test plays one against the other. Both of these tests need
 * the QML module loaded by an engine before they can do anything. The last two tests need no
 * engine and pin down lookups that fall back to a default: an alliance rank and a joined price.
 */
#include "support/Testing.h"
#include "wire/Json.h"
#include "wire/records/Account.h"
#include "wire/records/GameSettings.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

// The module is linked in statically, so its plugin has to be referenced here for "import
// Vuskhold.Wire" to resolve.
Q_IMPORT_QML_PLUGIN(Vuskhold_WirePlugin)

/// Hands a record to QML as a model does.
class AccountHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Classes::User user MEMBER user NOTIFY userChanged)

public:
    // Assigning this member from C++ emits nothing, so whoever does it must emit userChanged() as
    // well.
    Classes::User user;

signals:
    void userChanged();
};

TEST(Records, QmlReadsFieldsListsAndEnumerationsAndFollowsChanges)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import QtQml.Models
        import Vuskhold.Wire
        QtObject {
            id: root
            required property QtObject model
            property string text: [model.user.Tag, model.user.Level.Level, model.user.Letters.length,
                                   model.user.Letters[0].Title, Enums.AgeGroup.None, Enums.LoginMode.None,
                                   model.user.TreasuresSpace[0].Type === Words.ChestSpace.Open,
                                   model.user.Rank === Words.AccountRank.Gamer].join()
            property string lastRow
            property Instantiator rows: Instantiator {
                model: root.model.user.Letters
                QtObject {
                    required property var modelData
                    Component.onCompleted: root.lastRow = modelData.Title
                }
            }
        })",
                      {});
    AccountHolder holder;
    // One empty treasure and one empty letter, because the text binding reads element 0 of both
    // lists as soon as the view is created.
    holder.user = {.Tag = u"old"_s, .TreasuresSpace = {{}}, .Letters = {{}}};
    // The model is a required property, so it must be supplied at creation; setting it afterwards
    // would be too late and give no view.
    const std::unique_ptr<QObject> view(
        component.createWithInitialProperties({{u"model"_s, QVariant::fromValue(&holder)}}));
    ASSERT_TRUE(view) << component.errorString().toStdString();

    holder.user = {.Tag = u"T1"_s,
                   .Rank = Words::AccountRank::Admin,
                   .Level = {.Level = 7},
                   .TreasuresSpace = {{.Type = Words::ChestSpace::Open}},
                   .Letters = {{.Title = u"Hello"_s}, {.Title = u"Bye"_s}}};
    emit holder.userChanged();
    // In order: tag, level, number of letters, first title, the two None values (1 and 0), then
    // true because the treasure is Open and false because Admin is not Gamer.
    EXPECT_EQ(view->property("text").toString(), u"T1,7,2,Hello,1,0,true,false"_s);
    EXPECT_EQ(view->property("lastRow").toString(), u"Bye"_s);
}

TEST(Records, EveryRecordSurvivesARoundTrip)
{
    // Loading the module registers every record.
    QQmlEngine engine;
    QQmlComponent(&engine).setData("import QtQml\nimport Vuskhold.Wire\nQtObject {}", {});

    int records = 0;
    // Walks the run-time type ids upwards and stops at the first one that is not registered.
    for (int id = QMetaType::User + 1; QMetaType::isRegistered(id); ++id) {
        const QMetaType type(id);
        // A list of records fails the name test, since its name begins with QList, and a pointer
        // to a record does not carry the IsGadget flag.
        if (!type.flags().testFlag(QMetaType::IsGadget) || !QByteArrayView(type.name()).startsWith("Classes::"))
            continue;
        // The mapper works on memory, so moc's accessors are the independent witness of where each field lies.
        QVariant written(type);
        for (int i = 0; i < type.metaObject()->propertyCount(); ++i) {
            const QMetaProperty field = type.metaObject()->property(i);
            if (field.typeId() != QMetaType::Int)
                continue;
            // One key at a time, so a value that lands in the wrong place shows up as the named
            // field not reading 77.
            Json::ReadInto("{\""_ba + field.name() + "\":77}", type, written.data());
            EXPECT_EQ(field.readOnGadget(written.constData()).toInt(), 77) << type.name() << ' ' << field.name();
        }
        QVariant read(type);
        Json::ReadInto(Json::WriteFrom(type, written.constData()).toUtf8(), type, read.data());
        // QVariant uses the record's own equality here; a record type without one would compare
        // unequal and fail.
        EXPECT_TRUE(read == written) << type.name();
        ++records;
    }
    // Without this, a loop that found no records would pass without checking anything.
    EXPECT_GT(records, 100);
}

TEST(Records, AStrangerHasTheLowestAllianceRank)
{
    using Enums::AllyRank;
    // The boss comes first with a different rank, so a lookup that merely took the first member
    // would fail for "me".
    const Classes::AllianceClass alliance{
        .Members = {{.UserTag = u"boss"_s, .Rank = AllyRank::R5}, {.UserTag = u"me"_s, .Rank = AllyRank::R3}}};
    EXPECT_EQ(Utility::GetAllianceRank(alliance, u"me"_s), AllyRank::R3);
    EXPECT_EQ(Utility::GetAllianceRank(alliance, u"stranger"_s), AllyRank::R1);
}

TEST(Records, AJoinedPriceReadsItsCurrencyAsAWord)
{
    using Words::Currency;
    // Currency and amount are read independently: "gem,5" has the wrong case and gives Unknown,
    // yet keeps its 5, while "Gem" without an amount gives 0. Spaces around either part are
    // ignored.
    const struct
    {
        QString joined;
        Currency currency;
        int amount;
    } cases[] = {
        {u"Gem,5"_s, Currency::Gem, 5},         {u" Coin , 120 "_s, Currency::Coin, 120},
        {u"Diamond,5"_s, Currency::Unknown, 5}, {u"gem,5"_s, Currency::Unknown, 5},
        {u"Gem"_s, Currency::Gem, 0},           {u""_s, Currency::Unknown, 0},
    };
    for (const auto& each : cases) {
        const Classes::JoinedPrice price = Classes::JoinedPrice::Of(each.joined);
        EXPECT_EQ(price.currency, each.currency) << each.joined.toStdString();
        EXPECT_EQ(price.amount, each.amount) << each.joined.toStdString();
    }
}

#include "RecordsTest.moc"
