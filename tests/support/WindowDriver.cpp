#include "support/WindowDriver.h"

#include "support/Testing.h"
#include "ui/kit/NamedItems.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <ranges>

namespace {

constexpr auto kStep = 50ms;
constexpr auto kClosingTime = 500ms;
/// Real time: only a journey that is stuck ever reaches it.
constexpr auto kPatience = 90s;
constexpr qint64 kFrameIntervalWhileWaitingMs = 1500;
constexpr int kMostSettlingRounds = 12;
constexpr int kImageLoading = 2;

using NamedItems::FindVisible;

/// Changes whenever something visible moves, fades or finishes loading.
size_t LayoutHash(QQuickItem* root)
{
    size_t hash = 0;
    FindVisible(root, [&](QQuickItem* item) {
        hash = qHashMulti(hash, item->x(), item->y(), item->width(), item->height(), item->scale(), item->opacity());
        return false;
    });
    return hash;
}

/// The name of the topmost named item under a point of the scene, as far as stacking can be told from outside.
QString NamedAt(QQuickItem* item, QPointF point)
{
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
            continue;
        if (QString name = NamedAt(child, point); !name.isEmpty())
            return name;
        if (!child->objectName().isEmpty() && child->contains(child->mapFromScene(point)))
            return child->objectName();
    }
    return {};
}

bool IsLoadingImage(QQuickItem* item)
{
    return item->inherits("QQuickImageBase") && item->property("status").toInt() == kImageLoading;
}

/// Gives sockets, worker threads and animations a moment.
void Breathe(std::chrono::milliseconds moment)
{
    QEventLoop loop;
    QTimer::singleShot(moment, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtMessageHandler nextHandler = nullptr;

void TrapQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArrayView category(context.category);
    const bool isFromQml = category == "qml" || category == "js" || category.startsWith("qt.qml") ||
                           category.startsWith("qt.quick") || text.contains(u".qml"_s) || text.startsWith(u"QQml"_s) ||
                           text.startsWith(u"QQuick"_s);
    // An icon that is not in the library draws nothing where the player expects a glyph.
    const bool isBlankIcon = category == "vuskhold.assets.icons";
    // A timer that was asked to wait a negative time does not run at all.
    const bool isLostTimer = text.contains(u"negative interval"_s);
    if ((isFromQml || isBlankIcon || isLostTimer) && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << (isBlankIcon   ? "Missing icon: "
                          : isLostTimer ? "Lost timer: "
                                        : "QML warning: ")
                      << text.toStdString();
    else
        nextHandler(type, context, text);
}

} // namespace

WindowDriver::WindowDriver(QQuickWindow& window, ManualClock& clock)
    : m_window(window)
    , m_clock(clock)
{
    m_sinceFrame.start();
    m_window.installEventFilter(this);
    m_window.show();
    WaitUntil(u"the window"_s, [this] { return m_window.isExposed(); });
}

QQuickItem* WindowDriver::Find(const QString& name) const
{
    return NamedItems::Find(m_window.contentItem(), name);
}

bool WindowDriver::ShowsText(const QString& part) const
{
    return FindVisible(m_window.contentItem(),
                       [&](QQuickItem* item) { return item->property("text").toString().contains(part); });
}

QQuickItem* WindowDriver::WaitFor(const QString& name)
{
    WaitUntil(name, [&] { return IsShown(name); });
    return Find(name);
}

void WindowDriver::WaitForText(const QString& part)
{
    WaitUntil(u"the text "_s + part, [&] { return ShowsText(part); });
}

QRectF WindowDriver::SceneRect(const QString& name)
{
    const QQuickItem* found = WaitFor(name);
    return found->mapRectToScene({{}, found->size()});
}

void WindowDriver::ExpectClear(const QString& name, const QStringList& others)
{
    const QRectF covering = SceneRect(name);
    for (const QString& other : others)
        EXPECT_FALSE(covering.intersects(SceneRect(other)))
            << name.toStdString() << " lies across " << other.toStdString();
}

void WindowDriver::ExpectInside(const QString& name, const QString& container)
{
    // Edges that meet may differ by a rounding of the scene's scale.
    constexpr qreal hair = 0.01;
    EXPECT_TRUE(SceneRect(container).adjusted(-hair, -hair, hair, hair).contains(SceneRect(name)))
        << name.toStdString() << " sticks out of " << container.toStdString();
}

void WindowDriver::WaitUntilGone(const QString& name)
{
    WaitUntil(name + u" to go"_s, [&] { return !IsShown(name); });
    // Animations outrun the stepped clock: the view is gone while its model is still closing and takes no input.
    Pass(kClosingTime);
}

void WindowDriver::WaitUntil(const QString& what, const std::function<bool()>& holds)
{
    const QDeadlineTimer deadline(kPatience);
    const Clock::Duration start = m_clock.Elapsed();
    while (!holds()) {
        if (deadline.hasExpired()) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            Save(u"FAILED-"_s + QString::fromUtf8(test).replace(u'/', u'-'));
            // How far the game ran meanwhile tells a slow machine from a flow that went elsewhere.
            const auto ran = std::chrono::duration_cast<std::chrono::seconds>(m_clock.Elapsed() - start);
            throw std::runtime_error("Waited in vain for " + what.toStdString() + " (the game ran " +
                                     std::to_string(ran.count()) + " s" +
                                     (m_lastMiss.isEmpty() ? "" : "; " + m_lastMiss.toStdString()) + ")");
        }
        Step(kStep);
    }
    m_lastMiss.clear();
}

