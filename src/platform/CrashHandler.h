#pragma once

#include <QtGlobal>

class Platform;

/// While it lives, logged errors and uncaught exceptions go to the platform's crash reporter and the debug log is off
/// (QT_LOGGING_RULES turns it back on). It hooks the whole process, so there is one at a time, made by main().
class CrashHandler
{
public:
    explicit CrashHandler(Platform& platform);
    ~CrashHandler();
    Q_DISABLE_COPY_MOVE(CrashHandler)
};
