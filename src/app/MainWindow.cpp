#include "app/MainWindow.h"

#include "app/Client.h"
#include "core/Literals.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

MainWindow::MainWindow(Client& client)
    : m_engine(std::make_unique<QQmlEngine>())
{
    m_engine->addImportPath(u"qrc:/"_s);
    client.Equip(*m_engine);

    QQmlComponent component(m_engine.get(), QUrl(u"qrc:/Vuskhold/App/Main.qml"_s));
    const QVariantMap properties{{u"client"_s, QVariant::fromValue(&client)}};
    if (component.isReady())
        m_window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
    if (!m_window)
        throw std::runtime_error(component.errorString().trimmed().toStdString());
}

MainWindow::~MainWindow() = default;
