#pragma once

// Styles the long text field of the editors as the user types: hashtags in the primary colour and
// the hits of a search text on an amber background. The text itself is never changed.
//
//   QQC2.TextArea { id: area }
//   HashtagEditingController { textDocument: area.textDocument; highlight: searchText }

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class HashtagHighlighter;

class HashtagEditingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// The document of the TextArea or TextEdit to style.
    Q_PROPERTY(QQuickTextDocument* textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    /// The search text whose hits are marked; "" marks none.
    Q_PROPERTY(QString highlight READ highlight WRITE setHighlight NOTIFY highlightChanged)

public:
    /// One stretch of the text with the styles laid on it.
    struct Piece
    {
        qsizetype start;
        qsizetype end;
        bool tag;       ///< inside a hashtag
        bool searchHit; ///< inside a hit of the highlight text

        friend bool operator==(const Piece&, const Piece&) = default;
    };

    static inline const QColor tagColor{0x4F, 0x46, 0xE5};
    static inline const QColor highlightBackground{0xFD, 0xE6, 0x8A};
    static constexpr int styledWeight = 600;

    explicit HashtagEditingController(QObject* parent = nullptr);
    ~HashtagEditingController() override;

    /// The text cut at every start and end of a hashtag or a search hit, each piece with the
    /// styles that cover it wholly; a text with neither is one unstyled piece.
    [[nodiscard]] static QList<Piece> pieces(const QString& text, const QString& highlight);

    [[nodiscard]] QQuickTextDocument* textDocument() const { return textDocument_; }
    void setTextDocument(QQuickTextDocument* document);
    [[nodiscard]] QString highlight() const { return highlight_; }
    /// An equal text changes nothing; another one is stored and the field redrawn.
    void setHighlight(const QString& text);

Q_SIGNALS:
    void textDocumentChanged();
    void highlightChanged();

private:
    void restyleAfterFirstFrame(QQuickItem* item);
    void dropHighlighter();

    QPointer<QQuickTextDocument> textDocument_;
    QPointer<HashtagHighlighter> highlighter_;
    // Restyles text put in at once; cut before the highlighter goes, whose own clean-up changes
    // the document while it is half destroyed.
    QMetaObject::Connection restyleOnInsert_;
    QString highlight_;
    bool restyling_ = false;
};

} // namespace quorin
