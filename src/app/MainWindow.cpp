#include "app/MainWindow.h"

#include "app/Client.h"
#include "app/FramePacing.h"
#include "assets/art/BuiltInArt.h"
#include "core/Literals.h"
#include "session/SceneLoader.h"
#include "ui/Services.h"
#include "ui/Shell.h"

#include <QEventLoop>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

namespace {

constexpr QSize kFirstSize(1280, 720);
constexpr QRgb kNight = 0x110817;
/// Long enough for the render thread to have let go of a scene as well.
constexpr auto kTidyDelay = 500ms;

/// The splash's first look, the logo alone on the night, drawn before the services and the QML exist. The splash
/// starts from the same look, so the logo is on screen from the first frame.
class FirstLook final : public QQuickItem
{
public:
    // Splash.qml places the logo so, in design units of a 1920 by 1080 stage.
    static constexpr double kSide = 380;
    static constexpr double kLift = 100;
    static constexpr double kStartScale = 0.85;

    explicit FirstLook(QQuickItem& parent)
        : QQuickItem(&parent)
    {
        setFlag(ItemHasContents);
        const auto fill = [this, &parent] { setSize(parent.size()); };
        connect(&parent, &QQuickItem::widthChanged, this, fill);
        connect(&parent, &QQuickItem::heightChanged, this, fill);
        fill();
    }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(old);
        const double factor = std::min(width() / 1920, height() / 1080);
        if (factor <= 0) {
            delete node;
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        // Drawn at the size that Stage asks pictures for, so that the splash's own logo lies exactly over it.
        const double pixelRatio = std::ceil(factor * window()->screen()->devicePixelRatio() * 3 - 0.01) / 3;
        const int pixels = qRound(kSide * pixelRatio);
        if (!node->texture() || node->texture()->textureSize() != QSize(pixels, pixels))
            node->setTexture(window()->createTextureFromImage(BuiltInArt::Draw(u"Logo"_s, {pixels, pixels}, {})));
        const double side = kSide * kStartScale * factor;
        const QPointF centre(width() / 2, height() / 2 - kLift * kStartScale * factor);
        node->setRect(QRectF(centre - QPointF(side, side) / 2, QSizeF(side, side)));
        return node;
    }
};

/// A scene leaves tens of megabytes of holes in the heap, which the allocator would keep for good.
/// The scene graph, too, keeps what the scene before drew with; asked, it drops its caches, though not the batches
/// that it pools for reuse nor its glyphs.
/// The menu's popups and flying rewards leave the same behind them, with the staging of their last uploads, so the
/// menu is tidied again whenever the player leaves it alone: its garbage at once, and its graphics once nothing has
/// been drawn for a moment, since what the garbage takes away is drawn once more, and a frame after the tidying sets
/// up the shaders that it dropped. The next touch's first frame then does so, a few milliseconds.
/// Not the table: a player at rest there is listening to the game.
void TidyAfterScenes(Client& client, QQmlEngine& engine, QQuickWindow& window)
{
    const auto release = [&window] {
        window.releaseResources();
        QThreadPool::globalInstance()->start([] { malloc_trim(0); });
    };
    // At rest in the menu, whether the player left it alone there or it was already so on arrival.
    const Ambience& ambience = client.GetShell()->ambience;
    const auto atRest = [&client, &ambience] {
        return ambience.IsStill() && client.GetServices().scenes.ActiveScene() == SceneLoader::Scene::Menu;
    };
    auto* const settled = new QTimer(&engine);
    settled->setSingleShot(true);
    settled->setInterval(kTidyDelay);
    QObject::connect(settled, &QTimer::timeout, &engine, [release, atRest] {
        if (atRest())
            release();
    });
    // A menu left alone for a match to start must not be tidied at the table.
    QObject::connect(&client, &Client::sceneChanged, settled, &QTimer::stop);
    QObject::connect(&window, &QQuickWindow::frameSwapped, settled, [settled] {
        if (settled->isActive())
            settled->start();
    });
    // With a frame first: the graphics layer lets go of what was released only as it ends a frame, so two tidyings
    // with none between would keep all that was drawn before the first.
    const auto settle = [&window, settled] {
        window.update();
        settled->start();
    };
    QObject::connect(&ambience, &Ambience::stillChanged, &engine, [&engine, atRest, settled, settle] {
        if (!atRest()) {
            settled->stop();
            return;
        }
        engine.collectGarbage();
        settle();
    });

    auto* const afterScene = new QTimer(&engine);
    afterScene->setSingleShot(true);
    afterScene->setInterval(kTidyDelay);
    QObject::connect(&client, &Client::sceneChanged, afterScene, qOverload<>(&QTimer::start));
    QObject::connect(afterScene, &QTimer::timeout, &engine, [&engine, release, atRest, settle] {
        engine.collectGarbage();
        release();
        if (atRest())
            settle();
    });
}

/// Learns what draws the window once the scene graph has its context, which is before the services exist, and
/// tells the shell's graphics when they do.
class RendererProbe final : public QObject
{
public:
    explicit RendererProbe(QQuickWindow& window)
        : QObject(&window)
    {
        connect(
            &window, &QQuickWindow::sceneGraphInitialized, this,
            [this] {
                // On the render thread, with the context current. Other graphics interfaces are not software here.
                const QOpenGLContext* const context = QOpenGLContext::currentContext();
                if (!context)
                    return;
                QByteArray name(reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)));
                QMetaObject::invokeMethod(this, [this, name = std::move(name)] {
                    m_name = name;
                    if (m_graphics)
                        m_graphics->NoteRenderer(m_name);
                });
            },
            Qt::DirectConnection);
    }

    void Tell(Graphics& graphics)
    {
        m_graphics = &graphics;
        if (!m_name.isEmpty())
            graphics.NoteRenderer(m_name);
    }

