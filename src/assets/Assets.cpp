/*
 * An address is looked up in the bundle store first, and pictures and data then fall back to what
 * is built in. Models have no such fallback here: FileUrl returns an empty URL for one that is
 * absent or not self-contained.
 */
#include "assets/Assets.h"

#include "assets/Addresses.h"
#include "assets/BundleStore.h"
#include "assets/Models.h"
#include "assets/Pictures.h"
#include "assets/art/BuiltInArt.h"
#include "core/Literals.h"

#include <QFile>
#include <QHash>
#include <QMutex>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

struct Assets::Models
{
    QMutex mutex;
    QHash<QString, bool> isSelfContained;
};

Assets::Assets(const BundleStore& bundles)
    : m_bundles(bundles)
    , m_models(std::make_shared<Models>())
{
}

QString Assets::File(const QString& address) const
{
    return m_bundles.File(address);
}

QUrl Assets::FileUrl(const QString& address) const
{
    const QString file = File(address);
    if (file.isEmpty())
        return {};
    // The lock is held through the inspection, so a file is inspected once even if two threads ask
    // together. It also covers reading *found, which another thread's insert could invalidate.
    const QMutexLocker lock(&m_models->mutex);
    auto found = m_models->isSelfContained.constFind(file);
    if (found == m_models->isSelfContained.cend())
        found = m_models->isSelfContained.insert(file, IsSelfContainedModel(file));
    return *found ? QUrl::fromLocalFile(file) : QUrl();
}

QImage Assets::Image(const QString& address, QSize size) const
{
    // A file that is absent, unreadable or not decodable gives a null image and leads to the drawn
    // art, whose parts may themselves be downloads.
    const QImage downloaded = DecodePicture(ReadFile(File(address)), size);
    if (!downloaded.isNull())
        return downloaded;
    return BuiltInArt::Draw(address, size,
                            [this](const QString& part) { return DecodePicture(ReadFile(File(part)), {}); });
}

bool Assets::HasImage(const QString& address) const
{
    return !File(address).isEmpty() || BuiltInArt::Has(address);
}

QByteArray Assets::Data(const QString& address) const
{
    // A downloaded file that cannot be read gives empty bytes, not the built-in data.
    if (const QString file = File(address); !file.isEmpty())
        return ReadFile(file);
    return StaysUnderRoot(address) ? ReadFile(u":/assets/data/"_s + address) : QByteArray();
}

QByteArray Assets::TipFile(const QString& scenario) const
{
    return IsOneStep(scenario) ? Data(u"ScenarioTips/"_s + scenario + u"/Data"_s) : QByteArray();
}
