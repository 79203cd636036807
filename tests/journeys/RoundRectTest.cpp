#include "core/Literals.h"
#include "support/Testing.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// A colour read back from the window, compared within a few steps of each channel.
struct Pixel
{
    QPoint at;
    QColor expected;
};

MATCHER_P(NearColour, expected, "")
{
    const QColor& got = arg;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    *result_listener << "got " << got.name(QColor::HexArgb).toStdString();
    return near(got.red(), expected.red()) && near(got.green(), expected.green()) &&
           near(got.blue(), expected.blue()) && near(got.alpha(), expected.alpha());
}

/// A black window to draw one shape in at a time.
class RoundRectTest : public testing::Test
{
protected:
    RoundRectTest()
    {
        engine.addImportPath(u"qrc:/"_s);
        window.setColor(Qt::black);
        window.resize(120, 60);
        window.show();
    }

    /// The shape made of `body` inside a 100x40 `RoundRect`, shown alone at the window's top left.
    std::unique_ptr<QObject> Show(const QString& body)
    {
        QQmlComponent component(&engine);
        component.setData(
            u"import QtQuick\nimport Vuskhold.Ui\nRoundRect { width: 100; height: 40; %1 }"_s.arg(body).toUtf8(),
            QUrl());
        std::unique_ptr<QObject> shape(component.create());
        EXPECT_TRUE(shape) << component.errorString().toStdString();
        if (shape)
            qobject_cast<QQuickItem*>(shape.get())->setParentItem(window.contentItem());
        return shape;
    }

    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(RoundRectTest, DrawsAsARectangleWithTheSameRadiusBorderAndFill)
{
    struct Case
    {
        const char* shape;
        std::vector<Pixel> pixels;
    };
    const QColor black(Qt::black), red(Qt::red), blue(Qt::blue);
    const Case cases[] = {
        {"radius: 20; color: 'red'",
         {{{50, 20}, red}, {{1, 1}, black}, {{98, 38}, black}, {{50, 1}, red}, {{1, 20}, red}, {{101, 20}, black}}},
        // A border is drawn only once it is given, and then inside the outline.
        {"radius: 20; color: 'red'; border.width: 0.4", {{{50, 0}, red}}},
        {"radius: 20; color: 'red'; border { width: 4; color: 'blue' }",
         {{{50, 1}, blue}, {{50, 6}, red}, {{2, 20}, blue}, {{1, 1}, black}}},
        {"radius: 20; color: 'transparent'; border.color: 'blue'", {{{50, 20}, black}, {{50, 0}, blue}}},
        {"radius: 8; gradient: Gradient { GradientStop { position: 0.25; color: 'red' } "
         "GradientStop { position: 1; color: 'blue' } }",
         {{{50, 2}, red}, {{50, 10}, red}, {{50, 38}, QColor(11, 0, 244)}, {{50, 25}, QColor(128, 0, 127)}}},
        {"radius: 8; gradient: Gradient { orientation: Gradient.Horizontal; "
         "GradientStop { position: 0; color: 'red' } GradientStop { position: 1; color: 'blue' } }",
         {{{2, 20}, red}, {{98, 20}, blue}}},
        // Too large a radius makes a capsule.
        {"radius: 500; color: 'red'", {{{3, 3}, black}, {{3, 20}, red}, {{20, 20}, red}, {{50, 0}, red}}},
        {"radius: 0; color: 'red'; opacity: 0.5", {{{0, 0}, QColor(128, 0, 0)}, {{50, 20}, QColor(128, 0, 0)}}},
        {"radius: 0; color: '#80ff0000'", {{{50, 20}, QColor(128, 0, 0)}}},
        // Shrunk to a quarter, the left edge falls 0.3 pixels past the middle of column 10, which is a fifth covered.
        {"x: 10.8; y: 10; scale: 0.25; transformOrigin: Item.TopLeft; radius: 0; color: 'red'",
         {{{10, 12}, QColor(51, 0, 0)}, {{20, 12}, red}}},
    };

    for (const Case& c : cases) {
        const std::unique_ptr<QObject> shape = Show(QString::fromLatin1(c.shape));
        ASSERT_TRUE(shape);
        const QImage frame = window.grabWindow();
        ASSERT_FALSE(frame.isNull());
        for (const Pixel& pixel : c.pixels)
            EXPECT_THAT(frame.pixelColor(pixel.at), NearColour(pixel.expected))
                << c.shape << " at " << pixel.at.x() << "," << pixel.at.y();
    }
}

TEST_F(RoundRectTest, RedrawsAsItsGradientsStopsChange)
{
    const std::unique_ptr<QObject> shape = Show(uR"(
        property alias firstStop: firstStop
        radius: 8
        gradient: Gradient {
            GradientStop { id: firstStop; position: 0; color: "red" }
            GradientStop { position: 1; color: "red" }
        })"_s);
    ASSERT_TRUE(shape);
    EXPECT_THAT(window.grabWindow().pixelColor(50, 0), NearColour(QColor(Qt::red)));
    shape->property("firstStop").value<QObject*>()->setProperty("color", QColor(Qt::blue));
    EXPECT_THAT(window.grabWindow().pixelColor(50, 0), NearColour(QColor(Qt::blue))) << "the top stop's new colour";
}

} // namespace
