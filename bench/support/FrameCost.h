#pragma once

#include <QList>

#include <functional>

class QQuickWindow;

/// The places of the figures in what MeasureFrames gives.
enum FrameCost { kFrameMs, kProcessorMs, kPeakMegabytes, kFrameCostCount };

/// Shows the window and draws it as fast as it will go. Gives the mean time of a frame, the processor time that all
/// threads spend on one, and the most memory that the process has ever held.
QList<double> MeasureFrames(QQuickWindow& window, const std::function<void()>& eachFrame);

/// A line of /proc/self/status, such as "VmRSS".
double MemoryMegabytes(const QByteArray& field);
