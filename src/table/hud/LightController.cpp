/*
 * Holds the light and the board's text, and announces both with one signal. GoingDay and
 * GoingNight end in SetStatus, which emits it.
 */
#include "table/hud/LightController.h"

#include "audio/DataSound.h"
#include "core/Literals.h"
#include "core/Text.h"

LightController::LightController(DataSound& sounds)
    : m_sounds(sounds)
{
}

QString LightController::DayStatus(int dayNumber)
{
    return u"روز "_s + Utility::NumberConverter(dayNumber);
}

QString LightController::NightStatus(int dayNumber)
{
    return u"شب "_s + Utility::NumberConverter(dayNumber);
}

QString LightController::HalfDayStatus()
{
    return u"خواب نیم روزی"_s;
}

void LightController::GoingDay(const QString& dayStatus)
{
    // The light is set before SetStatus emits, so a listener never reads the new status with the
    // old light.
    m_isNight = false;
    SetStatus(dayStatus);
}

void LightController::GoingNight(const QString& nightStatus, bool silentMode)
{
    // Silent mode drops only the sound; light and status change all the same.
    if (!silentMode)
        m_sounds.PlaySound(DataSound::NightSound);
    m_isNight = true;
    SetStatus(nightStatus);
}

void LightController::SetStatus(const QString& status)
{
    m_status = status;
    emit changed();
}

void LightController::HideBoard()
{
    m_isBoardShown = false;
    emit changed();
}
