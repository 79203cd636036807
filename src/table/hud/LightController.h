#pragma once

#include <QObject>
#include <QtQmlIntegration>

class DataSound;

/// Day or night in the room, and the small board that names the day.
class LightController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool night READ IsNight NOTIFY changed)
    /// Plain text; empty until the first day or night has been named.
    Q_PROPERTY(QString status READ Status NOTIFY changed)
    Q_PROPERTY(bool boardShown READ IsBoardShown NOTIFY changed)

public:
    explicit LightController(DataSound& sounds);

    /// The usual statuses: "روز اول", "شب دوم".
    static QString DayStatus(int dayNumber);
    static QString NightStatus(int dayNumber);
    static QString HalfDayStatus();

    bool IsNight() const { return m_isNight; }
    const QString& Status() const { return m_status; }
    bool IsBoardShown() const { return m_isBoardShown; }

    void GoingDay(const QString& dayStatus);
    void GoingNight(const QString& nightStatus, bool silentMode = false);
    /// Renames the day and leaves the light alone.
    void SetStatus(const QString& status);
    void HideBoard();

signals:
    void changed();

private:
    DataSound& m_sounds;
    bool m_isNight = false;
    bool m_isBoardShown = true;
    QString m_status;
};
