// Every shared component of the App module loads and builds without a QML error.

#include "support/qml_harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(WidgetComponents, everyComponentBuildsCleanly)
{
    test::QmlHarness harness;
    // An empty window is loaded first so each built item has a content item to be parented into.
    ASSERT_NE(harness.load(R"(
        import QtQuick
        import QtQuick.Controls as QQC2
        QQC2.ApplicationWindow { width: 400; height: 400 }
    )"), nullptr);

    // Listing the source directory means any new .qml component is covered without touching this
    // test.
    const QDir widgets(QStringLiteral(QUORIN_SOURCE_DIR "/app/widgets"));
    const QStringList files = widgets.entryList({QStringLiteral("*.qml")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    QStringList warnings;
    // Warnings from every file are collected and checked once at the end, so one bad component
    // does not hide the others.
    QObject::connect(harness.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
        for (const auto& error : errors)
            warnings << error.toString();
    });
    for (const QString& file : files) {
        const QString type = QFileInfo(file).baseName();
        SCOPED_TRACE(type.toStdString());
        // A singleton cannot be instantiated: it is looked up instead.
        QFile source(widgets.filePath(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const bool singleton = source.readAll().contains("pragma Singleton");
        const QByteArray qml = singleton
                                   ? "import QtQuick\nimport Quorin\nItem { property var t: " + type.toUtf8() + " }"
                                   : "import QtQuick\nimport Quorin\n" + type.toUtf8() + " {}";
        QQmlComponent component(harness.engine());
        // A URL named after the type makes each error point to the component it came from.
        component.setData(qml, QUrl(QStringLiteral("qrc:/harness/") + type + QStringLiteral("Test.qml")));
        // The unique_ptr deletes each built object at the end of its iteration.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {}, harness.engine()->rootContext()));
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        if (auto* item = qobject_cast<QQuickItem*>(object.get()))
            item->setParentItem(harness.window()->contentItem());
        // Processing events lets warnings raised after creation arrive while this type's
        // SCOPED_TRACE is still active.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace quorin
