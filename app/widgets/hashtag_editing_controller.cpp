/*
 * Styles hashtags and search hits inside a QML text field's document. The controller splits the
 * plain text into pieces, each marked as tag, search hit, both or neither. HashtagHighlighter
 * recomputes the pieces only when the document revision or the highlight text changes, and formats
 * each marked piece block by block. Because the text item does not repaint formats set before its
 * first frame, setTextDocument and multi-character edits schedule a full rehighlight after the
 * next swapped frame; restyling_ stops that rehighlight's own change reports from scheduling yet
 * another.
 */
#include "widgets/hashtag_editing_controller.h"

#include "core/util/hashtags.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>

namespace quorin {

// Draws the pieces of the whole text block by block. The pieces are worked out on the whole text
// (a search may turn case-sensitive because of a character elsewhere) and kept until it changes.
class HashtagHighlighter : public QSyntaxHighlighter
{
public:
    HashtagHighlighter(QTextDocument* document, const HashtagEditingController* owner)
        : QSyntaxHighlighter(document), owner_(owner)
    {
    }

    // A cached revision of -1 makes the next refresh recompute the pieces even when neither the
    // text nor the highlight has changed.
    void invalidate() { cachedRevision_ = -1; }

protected:
    void highlightBlock(const QString& blockText) override
    {
        // Piece offsets count from the start of the whole text and are turned into block offsets
        // below: in a block at position 10 with 5 characters, a tag piece 8..12 formats block
        // columns 0 to 2.
        refresh();
        const qsizetype blockStart = currentBlock().position();
        const qsizetype blockEnd = blockStart + blockText.size();
        QTextCharFormat tag;
        tag.setForeground(HashtagEditingController::tagColor);
        tag.setFontWeight(HashtagEditingController::styledWeight);
        QTextCharFormat hit;
        hit.setBackground(HashtagEditingController::highlightBackground);
        hit.setFontWeight(HashtagEditingController::styledWeight);
        QTextCharFormat both = hit;
        both.setForeground(HashtagEditingController::tagColor);

        for (const auto& piece : pieces_) {
            if (piece.end <= blockStart || piece.start >= blockEnd || (!piece.tag && !piece.searchHit))
                continue;
            const qsizetype from = std::max(piece.start, blockStart) - blockStart;
            const qsizetype to = std::min(piece.end, blockEnd) - blockStart;
            const QTextCharFormat& format = piece.tag && piece.searchHit ? both : piece.tag ? tag : hit;
            setFormat(static_cast<int>(from), static_cast<int>(to - from), format);
        }
    }

private:
    void refresh()
    {
        QTextDocument* doc = document();
        // Both the revision and the highlight string are compared, so typing or a new search
        // renews the cache, while drawing other blocks of an unchanged text reuses it.
        if (doc->revision() == cachedRevision_ && owner_->highlight() == cachedHighlight_)
            return;
        cachedRevision_ = doc->revision();
        cachedHighlight_ = owner_->highlight();
        pieces_ = HashtagEditingController::pieces(doc->toPlainText(), cachedHighlight_);
    }

