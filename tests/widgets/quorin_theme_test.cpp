// The theme values that carry meaning, and the themed controls that draw them.

#include "support/qml_harness.h"

#include <QColor>

#include <gtest/gtest.h>

namespace quorin {
namespace {

// Loads one window holding the themed controls and exposes the QuorinTheme singleton as its theme
// property, so the tests can read the theme's values from C++.
class QuorinThemeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = harness.load(R"(
            import QtQuick
            import QtQuick.Controls as QQC2
            import Quorin
            QQC2.ApplicationWindow {
                width: 500; height: 500
                property var theme: QuorinTheme
                Column {
                    spacing: 8
                    QuorinTextField { objectName: "field"; width: 300 }
                    QuorinTextField { objectName: "other"; width: 300 }
                    FilledButton { objectName: "filled"; text: "Get started" }
                    FilledButton { objectName: "destructive"; text: "Permanently delete"; destructive: true }
                    OutlinedButton { objectName: "outlined"; text: "Restore from backup"; iconName: "restore" }
                    QuorinCard { objectName: "card"; width: 200; height: 60 }
                }
            }
        )");
        ASSERT_NE(window, nullptr);
        // The singleton is reached through the window's property, read as a QObject.
        theme = window->property("theme").value<QObject*>();
        ASSERT_NE(theme, nullptr);
    }

    QColor color(const char* name) const { return theme->property(name).value<QColor>(); }
    // The control's background item, where these controls keep radius, fill and border.
    QQuickItem* background(const char* control) const
    {
        return harness.find(QString::fromLatin1(control))->property("background").value<QQuickItem*>();
    }
    // Both helpers read the border group of a Rectangle background as an object and take one of
    // its values.
    static QColor borderColor(QQuickItem* rect) { return rect->property("border").value<QObject*>()->property("color").value<QColor>(); }
    static qreal borderWidth(QQuickItem* rect) { return rect->property("border").value<QObject*>()->property("width").toReal(); }

    test::QmlHarness harness;
    QQuickWindow* window = nullptr;
    QObject* theme = nullptr;
};

TEST_F(QuorinThemeTest, colourScheme)
{
    // Each role name with the colour its theme property must hold; the loop compares them as
    // QColor, so letter case in the strings does not matter.
    const std::pair<const char*, const char*> roles[] = {
        {"primary", "#4F46E5"},          {"textOnPrimary", "#FFFFFF"},   {"secondary", "#4F46E5"},
        {"primaryContainer", "#EEF0FE"}, {"textOnPrimaryContainer", "#3A32C4"},
        {"tertiary", "#1B9E6B"},         {"tertiaryContainer", "#E7F6EF"}, {"textOnTertiaryContainer", "#0E5C3E"},
        {"error", "#E0553F"},            {"errorContainer", "#FDECEA"}, {"textOnErrorContainer", "#E0553F"},
        {"surface", "#F4F5F7"},          {"background", "#F4F5F7"},  {"textColor", "#1B2030"},
        {"secondaryText", "#6B7280"}, {"outline", "#C3C7D1"},     {"outlineVariant", "#E5E7EB"},
        {"hintText", "#9AA1AF"},         {"fieldFill", "#FFFFFF"},
    };
    for (const auto& [role, value] : roles)
        EXPECT_EQ(color(role), QColor(QString::fromLatin1(value))) << role;
    EXPECT_EQ(theme->property("fontFamily").toString(), QStringLiteral("Pretendard"));
}

TEST_F(QuorinThemeTest, inputBorderFromColourAndWidth)
{
    QVariant border;
    // inputBorder is called by name with QVariant arguments, and its result comes back as a
    // QVariant map.
    QMetaObject::invokeMethod(theme, "inputBorder", Q_RETURN_ARG(QVariant, border),
                              Q_ARG(QVariant, QVariant::fromValue(QColor(0x12, 0x34, 0x56))), Q_ARG(QVariant, 2.5));
    const QVariantMap map = border.toMap();
    EXPECT_EQ(map.value(QStringLiteral("color")).value<QColor>(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(map.value(QStringLiteral("width")).toReal(), 2.5);
    // The radius is not an argument; the theme adds 11 itself.
    EXPECT_EQ(map.value(QStringLiteral("radius")).toReal(), 11.0);
}

TEST_F(QuorinThemeTest, textFieldOutlineFollowsFocusAndError)
{
    QQuickItem* field = harness.find(QStringLiteral("field"));
    QQuickItem* box = background("field");
    EXPECT_EQ(box->property("radius").toReal(), 11.0);
    EXPECT_EQ(box->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(field->property("placeholderTextColor").value<QColor>(), QColor(0x9A, 0xA1, 0xAF));

    struct Case
    {
        bool focused;
        bool error;
        const char* color;
        qreal width;
    };
    // Focus sets the width, 1.6 instead of 1.4, and sets the colour unless there is an error; an
    // error sets the colour whether focused or not.
    const Case cases[] = {
        {false, false, "#E5E7EB", 1.4},
        {true, false, "#4F46E5", 1.6},
        {false, true, "#E0553F", 1.4},
        {true, true, "#E0553F", 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.focused) + std::to_string(c.error));
        field->setProperty("hasError", c.error);
        if (c.focused)
            field->forceActiveFocus();
        else
            harness.find(QStringLiteral("other"))->forceActiveFocus();
        EXPECT_EQ(borderColor(box), QColor(QString::fromLatin1(c.color)));
        // Compared within a tolerance, since the widths are fractional reals.
        EXPECT_NEAR(borderWidth(box), c.width, 1e-9);
    }
}

TEST_F(QuorinThemeTest, buttonsAndCards)
{
    // Each button kind is at least 52 high, with corners of radius 13.
    for (const char* name : {"filled", "destructive", "outlined"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(harness.find(QString::fromLatin1(name))->height(), 52.0);
        EXPECT_EQ(background(name)->property("radius").toReal(), 13.0);
    }
    // The filled button takes the primary colour and the destructive one the error colour from the
    // scheme above.
    EXPECT_EQ(background("filled")->property("color").value<QColor>(), QColor(0x4F, 0x46, 0xE5));
    EXPECT_EQ(background("destructive")->property("color").value<QColor>(), QColor(0xE0, 0x55, 0x3F));
    QQuickItem* filled = harness.find(QStringLiteral("filled"));
    const QFont font = filled->property("font").value<QFont>();
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_TRUE(font.bold());

    // The outlined button has a border of the outlineVariant colour, 1.4 wide.
    EXPECT_EQ(borderColor(background("outlined")), QColor(0xE5, 0xE7, 0xEB));
    EXPECT_NEAR(borderWidth(background("outlined")), 1.4, 1e-9);

    QQuickItem* card = harness.find(QStringLiteral("card"));
    // The card clips its content to its bounds.
    EXPECT_TRUE(card->clip());
    EXPECT_EQ(background("card")->property("radius").toReal(), 14.0);
    EXPECT_EQ(background("card")->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(borderColor(background("card")), QColor(0xE5, 0xE7, 0xEB));
    // A width of exactly 1 can be compared for equality.
    EXPECT_EQ(borderWidth(background("card")), 1.0);
}

} // namespace
} // namespace quorin
