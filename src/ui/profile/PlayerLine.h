#pragma once

#include "core/Markup.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

namespace Classes {
struct AllianceMember;
}

/// One row of a list of players: a friend, a request, a blocked player, a member, an applicant or a place in the
/// rankings. `PlayerRow` draws it; the rows differ only in their status line and their trailing actions.
struct PlayerLine
{
    Q_GADGET
    Q_PROPERTY(QString tag MEMBER tag CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(QString frame MEMBER frame CONSTANT)
    Q_PROPERTY(QString allianceTag MEMBER allianceTag CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(int trophies MEMBER trophies CONSTANT)
    Q_PROPERTY(QString league MEMBER league CONSTANT)
    Q_PROPERTY(QString genderMark READ GenderMark CONSTANT)
    Q_PROPERTY(int position MEMBER position CONSTANT)
    Q_PROPERTY(bool online MEMBER online CONSTANT)
    Q_PROPERTY(Markup status MEMBER status CONSTANT)
    Q_PROPERTY(QStringList actions MEMBER actions CONSTANT)
    Q_PROPERTY(bool acting MEMBER acting CONSTANT)

public:
    enum class Gender { Unknown, Male, Female };

    /// The trailing buttons that rows know, by the name a row reports them with.
    static constexpr const char* kNudge = "nudge";
    static constexpr const char* kRemove = "remove";
    static constexpr const char* kAccept = "accept";
    static constexpr const char* kReject = "reject";
    static constexpr const char* kUnblock = "unblock";
    static constexpr const char* kMore = "more";

    /// A member of the alliance, with his presence; `more` opens his actions when the player may act on him.
    static PlayerLine Member(const Classes::AllianceMember& member, const QDateTime& now, bool canAct);
    /// An account's word for his gender: "Male", and any other a woman's.
    static Gender GenderOf(const QString& word);

    QString tag;
    QString name;
    /// As an account has it; `Avatar` reads it.
    QString picture;
    QString frame;
    QString allianceTag;
    int level = 0;
    int trophies = 0;
    /// The league in Persian, where the list tells it.
    QString league;
    /// Unknown where the list does not tell it.
    Gender gender = Gender::Unknown;
    /// A place in the rankings, from 1; 0 for none.
    int position = 0;
    bool online = false;
    Markup status;
    QStringList actions;
    /// One of its actions awaits its answer: the buttons stay where they are and take no tap.
    bool acting = false;

    /// The glyph of the gender's mark; empty for none.
    QString GenderMark() const;

    bool operator==(const PlayerLine&) const = default;
};
Q_DECLARE_METATYPE(PlayerLine)
