#pragma once

#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <QUrl>

#include <memory>

class BundleStore;
class QImage;

/// Resolves asset addresses: a downloaded bundle's file first, built-in art otherwise.
/// An address is only ever a key, never a path. Safe to use from any thread.
class Assets
{
public:
    explicit Assets(const BundleStore& bundles);

    /// The downloaded file behind `address`, or an empty string.
    [[nodiscard]] QString File(const QString& address) const;
    /// The downloaded model as a URL for the loader; empty when the built-in figure is to be used, as it is for a
    /// model that names any file outside itself or holds a picture that is not a PNG or JPEG.
    [[nodiscard]] QUrl FileUrl(const QString& address) const;
    /// The picture, fitted into `size` (its natural size when that is empty). Never null.
    [[nodiscard]] QImage Image(const QString& address, QSize size = {}) const;
    /// False when `Image` would only give the fallback picture.
    [[nodiscard]] bool HasImage(const QString& address) const;
    /// The bytes of a data asset such as a tip file; empty when nothing has that address.
    [[nodiscard]] QByteArray Data(const QString& address) const;
    /// A scenario's tip file, "ScenarioTips/<scenario>/Data"; empty for a name that is not one step.
    [[nodiscard]] QByteArray TipFile(const QString& scenario) const;

private:
    struct Models;

    const BundleStore& m_bundles;
    /// What each stored model was found to be. Its name is its hash, so the finding holds for the run.
    std::shared_ptr<Models> m_models;
};
