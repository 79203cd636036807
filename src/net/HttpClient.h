#pragma once

#include "net/Http.h"
#include "net/TransportPolicy.h"

#include <chrono>
#include <memory>

class Clock;
class QNetworkAccessManager;

/// Http over the network. Certificates are verified, and every address, redirects included, must pass the policy.
class HttpClient : public Http
{
public:
    /// A request that receives nothing for this long fails, and is not tried again: the player has waited enough.
    static constexpr std::chrono::seconds kStallTimeout{20};
    static constexpr std::chrono::milliseconds kRetryDelay{250};
    static constexpr int kMaxRedirects = 10;

    explicit HttpClient(Clock& clock, TransportPolicy policy = {});
    ~HttpClient() override;

    Task<HttpResponse> Fetch(HttpRequest request) override;

private:
    Clock& m_clock;
    const TransportPolicy m_policy;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
