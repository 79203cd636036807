#include "platform/CrashHandler.h"

#include "core/Literals.h"
#include "core/Text.h"
#include "platform/Platform.h"

#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <exception>

namespace {

// The process-wide hooks take plain functions, which can reach their state only here.
std::atomic<Platform*> reporter;
std::atomic<QtMessageHandler> previousLogger;
std::atomic<std::terminate_handler> previousTerminate;

/// Control characters, NUL among them, line separators and direction controls spelled out, so that text from outside
/// can neither start a line of its own, nor colour the terminal, nor turn the rest of a line around.
QString Printable(const QString& message)
{
    const auto isControl = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
               Utility::IsDirectionControl(c);
    };
    if (std::ranges::none_of(message, isControl))
        return message;
    QString printable;
    printable.reserve(message.size() + 8);
    for (const QChar c : message)
        printable += isControl(c) ? u"\\u{%1}"_s.arg(c.unicode(), 0, 16) : QString(c);
    return printable;
}

void OnLogMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QString message = Printable(text);
    Platform* const platform = reporter;
    if (platform && (type == QtCriticalMsg || type == QtFatalMsg))
        platform->LogCrashLine(u"[LOG] "_s + message);
    else if (const QtMessageHandler logger = previousLogger)
        logger(type, context, message);
}

QString Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return u"unknown exception"_s;
    }
}

void OnTerminate()
{
    Platform* const platform = reporter;
    if (const std::exception_ptr error = std::current_exception(); platform && error) {
        platform->LogCrashLine(u"Unhandled Exception"_s);
        platform->ReportException(Describe(error));
    }
    previousTerminate.load()();
}

} // namespace

CrashHandler::CrashHandler(Platform& platform)
{
    Q_ASSERT(!reporter);
    reporter = &platform;
    previousLogger = qInstallMessageHandler(OnLogMessage);
    previousTerminate = std::set_terminate(OnTerminate);
    QLoggingCategory::setFilterRules(u"*.debug=false"_s);
}

CrashHandler::~CrashHandler()
{
    QLoggingCategory::setFilterRules({});
    std::set_terminate(previousTerminate);
    qInstallMessageHandler(previousLogger);
    reporter = nullptr;
}
