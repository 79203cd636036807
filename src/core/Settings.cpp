/*
 * Turns the command line, the environment and the build's defaults into one checked Settings
 * value, or throws SettingsError with the reason. Load parses the arguments, resolves each option
 * to text through valueOf, and passes that text to a checker that returns it or calls Refuse. Only
 * when those values pass does it prepare the data folder, where the store key with its IV and the
 * device id are kept between starts. Help is built from the same option table that Load gives the
 * parser, so the two agree.
 */
#include "core/Settings.h"

#include "BuildDefaults.h"
#include "core/Literals.h"
#include "core/PrivateFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Sizes in bytes. Key and IV together are 48, which StoreKeyAndIv and Help spell out as 96
// hexadecimal digits, so a change here must be made there too.
constexpr int kStoreKeySize = 32;
constexpr int kStoreIvSize = 16;
constexpr int kDeviceIdSize = 16;

/// A setting that the environment, and then the command line, can override.
struct Option
{
    QString flag;
    // Empty for a switch, which takes no value: its flag alone counts as "1".
    QString valueName;
    QString variable;
    // Used when the flag is absent and the variable is unset or empty.
    QString fallback;
    QString description;
};

const Option kServer{u"server"_s, u"url"_s, u"VUSKHOLD_SERVER"_s, QStringLiteral(VUSKHOLD_SERVER),
                     u"The configuration host."_s};
const Option kHubPath{u"hub-path"_s, u"path"_s, u"VUSKHOLD_HUB_PATH"_s, QStringLiteral(VUSKHOLD_HUB_PATH),
                      u"What is appended to a hub's address."_s};
const Option kDataDir{u"data-dir"_s,
                      u"folder"_s,
                      u"VUSKHOLD_DATA_DIR"_s,
                      {},
                      u"Where the login, preferences and downloads are kept. Each folder is one player."_s};
const Option kStoreScheme{u"store-scheme"_s, u"name"_s, u"VUSKHOLD_STORE_SCHEME"_s,
                          QStringLiteral(VUSKHOLD_STORE_SCHEME), u"The URL scheme of the app store."_s};
const Option kAllowInsecure{u"allow-insecure"_s,
                            {},
                            u"VUSKHOLD_ALLOW_INSECURE"_s,
                            {},
                            u"Accept plain http and ws beyond this machine. Others can then read your login."_s};
const Option kLegacyPackLists{u"legacy-pack-lists"_s,
                              {},
                              u"VUSKHOLD_LEGACY_PACK_LISTS"_s,
                              {},
                              u"Let the shop open the earlier lists of gem, coin and energy packs, for developers."_s};
const Option kInstagramPage{u"instagram-page"_s,
                            u"url"_s,
                            u"VUSKHOLD_INSTAGRAM_PAGE"_s,
                            {},
                            u"The makers' Instagram page; without it, its button opens nothing."_s};
const Option kTelegramPage{u"telegram-page"_s,
                           u"url"_s,
                           u"VUSKHOLD_TELEGRAM_PAGE"_s,
                           {},
                           u"The makers' Telegram channel; without it, its button opens nothing."_s};
const Option kPortalPage{u"portal-page"_s,
                         u"url"_s,
                         u"VUSKHOLD_PORTAL_PAGE"_s,
                         {},
                         u"The game's page, sent with an invitation; without it, the invitation has no link."_s};
const Option kLegacyTable{u"legacy-table"_s,
                          {},
                          u"VUSKHOLD_LEGACY_TABLE"_s,
                          {},
                          u"Plays Classic and Mask-of-Truth games at the earlier all-in-one table."_s};
// The parser accepts only what is listed here, and Help shows the options in this order.
const auto kOptions = {&kServer,        &kHubPath,      &kDataDir,    &kStoreScheme, &kAllowInsecure,
                       &kInstagramPage, &kTelegramPage, &kPortalPage, &kLegacyTable, &kLegacyPackLists};

// It has no flag, because a command line is visible to every user of the machine.
const QString kStoreKeyVariable = u"VUSKHOLD_STORE_KEY"_s;

[[noreturn]] void Refuse(const QString& reason)
{
    // simplified() folds line breaks and runs of spaces, so the reason stays on one line.
    throw SettingsError(reason.simplified().toStdString());
}