    const HashtagEditingController* owner_;
    int cachedRevision_ = -1;
    QString cachedHighlight_;
    QList<HashtagEditingController::Piece> pieces_;
};

HashtagEditingController::HashtagEditingController(QObject* parent) : QObject(parent) {}

HashtagEditingController::~HashtagEditingController()
{
    dropHighlighter();
}

void HashtagEditingController::dropHighlighter()
{
    // The insert connection and the highlighter both belong to the current document, so they go
    // together, both in the destructor and before a new document is taken.
    disconnect(restyleOnInsert_);
    delete highlighter_.data();
}

QList<HashtagEditingController::Piece> HashtagEditingController::pieces(const QString& text,
                                                                         const QString& highlight)
{
    QList<MatchRange> tags;
    for (const auto& match : hashtagMatches(text))
        tags.append(match.range);
    const QList<MatchRange> hits = searchMatchRanges(text, highlight);
    // With nothing to mark, the whole text is one plain piece (0..0 for an empty text).
    if (tags.isEmpty() && hits.isEmpty())
        return {{0, text.size(), false, false}};

    // Every range boundary plus both text ends becomes a cut, and after sorting and removing
    // duplicates each pair of neighbouring cuts bounds one piece: a tag range 2..6 and a hit 3..5
    // in an 8-character text give cuts 0,2,3,5,6,8, which makes the pieces plain, tag, tag and
    // hit, tag, plain.
    QList<qsizetype> cuts{0, text.size()};
    for (const auto& range : tags)
        cuts << range.start << range.end;
    for (const auto& range : hits)
        cuts << range.start << range.end;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    // Because every range end is a cut, a piece lies wholly inside or wholly outside each range,
    // so containment alone decides its flags.
    const auto covers = [](const QList<MatchRange>& ranges, qsizetype start, qsizetype end) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [&](const MatchRange& r) { return r.start <= start && r.end >= end; });
    };
    QList<Piece> result;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        const qsizetype start = cuts[i];
        const qsizetype end = cuts[i + 1];
        result.append({start, end, covers(tags, start, end), covers(hits, start, end)});
    }
    return result;
}

void HashtagEditingController::setTextDocument(QQuickTextDocument* document)
{
    if (document == textDocument_)
        return;
    dropHighlighter();
    textDocument_ = document;
    if (textDocument_ && textDocument_->textDocument()) {
        highlighter_ = new HashtagHighlighter(textDocument_->textDocument(), this);
        // The text item does not redraw formats laid on text it already had before its first
        // frame: style the text again once that frame is out.
        if (auto* item = qobject_cast<QQuickItem*>(textDocument_->parent())) {
            restyleAfterFirstFrame(item);
            // Nor text put in at once from outside (recognised text merged in, a paste): typing
            // changes a character at a time and is drawn styled as it comes.
            QPointer<QQuickItem> field(item);
            // With the highlighter as the connection's context, the handler goes away with it;
            // restyling_ skips the change reports that a restyle causes itself.
            restyleOnInsert_ = connect(textDocument_->textDocument(), &QTextDocument::contentsChange, highlighter_.data(),
                    [this, field](int, int removed, int added) {
                        if (!restyling_ && field && (added > 1 || removed > 1))
                            restyleAfterFirstFrame(field);
                    });
        }
    }
    Q_EMIT textDocumentChanged();
}

void HashtagEditingController::restyleAfterFirstFrame(QQuickItem* item)
{
    // The guarded copy makes a restyle do nothing when it fires after the highlighter has been
    // replaced or deleted.
    QPointer<HashtagHighlighter> highlighter(highlighter_);
    const auto restyle = [this, highlighter] {
        if (highlighter) {
            // Laying the formats reports a change of its own, which is not new text.
            restyling_ = true;
            highlighter->invalidate();
            highlighter->rehighlight();
            restyling_ = false;
        }
    };
    const auto afterFrame = [this, restyle](QQuickWindow* window) {
        // Queued and single-shot, the restyle runs once after the frame has been swapped rather
        // than inside the swap, and update() asks for that frame in case none is due.
        connect(window, &QQuickWindow::frameSwapped, highlighter_.data(), restyle,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        window->update();
    };
    if (QQuickWindow* window = item->window())
        afterFrame(window);
    else
        connect(item, &QQuickItem::windowChanged, highlighter_.data(), [afterFrame](QQuickWindow* window) {
            if (window)
                afterFrame(window);
        }, Qt::SingleShotConnection);
}

void HashtagEditingController::setHighlight(const QString& text)
{
    if (text == highlight_)
        return;
    highlight_ = text;
    // Only the highlight changed, not the document, so the formats are redone directly; restyling_
    // keeps the contentsChange handler from scheduling another restyle for them.
    if (highlighter_) {
        restyling_ = true;
        highlighter_->invalidate();
        highlighter_->rehighlight();
        restyling_ = false;
    }
    Q_EMIT highlightChanged();
}

} // namespace quorin
