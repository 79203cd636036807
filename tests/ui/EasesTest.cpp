#include "core/Literals.h"
#include "ui/feedback/WaitingController.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

/// Moves Qt's animations only when told, so that a motion is read at the moment the test picks.
class SteppedAnimations : public QAnimationDriver
{
public:
    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    Q_DISABLE_COPY_MOVE(SteppedAnimations)

    void Step(qint64 ms)
    {
        for (; ms > 0; ms -= 10) {
            // Qt starts the timers of new animations from its event loop.
            QCoreApplication::processEvents();
            m_elapsed += std::min<qint64>(ms, 10);
            advance();
        }
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

TEST(Eases, ThePoorNetworkSignSpringsOutAndDrawsBackAtEveryShowing)
{
    SteppedAnimations animations;
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vuskhold.Ui
        Item {
            required property WaitingController waiting
            readonly property int length: Theme.slow
            width: 1920
            height: 1080
            WaitingView { model: waiting }
            // Keeps the driver running: at each restart Qt would add the real time since it stopped.
            NumberAnimation on opacity { from: 1; to: 1; duration: 1000; loops: Animation.Infinite }
        })",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    WaitingController waiting;
    const std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{u"waiting"_s, QVariant::fromValue(&waiting)}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* sign = root->findChild<QQuickItem*>(u"poorNetwork"_s);
    ASSERT_TRUE(sign);
    const qint64 length = root->property("length").toInt();

    // Out-back passes its end before it settles; in-back first moves away from it. Either, the wrong way
    // round, would still lie short of its start.
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        waiting.Activate({}, true);
        animations.Step(length * 7 / 10);
        EXPECT_GT(sign->scale(), 1.02) << "springs past its size on the way in";
        animations.Step(length);
        EXPECT_DOUBLE_EQ(sign->scale(), 1);

        waiting.DeActive();
        animations.Step(length * 3 / 10);
        EXPECT_GT(sign->scale(), 1.02) << "swells before it goes";
        animations.Step(length);
        EXPECT_DOUBLE_EQ(sign->scale(), 0);
    }
}

} // namespace
