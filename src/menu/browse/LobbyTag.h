#pragma once

class QString;
struct Services;

/// Puts a lobby's tag on the clipboard, and says so.
void CopyTagToClipboard(Services& services, const QString& lobbyTag);