void WindowDriver::SkipUntil(const QString& what, const std::function<bool()>& holds)
{
    WaitUntil(what, [&] {
        m_clock.Advance(450ms);
        return holds();
    });
}

void WindowDriver::Pass(Clock::Duration duration)
{
    for (; duration > 0ms; duration -= kStep)
        Step(std::min<Clock::Duration>(duration, kStep));
}

void WindowDriver::Tap(const QString& name, QPointF at)
{
    WaitUntil(name + u" to take a tap"_s, [&] { return TryClick(name, at); });
    Breathe(1ms);
}

void WindowDriver::Type(const QString& name, const QString& text)
{
    m_window.requestActivate();
    Tap(name);
    QTest::keyClick(&m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&m_window, Qt::Key_Delete);
    Keys(text);
}

void WindowDriver::Keys(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void WindowDriver::Press(Qt::Key key)
{
    // Shortcuts need an active window, and no window manager is there to make it so.
    m_window.requestActivate();
    WaitUntil(u"the keyboard"_s, [this] { return m_window.isActive(); });
    QTest::keyClick(&m_window, key);
    Breathe(1ms);
}

void WindowDriver::Resize(QSize size)
{
    m_window.resize(size);
    WaitUntil(u"the new size"_s, [&] { return m_window.contentItem()->size() == size; });
}

void WindowDriver::Shot(const QString& name)
{
    Settle();
    const QDeadlineTimer deadline(kPatience);
    while (FindVisible(m_window.contentItem(), IsLoadingImage) && !deadline.hasExpired())
        Breathe(5ms);
    Settle();
    Save(name);
}

bool WindowDriver::Draw()
{
    bool isDrawn = false;
    const QMetaObject::Connection swap =
        connect(&m_window, &QQuickWindow::frameSwapped, this, [&isDrawn] { isDrawn = true; });
    const auto cleanUp = qScopeGuard([&] {
        disconnect(swap);
        m_isDrawing = false;
    });
    m_isDrawing = true;
    m_window.update();
    const QDeadlineTimer deadline(kPatience);
    while (!isDrawn && !deadline.hasExpired())
        Breathe(1ms);
    m_sinceFrame.restart();
    return isDrawn;
}

bool WindowDriver::eventFilter(QObject*, QEvent* event)
{
    // Software rendering is slow, and nobody watches: draw only now and then.
    if (event->type() != QEvent::UpdateRequest || m_isDrawing)
        return false;
    if (m_sinceFrame.elapsed() < kFrameIntervalWhileWaitingMs)
        return true;
    m_sinceFrame.restart();
    return false;
}

void WindowDriver::Step(Clock::Duration duration)
{
    m_clock.Advance(duration);
    // A frame that was held back is not asked for again on a still screen, and lists make their rows only for one.
    if (m_sinceFrame.elapsed() >= kFrameIntervalWhileWaitingMs)
        m_window.update();
    Breathe(1ms);
}

void WindowDriver::Settle()
{
    // Some things pulse for ever, hence the limit.
    std::optional<size_t> previous;
    for (int round = 0; round < kMostSettlingRounds; ++round) {
        if (round < 2)
            m_window.grabWindow(); // Layouts are brought up to date only for a frame.
        Breathe(20ms);
        const size_t hash = LayoutHash(m_window.contentItem());
        if (std::exchange(previous, hash) == hash)
            break;
    }
    m_sinceFrame.restart();
}

bool WindowDriver::TryClick(const QString& name, QPointF at)
{
    const auto findEnabled = [&]() -> QQuickItem* {
        QQuickItem* item = Find(name);
        m_lastMiss = !item ? u"not shown"_s : !NamedItems::IsUsable(item) ? u"disabled"_s : QString();
        return NamedItems::IsUsable(item) ? item : nullptr;
    };
    if (!findEnabled())
        return false;

    Settle();
    const QPointer item = findEnabled();
    if (!item)
        return false;

    const QPoint centre = item->mapToScene({item->width() * at.x(), item->height() * at.y()}).toPoint();
    QTest::mousePress(&m_window, Qt::LeftButton, {}, centre);
    const QVariant pressed = item ? item->property("pressed") : QVariant();
    const bool isCovered = pressed.isValid() && !pressed.toBool();
    if (isCovered)
        m_lastMiss = u"covered by "_s + NamedAt(m_window.contentItem(), centre);
    // Letting go elsewhere keeps whatever covers the item from being clicked in its place.
    const QPoint end = isCovered ? QPoint(-1, -1) : centre;
    if (isCovered)
        QTest::mouseMove(&m_window, end);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, end);
    if (isCovered)
        Pass(250ms);
    return !isCovered;
}

void WindowDriver::Save(const QString& name)
{
    const QDir folder(BuildPath(u"tour"_s));
    folder.mkpath(u"."_s);
    EXPECT_TRUE(m_window.grabWindow().save(folder.filePath(name + u".png"_s), nullptr, 80));
}

QmlWarningTrap::QmlWarningTrap()
{
    nextHandler = qInstallMessageHandler(TrapQmlWarnings);
}

QmlWarningTrap::~QmlWarningTrap()
{
    qInstallMessageHandler(nextHandler);
}
