/*
 * Holds a room member's record and the drawn state of one seat, which QML reads through
 * properties. The owner hands Show a whole new picture, and the one changed signal has the
 * bindings read their values again. A seat counts as free exactly when its member's tag is empty,
 * so showing a default-constructed Look clears it.
 */
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// Someone in the room.
struct RoomMember
{
    QString tag;
    QString name;
    int level = 0;
    QString champion;
    QString theme;
    bool isReady = false;
    bool isReferee = false;

    // Look's comparison builds on this one, so a field added here also counts as a change that
    // redraws the seat.
    bool operator==(const RoomMember&) const = default;
};

/// One place of the room's line-up, as RoomRoster has it drawn.
class RoomSeat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the roster")
    Q_PROPERTY(bool occupied READ IsOccupied NOTIFY changed)
    Q_PROPERTY(QString tag READ Tag NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(int level READ Level NOTIFY changed)
    Q_PROPERTY(QString champion READ Champion NOTIFY changed)
    Q_PROPERTY(QString theme READ Theme NOTIFY changed)
    Q_PROPERTY(bool own READ IsOwn NOTIFY changed)
    Q_PROPERTY(bool leader READ IsLeader NOTIFY changed)
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(bool speaking READ IsSpeaking NOTIFY changed)

public:
    struct Look
    {
        RoomMember member;
        bool isOwn = false;
        bool isLeader = false;
        bool isSpeaking = false;

        bool operator==(const Look&) const = default;
    };

    using QObject::QObject;

    void Show(const Look& look)
    {
        // The exchange stores the new look and returns the old one for the comparison. The seat
        // thus answers with the new values by the time changed goes out, and an equal look emits
        // nothing.
        if (std::exchange(m_look, look) != look)
            emit changed();
    }

    bool IsOccupied() const { return !m_look.member.tag.isEmpty(); }
    QString Tag() const { return m_look.member.tag; }
    QString Name() const { return m_look.member.name; }
    int Level() const { return m_look.member.level; }
    QString Champion() const { return m_look.member.champion; }
    QString Theme() const { return m_look.member.theme; }
    bool IsOwn() const { return m_look.isOwn; }
    bool IsLeader() const { return m_look.isLeader; }
    /// The crown takes the place of the ready mark.
    bool IsReady() const { return m_look.member.isReady && !m_look.isLeader; }
    bool IsSpeaking() const { return m_look.isSpeaking; }

signals:
    void changed();

private:
    Look m_look;
};
