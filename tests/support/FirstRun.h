#pragma once

#include "core/Literals.h"
#include "core/Preferences.h"

/// The tutorials' flags, which each tutorial sets once it has run.
inline const QStringList kTutorialFlags{u"HomeTutorial"_s, u"GuideTutorial"_s, u"RmrTutorial"_s,
                                        u"ScenarioTutorialCtr"_s};

/// Marks the first-run guides as seen, so that they keep out of the way of the tests of other screens; with
/// `referral`, the inviter's code prompt too.
inline void SkipFirstRun(Preferences& preferences, bool referral = true)
{
    for (const QString& flag : kTutorialFlags)
        preferences.SetInt(flag, 1);
    if (referral)
        preferences.SetInt(u"Referral"_s, 1);
}