/// An address that the player's browser opens: https only, or nothing.
QUrl PageFrom(const Option& option, const QString& value)
{
    if (value.isEmpty())
        return {};
    const QUrl page(value, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != u"https" || page.host().isEmpty())
        Refuse(u"--%1 must be an https address."_s.arg(option.flag));
    return page;
}

// The pattern must cover the whole value, not a part of it. The value comes back unchanged, so a
// check can wrap an expression in place.
QString Matching(const QString& value, const QString& pattern, const QString& complaint)
{
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch())
        Refuse(complaint);
    return value;
}

QUrl ServerFrom(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        Refuse(u"The server must be an http or https address, such as https://example.org."_s);
    // StripTrailingSlash keeps a lone root slash, so that case drops the path instead: "/" becomes
    // empty and "/game/" becomes "/game". A path can then be appended without doubling the slash.
    return url.path() == u"/" ? url.adjusted(QUrl::RemovePath) : url.adjusted(QUrl::StripTrailingSlash);
}

/// Random bytes that are made once and then kept, as hexadecimal text, in an owner-only file.
QByteArray KeptRandomBytes(const QString& path, int size)
{
    // A file that exists but cannot be opened is refused, not replaced, so that a passing read
    // error does not cost the player the kept bytes.
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            Refuse(u"Cannot read %1."_s.arg(path));
        // Content that does not decode to exactly `size` bytes falls through and is overwritten
        // with a new set.
        if (const QByteArray kept = QByteArray::fromHex(file.readAll()); kept.size() == size)
            return kept;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->generate());
    if (!WritePrivateFile(path, bytes.toHex()))
        Refuse(u"Cannot write %1."_s.arg(path));
    return bytes;
}

QByteArray StoreKeyAndIv(const QDir& folder, const QString& given)
{
    // One file holds both parts, 48 bytes in a row, so a key is never paired with the IV of
    // another run.
    if (given.isEmpty())
        return KeptRandomBytes(folder.filePath(u"store-key"_s), kStoreKeySize + kStoreIvSize);
    const QString complaint = kStoreKeyVariable + u" must be 96 hexadecimal digits: the key, then the IV."_s;
    // The check must come before decoding: fromHex skips characters that are not hexadecimal, and
    // a shorter result would break the split into key and IV in Load.
    return QByteArray::fromHex(Matching(given, u"[0-9a-fA-F]{96}"_s, complaint).toLatin1());
}

