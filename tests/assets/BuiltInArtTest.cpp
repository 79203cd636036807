/*
 * Checks that each listed art address gives a picture of the requested width that differs from the
 * others on its sheet, and that emoji are drawn in the colour font even beside Persian text.
 * Sheets() supplies the addresses, the art test loads each one through Assets while a guard turns
 * logged messages into failures, and the pictures are laid out in a grid and saved for viewing.
 */
#include "assets/Assets.h"
#include "assets/ImageProviders.h"
#include "core/Emoji.h"
#include "support/FakeStorage.h"
#include "support/Testing.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace {

// One contact sheet: every address is requested at the cell size, and the name becomes part of the
// saved file's name.
struct Sheet
{
    const char* name;
    QSize cell;
    int columns;
    QStringList addresses;
};

QStringList Each(const QString& pattern, const QString& names)
{
    // Names are split at single spaces, so a name cannot contain one. For example, "GameCard/%1"
    // with "Mafia Citizen" gives GameCard/Mafia and GameCard/Citizen, while the pattern "%1"
    // passes names through whole.
    QStringList addresses;
    for (const QString& name : names.split(u' '))
        addresses.append(pattern.arg(name));
    return addresses;
}

std::vector<Sheet> Sheets()
{
    // Shared by the cards and the emblems, so a role added here needs both a Card and an Icon
    // picture.
    const QString roles =
        u"GodFather MafiaDoctor SimpleMafia Nato HostageTaker CitizenDoctor Detective DieHard Professional Psychiatrist Mayor SimpleCitizen Guard RifleMan Ranger"_s;
    const QString moves = u"Insomnia BeautifulMind GreenPath RedCarpet Lie13 FinalShot GreenTick RedCross"_s;
    const QString leagues = u"Bronze Silver Gold Platinum Diamond Legend"_s;
    return {
        {"role-cards",
         {300, 440},
         6,
         Each(u"GameCard/Role/%1/Card"_s, roles + u" Newcomer"_s) + Each(u"GameCard/%1"_s, u"Mafia Citizen"_s)},
        {"move-cards",
         {300, 440},
         5,
         Each(u"GameCard/LastCard/%1/Card"_s, moves) + Each(u"GameCard/%1"_s, u"LastMove Back"_s)},
        {"emblems",
         {140, 140},
         13,
         Each(u"GameCard/Role/%1/Icon"_s, roles) + Each(u"Phase/%1"_s, u"Day Talk Defence Night Supervisor"_s) +
             Each(u"ReAction/Sitting %1"_s,
                  u"Like Dislike ItsMe Challenge Ok Deal Silence Clap Laugh Angry Think Other"_s) +
             Each(u"Leagues/%1"_s, leagues) + Each(u"Leagues/%1Cup"_s, leagues) +
             Each(u"Rewards/Icon/%1"_s,
                  u"Coin Gem Life Trophy Xp WoodenKey SilverKey GoldenKey NotFound GoldenTreasure/Open"_s) +
             Each(u"Rewards/Icon/%1Treasure"_s, u"Wooden Silver Golden Legendary Coin"_s) +
             Each(u"Shop/%1"_s, u"CoinShop/Pack1 CoinShop/Pack6 GemShop/Pack3 LifeShop/Pack4"_s) +
             Each(u"Rewards/Frame/%1"_s, u"Golden Blue Purple Other"_s) +
             Each(u"Frames/%1"_s, u"Default Silver Golden Ruby"_s) + Each(u"Alliance/Badge/%1"_s, u"1 2 3 4"_s) +
             Each(u"%1"_s, u"GameCard/Num/2 Logo Anything/Else"_s)},
        {"portraits",
         {220, 264},
         8,
         Each(u"Avatars/normal_male_%1"_s, u"1 2 3 4 5 6 7 8"_s) +
             Each(u"Avatars/normal_female_%1"_s, u"1 2 3 4 5 6 7"_s) + Each(u"%1"_s, u"Avatars/unknown"_s) +
             Each(u"%1/Card/Main"_s, u"Shahrokh Shirin Roya Golnar"_s) +
             Each(u"HalfBody/%1"_s, u"Kaveh_Crimson Leila_Gold Mahtab_Ivory Nader_Default"_s)},
        {"scenery",
         {640, 360},
         3,
         Each(u"Scenarios/%1"_s, u"Classic_Light MaskOfTruth Ranger Ranger_Dark"_s) +
             Each(u"Backgrounds/%1"_s, u"City Night"_s)},
    };
}

/// Fails the test on any warning, such as an unlisted icon or a missing layer.
class NoWarnings
{
public:
    // Puts the earlier handler back, so later tests log as before.
    ~NoWarnings() { qInstallMessageHandler(m_previous); }

private:
    // The initialiser installs the new handler and keeps the old one in a single step. The lambda
    // captures nothing because Qt takes a plain function pointer, and it ignores the message type,
    // so even a debug message fails the test.
    QtMessageHandler m_previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
};

} // namespace

// Also leaves contact sheets in the tour folder.
TEST(BuiltInArt, EveryAddressHasAPictureOfItsOwn)
{
    InstallFonts();
    FakeStorage storage;
    const Assets assets(storage.store);
    // Declared after the fonts and assets are set up, so only messages from here on count.
    const NoWarnings guard;
    // QImage::save() does not create missing folders.
    QDir().mkpath(BuildPath(u"tour"_s));

    for (const auto& [name, cell, columns, addresses] : Sheets()) {
        const QSize pitch = cell + QSize(12, 12);
        // Rounds the number of rows up: 24 addresses in 8 columns give (24 + 7) / 8 = 3 rows, and
        // a 25th would add a fourth.
        QImage sheet(pitch.width() * columns, pitch.height() * int((addresses.size() + columns - 1) / columns),
                     QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the gaps between cells need a colour.
        sheet.fill(0x1E1224);
        QPainter painter(&sheet);
        QList<QImage> drawn;
        for (const QString& address : addresses) {
            const QImage image = assets.Image(address, cell);
            EXPECT_EQ(image.width(), cell.width()) << qPrintable(address);
            // QImage compares by content, so two addresses that share one picture fail here. The
            // list starts afresh for each sheet, so pictures are compared only within their own
            // sheet.
            EXPECT_FALSE(drawn.contains(image)) << qPrintable(address);
            // The size is the current picture's index, since it is appended only after drawing.
            // With 13 columns, index 14 lands in row 1, column 1, counted from 0.
            const auto [row, column] = std::div(int(drawn.size()), columns);
            painter.drawImage(6 + column * pitch.width(), 6 + row * pitch.height(), image);
            drawn.append(image);
        }
        EXPECT_TRUE(sheet.save(BuildPath(u"tour/art-%1.png"_s.arg(QLatin1String(name)))));
    }
}

namespace {

TEST(Fonts, EveryEmojiOfTheChatsSheetIsDrawnInTheColourFontBesideText)
{
    InstallFonts();
    for (int index = 0; index < Emoji::Count(); ++index) {
        // The Persian word makes the layout mix scripts, so the emoji has to get its face by font
        // fallback from the default font.
        QTextLayout layout(u"سلام "_s + Emoji::At(index), QGuiApplication::font());
        layout.beginLayout();
        // Without a line the layout would return no glyph runs.
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        // A glyph run uses a single font, so the runs together name every face used for the line.
        for (const QGlyphRun& run : layout.glyphRuns())
            faces.append(run.rawFont().familyName());
        EXPECT_TRUE(faces.contains(u"Noto Color Emoji"_s)) << index << " " << faces.join(u", ").toStdString();
    }
}

} // namespace
