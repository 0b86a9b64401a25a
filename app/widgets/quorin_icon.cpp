#include "widgets/quorin_icon.h"

#include "widgets/icon_glyphs.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace quorin {

namespace {

// One parsed document per icon name, shared by every icon. Painting runs on the scene graph's
// render thread, one per window, hence the lock.
std::shared_ptr<QSvgRenderer> rendererFor(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    const QMutexLocker lock(&mutex);
    auto found = renderers.constFind(name);
    if (found != renderers.constEnd())
        return *found;
    const QByteArray svg = IconGlyphs::svg(name);
    std::shared_ptr<QSvgRenderer> renderer = svg.isEmpty() ? nullptr : std::make_shared<QSvgRenderer>(svg);
    renderers.insert(name, renderer);
    return renderer;
}

} // namespace

QuorinIcon::QuorinIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitSize(size_, size_);
}

void QuorinIcon::setName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    update();
    Q_EMIT nameChanged();
}

void QuorinIcon::setColor(const QColor& color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void QuorinIcon::setSize(qreal size)
{
    if (qFuzzyCompare(size, size_))
        return;
    size_ = size;
    setImplicitSize(size, size);
    Q_EMIT sizeChanged();
}

void QuorinIcon::paint(QPainter* painter)
{
    const std::shared_ptr<QSvgRenderer> renderer = rendererFor(name_);
    if (!renderer)
        return;
    // Drawn in black at the icon's size, centred in the item, then tinted: only the drawn pixels
    // take the colour. A control that stretches its content item does not stretch the icon.
    const qreal side = std::min({size_, width(), height()});
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    renderer->render(painter, box);
    painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter->fillRect(box, color_);
}

} // namespace quorin
