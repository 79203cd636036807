#pragma once

class QUrl;
struct Services;

/// Opens a page of the app store. When that fails, tells the player so and returns false.
bool OpenMarket(Services& services, const QUrl& page);
