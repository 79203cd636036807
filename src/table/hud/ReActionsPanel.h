#pragma once

#include <QObject>
#include <QtQmlIntegration>
#include <chrono>

class PlayerInfo;

/// One button of the reactions panel.
struct ReActionEntry
{
    Q_GADGET
    QML_VALUE_TYPE(reActionEntry)
    /// Its picture is the asset "ReAction/" + name.
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    /// The charges left, or "∞".
    Q_PROPERTY(QString count MEMBER count CONSTANT)
    Q_PROPERTY(bool usable MEMBER usable CONSTANT)

public:
    QString name;
    QString title;
    QString count;
    bool usable = false;
};

/// The reactions that the player's champion has collected.
class ReActionsPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
    Q_PROPERTY(QList<ReActionEntry> entries READ Entries NOTIFY entriesChanged)
    /// How long its last closing shrinks it, in milliseconds; none takes it away at once.
    Q_PROPERTY(int closeTime READ CloseTimeMs NOTIFY closeTimeChanged)

public:
    explicit ReActionsPanel(const PlayerInfo& player);

    bool IsOpen() const { return m_isOpen; }
    const QList<ReActionEntry>& Entries() const { return m_entries; }

    void Open();
    Q_INVOKABLE void Close() { Close(kCloseTime); }
    void Close(std::chrono::milliseconds shrink);
    Q_INVOKABLE void SendReAction(const QString& reActName);

signals:
    void openChanged();
    void entriesChanged();
    /// Before the change that it paces.
    void closeTimeChanged();
    void chosen(const QString& reActName);
    void chargeLow();

private:
    static constexpr std::chrono::milliseconds kCloseTime{500};

    QList<ReActionEntry> Collected() const;
    int CloseTimeMs() const { return int(m_closeTime.count()); }
    void SetCloseTime(std::chrono::milliseconds time);

    const PlayerInfo& m_player;
    bool m_isOpen = false;
    std::chrono::milliseconds m_closeTime = kCloseTime;
    QList<ReActionEntry> m_entries;
};
