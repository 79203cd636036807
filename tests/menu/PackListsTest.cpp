/*
 * Checks how the shop turns three server texts, for gems, coins and lives, into lists of packs
 * with names, prices and badges. Opening the panel asks for the shops and leaves it loading until
 * CreateShop gets the texts; after that the lists can be read and switched.
 */
#include "menu/shop/PanelShop.h"
#include "menu/shop/PanelShops.h"
#include "support/MenuFixture.h"

using testing::ElementsAre;

namespace {

class PackLists : public MenuFixture
{
protected:
    PackLists() { Enter(); }

    PanelShops& Panel() const { return Get<PanelShops>(); }
    static QStringList Field(const QVariantList& packs, const QString& field)
    {
        // A pack without the field adds an empty string, so the result has one entry per pack and
        // places can be compared.
        QStringList values;
        for (const QVariant& pack : packs)
            values.append(pack.toMap().value(field).toString());
        return values;
    }
};

} // namespace

TEST(PackNames, GemsAndCoinsRunInOppositeOrdersAndAnyOtherTypeHasNone)
{
    using enum Words::ProductType;
    // The same grand name stands at place 0 for gems and at place 5 for coins.
    EXPECT_EQ(PanelShops::Persian(Gem, 0), u"خزانه الماس"_s);
    EXPECT_EQ(PanelShops::Persian(Coin, 5), u"خزانه سکه"_s);
    // The number in a life pack's name is its place plus one, and place 3 is already past the last
    // name.
    EXPECT_EQ(PanelShops::Persian(Life, 2), u"بسته انرژی 3"_s);
    EXPECT_EQ(PanelShops::Persian(Life, 3), QString());
    EXPECT_EQ(PanelShops::Persian(Words::Of<Words::ProductType>(u"Sticker"), 0), QString());
}

TEST_F(PackLists, TheListsComeFromTextsWithGemPricesGroupedAndTwoGemBadges)
{
    EXPECT_FALSE(Get<PanelShop>().HasLegacyLists()) << "a developer's setting, off by default";
    Panel().OpenPanel();
    EXPECT_EQ(Sent("GetShops").size(), 1);
    EXPECT_TRUE(Panel().IsLoading());

    // Packs are split by semicolons and their fields by commas, with the price last. The entry
    // with only two fields yields no pack, while a price that is not a number is kept as written.
    const QString gems = u"Gem,g0,10,12000;Gem,g1,20,15000;Gem,g2,50,49000;Gem,g3,80,six;Gem,g4,100,99000;"
                         u"Gem,g5,500,390000;broken,line"_s;
    Panel().CreateShop(gems, u"Coin,c0,500,12000"_s, u"Life,l0,3,5"_s);
    EXPECT_FALSE(Panel().IsLoading());
    EXPECT_THAT(Field(Panel().GemPacks(), u"price"_s),
                ElementsAre(u"12,000"_s, u"15,000"_s, u"49,000"_s, u"six"_s, u"99,000"_s, u"390,000"_s));
    // Badges go by place: the third and the sixth pack have one.
    EXPECT_THAT(Field(Panel().GemPacks(), u"badge"_s),
                ElementsAre(QString(), QString(), u"محبوب ترین"_s, QString(), QString(), u"بهترین"_s));
    EXPECT_THAT(Field(Panel().CoinPacks(), u"price"_s), ElementsAre(u"12000"_s)) << "a coin price as it stands";
    EXPECT_THAT(Field(Panel().CoinPacks(), u"name"_s), ElementsAre(u"یک ذره سکه"_s));

    Panel().Goto(PanelShops::Gems);
    EXPECT_EQ(Panel().List(), PanelShops::Gems);
    Panel().Goto(PanelShops::Lives);
    EXPECT_EQ(Panel().List(), PanelShops::Lives);
}