QDir PreparedFolder(const QString& given)
{
    const QDir folder(given.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/vuskhold"_s
                          : given);
    // mkpath also succeeds when the folder is already there, so an existing one goes on to have
    // its permissions narrowed too.
    if (!folder.mkpath(folder.absolutePath()))
        Refuse(u"Cannot create the data folder %1."_s.arg(folder.path()));
    // Its files are made readable to all by default: the folder keeps them to their owner.
    QFile::setPermissions(folder.absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

Settings Settings::ForDataDir(const QString& dataDir)
{
    // The first entry takes the place of the program name, which the parser skips. Without a help
    // flag Load returns a value or throws, so the dereference holds. The empty environment leaves
    // all other options at their build defaults; an empty `dataDir` is refused.
    return *Load({u"vuskhold"_s, u"--data-dir"_s, dataDir}, {});
}

std::optional<Settings> Settings::Load(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QCommandLineParser parser;
    // Added by hand because Help writes its own text; parse() neither prints nor exits, and leaves
    // both to the caller.
    parser.addOption(QCommandLineOption(QStringList{u"h"_s, u"help"_s}));
    for (const Option* option : kOptions)
        parser.addOption({option->flag, option->description, option->valueName});
    if (!parser.parse(arguments))
        Refuse(parser.errorText());
    // Answered before any value is checked or any folder made, so help still works when a variable
    // holds a bad value. An unknown flag beside it is refused first, however.
    if (parser.isSet(u"help"_s))
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty())
        Refuse(u"Unexpected argument '%1'."_s.arg(parser.positionalArguments().constFirst()));

    // The flag wins over the variable, and the variable over the fallback. An empty variable
    // counts as unset, but an empty value after a flag is an error. A switch can only be turned on
    // by its flag, so a variable set to 1 cannot be undone from the command line.
    const auto valueOf = [&](const Option& option) {
        if (!parser.isSet(option.flag)) {
            const QString value = environment.value(option.variable);
            return value.isEmpty() ? option.fallback : value;
        }
        const QString value = option.valueName.isEmpty() ? u"1"_s : parser.value(option.flag);
        if (value.isEmpty())
            Refuse(u"--%1 needs a value."_s.arg(option.flag));
        return value;
    };

    Settings settings;
    settings.server = ServerFrom(valueOf(kServer));
    // A lone "/" passes; an empty path does not.
    settings.hubPath = Matching(valueOf(kHubPath), uR"(/[^\s?#]*)"_s,
                                u"The hub path must start with a slash and hold no space, ? or #."_s);
    settings.storeScheme = Matching(valueOf(kStoreScheme), u"[a-z][a-z0-9+.-]*"_s,
                                    u"The store scheme must be a lower-case URL scheme, without ://."_s);
    // The pattern lets an empty value through, since a switch that is set nowhere resolves to one;
    // it then compares unequal to "1" and stays off. A word such as "true" is refused.
    settings.allowInsecure =
        Matching(valueOf(kAllowInsecure), u"[01]?"_s, kAllowInsecure.variable + u" must be 0 or 1."_s) == u"1";
    settings.legacyTable =
        Matching(valueOf(kLegacyTable), u"[01]?"_s, kLegacyTable.variable + u" must be 0 or 1."_s) == u"1";
    settings.legacyPackLists =
        Matching(valueOf(kLegacyPackLists), u"[01]?"_s, kLegacyPackLists.variable + u" must be 0 or 1."_s) == u"1";
    // Pairs of pointers let the loop write straight into the fields of `settings`. A page that is
    // not configured stays an empty QUrl.
    for (const auto& [option, page] :
         {std::pair{&kInstagramPage, &settings.instagramPage}, std::pair{&kTelegramPage, &settings.telegramPage},
          std::pair{&kPortalPage, &settings.portalPage}})
        *page = PageFrom(*option, valueOf(*option));
    settings.appVersion = QStringLiteral(VUSKHOLD_VERSION);
    settings.versionCode = VUSKHOLD_VERSION_CODE;

    // Comes after the checks above, so that a refused option leaves no folder behind, and before
    // the two calls that write files into it.
    const QDir folder = PreparedFolder(valueOf(kDataDir));
    const QByteArray keyAndIv = StoreKeyAndIv(folder, environment.value(kStoreKeyVariable));
    // Absolute, so a later change of working directory does not move the data.
    settings.dataDir = folder.absolutePath();
    // The first 32 of the 48 bytes are the key and the last 16 the IV, the order in which the
    // variable gives them.
    settings.storeKey = keyAndIv.first(kStoreKeySize);
    settings.storeIv = keyAndIv.last(kStoreIvSize);
    // The 16 bytes become 32 hexadecimal digits. They stay the same for as long as the folder
    // keeps its file, and another folder gets its own.
    settings.deviceId = QString::fromLatin1(KeptRandomBytes(folder.filePath(u"device-id"_s), kDeviceIdSize).toHex());
    return settings;
}

QString Settings::Help()
{
    QString help = u"Usage: vuskhold [options]\n\nAn option overrides the environment variable named beside it.\n\n"_s;
    for (const Option* option : kOptions) {
        const bool isSwitch = option->valueName.isEmpty();
        const QString flag = isSwitch ? option->flag : u"%1 <%2>"_s.arg(option->flag, option->valueName);
        // Padding to 24 columns lines up the variable names; a longer flag would push its own name
        // right, not be cut. A switch shows "=1", the value that turns it on through the
        // environment. Passing all the texts to one arg() call keeps a percent sign within them
        // from being taken for a placeholder.
        help += u"  --%1 %2%3\n      %4"_s.arg(flag.leftJustified(24), option->variable, isSwitch ? u"=1"_s : QString(),
                                               option->description);
        help += option->fallback.isEmpty() ? u"\n"_s : u" Default: %1\n"_s.arg(option->fallback);
    }
    help += u"  -h, --help\n      Show this text.\n\n"
            u"%1 gives the key and IV of the saved login as 96 hexadecimal digits.\n"
            u"Without it, a random pair is made once and kept in the data folder.\n"_s.arg(kStoreKeyVariable);
    return help;
}
