// A snack bar shown while an editor is open stays clear of the editor's footer: its buttons are
// seen and take clicks, whether the editor is a page over the window or a pane at its right side.

#include "features/notes/memo_editor_harness.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

struct FooterCase
{
    const char* name;
    const char* url;
    const char* page;
    const char* footer;
    QStringList buttons;
    const char* back;
    int layerX;  // 0: the editor is a page over the whole window; more: a pane beside a list
};

class EditorFooterSnackBar : public EditorScreenFixture, public ::testing::WithParamInterface<FooterCase>
{
protected:
    [[nodiscard]] QByteArray windowQml() const override
    {
        return QByteArrayLiteral("import QtQuick\nimport Quorin\n"
                                 "Window { width: 1100; height: 700\n"
                                 "  Item { id: layer; x: ")
               + QByteArray::number(GetParam().layerX)
               + QByteArrayLiteral("; width: parent.width - x; height: parent.height\n"
                                   "         Component.onCompleted: Navigation.setPageLayer(layer) }\n"
                                   "  SnackBarHost { objectName: \"snackBarHost\" }\n"
                                   "}\n");
    }

    [[nodiscard]] QRectF sceneRect(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
};

TEST_P(EditorFooterSnackBar, ShowsAboveTheFooterWhoseButtonsStayClickable)
{
    const FooterCase& c = GetParam();
    ASSERT_NE(push(QUrl(QString::fromLatin1(c.url)), {}, QString::fromLatin1(c.page)), nullptr);
    nextFrame();

    SnackBarService::instance()->show(QStringLiteral("Copied to the clipboard; it is cleared in 30 seconds"));
    const QString footer = QString::fromLatin1(c.footer);
    ASSERT_TRUE(becomes([&] { return shown(QStringLiteral("snackBar")); }, true));
    // Once it has slid in and come to rest (unmoved for longer than its slide), it stands wholly
    // above the footer.
    QRectF bar;
    ASSERT_TRUE(becomes(
        [&] {
            const QRectF before = sceneRect(QStringLiteral("snackBar"));
            QTest::qWait(300);
            nextFrame();
            bar = sceneRect(QStringLiteral("snackBar"));
            return !bar.isEmpty() && bar == before;
        },
        true));
    const QRectF bottom = sceneRect(footer);
    EXPECT_LE(bar.bottom(), bottom.top());
    EXPECT_GE(bar.bottom(), bottom.top() - 32);
    for (const QString& button : c.buttons) {
        EXPECT_TRUE(shown(button)) << button.toStdString();
        EXPECT_FALSE(sceneRect(button).intersects(bar)) << button.toStdString();
    }

    // The footer takes the click under a showing snack bar: Back closes the editor.
    ASSERT_TRUE(SnackBarService::instance()->showing());
    click(QString::fromLatin1(c.back));
    ASSERT_TRUE(becomes([&] { return find(QString::fromLatin1(c.page)) == nullptr; }, true));
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorFooterSnackBar,
    ::testing::Values(
        FooterCase{"MemoPage", "qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml", "memoEditPage", "saveFooter",
                   {"footerBackButton", "footerSaveButton"}, "footerBackButton", 0},
        FooterCase{"MemoPane", "qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml", "memoEditPage", "saveFooter",
                   {"footerBackButton", "footerSaveButton"}, "footerBackButton", 380},
        FooterCase{"ArchivePage", "qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml", "archiveEditScreen",
                   "archiveFooter", {"archiveFooterBackButton", "archiveFooterSaveButton"},
                   "archiveFooterBackButton", 0},
        FooterCase{"ArchivePane", "qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml", "archiveEditScreen",
                   "archiveFooter", {"archiveFooterBackButton", "archiveFooterSaveButton"},
                   "archiveFooterBackButton", 380}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
