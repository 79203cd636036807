#pragma once

#include "wire/Record.h"

namespace Classes {

/// A report of an offensive name.
struct OffensiveNameClass
{
    WIRE_RECORD(OffensiveNameClass)
    WIRE_FIELD(QString, ReportedName)
    WIRE_FIELD(QString, Details)
    WIRE_FIELD(bool, IsNew)
};

/// A report of a false age.
struct AgeDiscrepancyClass
{
    WIRE_RECORD(AgeDiscrepancyClass)
    WIRE_FIELD(int, ReportedAge)
    WIRE_FIELD(QString, GameType)
    WIRE_FIELD(QString, ReportTime)
    WIRE_FIELD(QString, Reporters)
    WIRE_FIELD(bool, IsNew)
};

/// A report of a spoken insult.
struct VoiceInsultClass
{
    WIRE_RECORD(VoiceInsultClass)
    WIRE_FIELD(QString, GameType)
    WIRE_FIELD(QString, ReportTime)
    WIRE_FIELD(QString, Reporters)
    WIRE_FIELD(bool, IsNew)
};

/// A report of giving a role away.
struct RevealRoleClass
{
    WIRE_RECORD(RevealRoleClass)
    WIRE_FIELD(QString, RoleName)
    WIRE_FIELD(QString, GameType)
    WIRE_FIELD(QString, ReportTime)
    WIRE_FIELD(QString, Reporters)
    WIRE_FIELD(bool, IsNew)
};

/// A report of leaving a game.
struct LeaveGameClass
{
    WIRE_RECORD(LeaveGameClass)
    WIRE_FIELD(QString, GameType)
    WIRE_FIELD(QString, ReportTime)
    WIRE_FIELD(bool, IsNew)
};

/// A report of an insult in chat.
struct ChatInsultClass
{
    WIRE_RECORD(ChatInsultClass)
    WIRE_FIELD(QString, ReportedMessage)
    WIRE_FIELD(QString, ReReleaseTime)
    WIRE_FIELD(bool, IsNew)
};

/// A report that was found to be false.
struct FakeReportClass
{
    WIRE_RECORD(FakeReportClass)
    WIRE_FIELD(QString, ReportType)
    WIRE_FIELD(QString, GameType)
    WIRE_FIELD(QString, ReportTime)
    WIRE_FIELD(bool, IsNew)
};

/// The reports of offensive names.
struct NameReports
{
    WIRE_RECORD(NameReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::OffensiveNameClass>, Reports)
};

/// The reports of a false age.
struct AgeReports
{
    WIRE_RECORD(AgeReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::AgeDiscrepancyClass>, Reports)
};

/// The reports of spoken insults.
struct VoiceInsultReports
{
    WIRE_RECORD(VoiceInsultReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::VoiceInsultClass>, Reports)
};

/// The reports of giving a role away.
struct RoleReports
{
    WIRE_RECORD(RoleReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::RevealRoleClass>, Reports)
};

/// The reports of leaving a game.
struct LeaveGameReports
{
    WIRE_RECORD(LeaveGameReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::LeaveGameClass>, Reports)
};

/// The reports of insults in chat.
struct ChatReports
{
    WIRE_RECORD(ChatReports)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::ChatInsultClass>, Reports)
};

/// The false reports.
struct FakeReport
{
    WIRE_RECORD(FakeReport)
    WIRE_FIELD(int, ReportCount)
    WIRE_FIELD(QList<Classes::FakeReportClass>, Reports)
};

/// Everything that was reported against a player, by kind.
struct Reports
{
    WIRE_RECORD(Reports)
    WIRE_FIELD(Classes::NameReports, OffensiveName)
    WIRE_FIELD(Classes::AgeReports, AgeDiscrepancy)
    WIRE_FIELD(Classes::VoiceInsultReports, VoiceInsult)
    WIRE_FIELD(Classes::RoleReports, RevealRole)
    WIRE_FIELD(Classes::LeaveGameReports, LeaveGame)
    WIRE_FIELD(Classes::ChatReports, ChatInsult)
    WIRE_FIELD(Classes::FakeReport, FakeReport)
};

} // namespace Classes
