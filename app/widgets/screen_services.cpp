/*
 * Keeps each engine's registry as a dynamic property on the engine, so any QML object finds it
 * through qmlEngine(object). Entries are resolved lazily: a provided service is built at its first
 * find() and cached in the entry.
 */
#include "widgets/screen_services.h"

#include <QQmlEngine>

namespace quorin {

namespace {

constexpr const char* engineProperty = "_quorinScreenServices";

} // namespace

ScreenServices::ScreenServices(QObject* parent) : QObject(parent) {}

ScreenServices* ScreenServices::attach(QQmlEngine* engine)
{
    if (ScreenServices* existing = of(engine))
        return existing;
    auto* services = new ScreenServices(engine);
    engine->setProperty(engineProperty, QVariant::fromValue<QObject*>(services));
    return services;
}

ScreenServices* ScreenServices::of(const QQmlEngine* engine)
{
    return engine ? qobject_cast<ScreenServices*>(engine->property(engineProperty).value<QObject*>()) : nullptr;
}

ScreenServices* ScreenServices::of(const QObject* object)
{
    return object ? of(qmlEngine(object)) : nullptr;
}

void* ScreenServices::find(std::type_index type) const
{
    const auto it = entries_.find(type);
    if (it == entries_.end())
        return nullptr;
    Entry& entry = it->second;
    // The maker runs at most once, because it is dropped after the call; a maker that returns null
    // is therefore not retried.
    if (!entry.object && entry.make) {
        entry.object = entry.make();
        entry.make = nullptr;
    }
    return entry.object;
}

} // namespace quorin
