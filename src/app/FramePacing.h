#pragma once

class Graphics;
class QQuickWindow;

/// Under software rendering the render thread spends tens of milliseconds on a frame, and a sync asked for meanwhile
/// holds the main thread until that frame is done. So an update waits for the frame in flight, with the main thread
/// free, and is sent on when the frame is on screen. Install before KeepToTheFrameRate.
void HoldUpdatesForTheFrameInFlight(QQuickWindow& window);

/// Keeps the window to the player's frame rate: an update that comes sooner after the last frame began than the rate
/// allows waits for its turn.
void KeepToTheFrameRate(QQuickWindow& window, Graphics& graphics);
