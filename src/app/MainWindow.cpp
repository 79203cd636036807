#include "app/MainWindow.h"

#include "app/Client.h"
#include "core/Literals.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

namespace {

constexpr QSize kFirstSize(1280, 720);
constexpr QRgb kNight = 0x110817;
/// Long enough for the render thread to have let go of a scene as well.
constexpr auto kTidyDelay = 500ms;

/// A scene leaves tens of megabytes of holes in the heap, which the allocator would keep for good.
void TidyAfterScenes(Client& client, QQmlEngine& engine)
{
    auto* const timer = new QTimer(&engine);
    timer->setSingleShot(true);
    timer->setInterval(kTidyDelay);
    QObject::connect(&client, &Client::sceneChanged, timer, qOverload<>(&QTimer::start));
    QObject::connect(timer, &QTimer::timeout, &engine, [&engine] {
        engine.collectGarbage();
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
    });
}

} // namespace

std::unique_ptr<QQuickWindow> MainWindow::Blank()
{
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(u"Vuskhold"_s);
    window->setColor(kNight);
    window->setMinimumSize(kFirstSize / 2);
    window->resize(kFirstSize);
    // Otherwise it has no size until it is shown, and every picture is painted twice.
    window->contentItem()->setSize(kFirstSize);
    return window;
}

MainWindow::MainWindow(Client& client, std::unique_ptr<QQuickWindow> blank)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::move(blank))
{
    m_engine->addImportPath(u"qrc:/"_s);
    m_engine->setIncubationController(m_window->incubationController());
    client.Equip(*m_engine);

    QQmlComponent component(m_engine.get(), QUrl(u"qrc:/Vuskhold/App/Main.qml"_s));
    const QVariantMap properties{{u"client"_s, QVariant::fromValue(&client)},
                                 {u"parent"_s, QVariant::fromValue(m_window->contentItem())}};
    QObject* const stage = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!stage)
        throw std::runtime_error(component.errorString().trimmed().toStdString());
    stage->setParent(m_window->contentItem());
    TidyAfterScenes(client, *m_engine);
}

MainWindow::MainWindow(Client& client)
    : MainWindow(client, Blank())
{
}

MainWindow::~MainWindow() = default;
