/*
 * Keeps the chosen quality and frame rate within the offered lists, in memory and in the
 * preferences, and tells bindings when one changes. The constructor filters the stored numbers and
 * both setters go through Change, so neither field takes a value outside its list. Multisampling
 * is apart from this: it follows the driver name given to NoteRenderer and is not stored.
 */
#include "ui/Graphics.h"

#include "core/Literals.h"
#include "core/Preferences.h"

#include <algorithm>

namespace {

const QString kQualityKey = u"graphic_quality"_s;
const QString kFrameRateKey = u"fps_quality"_s;

/// Mesa's rasterisers and Google's, as their drivers name themselves, in lower case.
constexpr QByteArrayView kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast", "swiftshader"};

// Only exact members pass: a stored frame rate of 75 is not rounded but becomes the fallback, 90.
int Offered(int stored, const QList<int>& offered, int fallback)
{
    return offered.contains(stored) ? stored : fallback;
}

} // namespace

const QList<int> Graphics::kQualities{0, 1, 2, 3};
const QList<int> Graphics::kFrameRates{30, 60, 90};

Graphics::Graphics(Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_quality(Offered(preferences.GetInt(kQualityKey, kDefaultQuality), kQualities, kDefaultQuality))
    , m_frameRate(Offered(preferences.GetInt(kFrameRateKey, kDefaultFrameRate), kFrameRates, kDefaultFrameRate))
{
}

bool Graphics::Change(int& field, int value, const QList<int>& offered, const QString& key)
{
    if (value == field || !offered.contains(value))
        return false;
    field = value;
    m_preferences.SetInt(key, value);
    return true;
}

bool Graphics::SetQuality(int quality)
{
    const bool changed = Change(m_quality, quality, kQualities, kQualityKey);
    // Change has set the field by now, so a binding that reads the property back gets the new
    // value.
    if (changed)
        emit qualityChanged();
    return changed;
}

bool Graphics::SetFrameRate(int frameRate)
{
    const bool changed = Change(m_frameRate, frameRate, kFrameRates, kFrameRateKey);
    if (changed)
        emit frameRateChanged();
    return changed;
}

bool Graphics::IsSoftwareRasteriser(QByteArrayView name)
{
    const QByteArray lower = name.toByteArray().toLower();
    return std::ranges::any_of(kSoftwareRasterisers,
                               [&lower](QByteArrayView rasteriser) { return lower.contains(rasteriser); });
}

void Graphics::NoteRenderer(QByteArrayView name)
{
    const bool software = IsSoftwareRasteriser(name);
    // The flag starts as false, so a first name that is no software rasteriser emits nothing.
    if (software == m_softwareRasteriser)
        return;
    m_softwareRasteriser = software;
    emit multisamplingChanged();
}
