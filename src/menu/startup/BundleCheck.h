#pragma once

#include "core/Scope.h"

#include <QStringList>

class LoadingBar;
class Message;
struct Services;

/// The last leg of start-up: brings the downloadable assets up to date, then hands over to the menu or back to a
/// running game. Every failure offers a retry.
class BundleCheck : public QObject
{
public:
    BundleCheck(Services& services, LoadingBar& bar);

    /// Asks for the list of bundles; the answer starts the check.
    void Request();

private:
    using Step = Task<> (BundleCheck::*)();

    void StartCheckingBundles(const Message& message);
    Task<> CheckCatalog();
    Task<> DownloadBundles();
    Task<> RejoinGame();
    std::function<void()> Retry(Step step);
    /// Without `cancel`, dismissing the popup retries too.
    void OfferRetry(const std::function<void()>& confirm, const std::function<void()>& cancel = {});
    void ReportMissingList();

    Services& m_services;
    LoadingBar& m_bar;
    QStringList m_allBundleNames;
    bool m_isInGame = false;
    bool m_isReferee = false;
    Scope m_flow;
};