private:
    QByteArray m_name;
    QPointer<Graphics> m_graphics;
};

} // namespace

std::unique_ptr<QQuickWindow> MainWindow::Blank()
{
    // The scene graph sizes its atlas of small pictures by the window: 2048x1024 at 1280x720, 4096x2048 on a phone,
    // all of it held from the first picture on. A table's pictures fit in 1024x512; one that finds no room has a
    // texture of its own.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "1024");
        qputenv("QSG_ATLAS_HEIGHT", "1024");
    }
    auto window = std::make_unique<QQuickWindow>();
    window->setTitle(u"Vuskhold"_s);
    window->setColor(kNight);
    window->setMinimumSize(kFirstSize / 2);
    window->resize(kFirstSize);
    // A 3D view behind everything may draw straight into the window, and the depth it leaves must not hide the 2D
    // items over it. They are nearly all translucent, and so drawn back to front without depth anyway.
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    window->setGraphicsConfiguration(graphics);
    // Otherwise it has no size until it is shown, and every picture is painted twice.
    window->contentItem()->setSize(kFirstSize);
    HoldUpdatesForTheFrameInFlight(*window);
    new FirstLook(*window->contentItem());
    new RendererProbe(*window);
    return window;
}

std::unique_ptr<QQuickWindow> MainWindow::Opened()
{
    std::unique_ptr<QQuickWindow> window = Blank();
    QEventLoop loop;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(500ms, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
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
    client.GetShell()->ambience.Watch(*m_window);
    KeepToTheFrameRate(*m_window, client.GetShell()->graphics);
    // The first scene's splash draws the logo itself, in the same frame.
    for (QQuickItem* item : m_window->contentItem()->childItems()) {
        if (auto* firstLook = dynamic_cast<FirstLook*>(item); firstLook && client.Scene())
            delete firstLook;
        else if (firstLook)
            QObject::connect(&client, &Client::sceneChanged, firstLook, &QObject::deleteLater);
    }
    for (QObject* child : m_window->children()) {
        if (auto* probe = dynamic_cast<RendererProbe*>(child))
            probe->Tell(client.GetShell()->graphics);
    }
    TidyAfterScenes(client, *m_engine, *m_window);
}

MainWindow::MainWindow(Client& client)
    : MainWindow(client, Blank())
{
}

MainWindow::~MainWindow() = default;
