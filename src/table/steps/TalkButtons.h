#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

class TableContext;

/// The talk button's caption where the device has no microphone, at every table.
inline const QString kNoMicrophone = QStringLiteral("بدون میکروفون");

/// What the day's lists say about the local player's right to ask for a challenge.
struct ChallengeOffer
{
    int availableChallenges = 0;
    bool isSilence = false;
    /// What the button counts where it is not the available challenges.
    std::optional<int> countShown = std::nullopt;
};

/// Nothing unless both lists have an entry for `tag`.
template <typename Talker, typename Allowance>
std::optional<ChallengeOffer> FindChallengeOffer(const QString& tag, const QList<Talker>& talkers,
                                                 const QList<Allowance>& allowances)
{
    const auto talker = std::ranges::find(talkers, tag, &Talker::UserTag);
    const auto allowance = std::ranges::find(allowances, tag, &Allowance::UserTag);
    if (talker == talkers.end() || allowance == allowances.end())
        return std::nullopt;
    return ChallengeOffer{allowance->AvailableChallenges, talker->IsSilence};
}

/// Shows the own-talk indicator and, with a `skipAction`, the skip button that sends it when the table's pace says.
void SetupTalkerButtons(TableContext& table, const QString& skipAction = {});

/// Gives a living player the reactions button and, with an offer, the challenge button: disabled when he may not
/// challenge, or hidden where the profile's `turnButtons` says.
void SetupListenerButtons(TableContext& table, std::optional<ChallengeOffer> offer = std::nullopt);
