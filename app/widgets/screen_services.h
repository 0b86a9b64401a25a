#pragma once

// The state objects and shared services that screens look up, one registry per QML engine. The
// start-up fills it before loading the root; each screen reads what it needs when its component
// completes, so a screen never includes the shell that created those objects. Tests fill one of
// their own (or hand one to a screen directly).

#include <QObject>

#include <functional>
#include <typeindex>
#include <unordered_map>

class QQmlEngine;

namespace quorin {

class ScreenServices : public QObject
{
    Q_OBJECT

public:
    /// A registry attached to no engine (tests hand it to a screen through ScreenState::useServices).
    explicit ScreenServices(QObject* parent = nullptr);

    /// The engine's registry, created (as the engine's child) at the first call.
    static ScreenServices* attach(QQmlEngine* engine);
    /// The engine's registry, or null for an engine without one.
    [[nodiscard]] static ScreenServices* of(const QQmlEngine* engine);
    /// The registry of the engine that created the object (qmlEngine(object)).
    [[nodiscard]] static ScreenServices* of(const QObject* object);

    /// Registers the service under its type (T and const T share one entry), replacing an earlier one. Not owned: whoever fills the
    /// registry keeps the service alive for as long as the engine's screens run.
    template <typename T>
    void set(T* service)
    {
        // Kept untyped; get<T>() gives it back as a T*.
        entries_[std::type_index(typeid(T))] = Entry{const_cast<void*>(static_cast<const void*>(service)), {}};
    }

    /// Registers a service that is made at its first lookup (its maker keeps ownership).
    template <typename T>
    void provide(std::function<T*()> make)
    {
        entries_[std::type_index(typeid(T))] = Entry{nullptr, [make = std::move(make)]() -> void* { return make(); }};
    }

    /// The service registered under the type, or null.
    template <typename T>
    [[nodiscard]] T* get() const
    {
        return static_cast<T*>(find(std::type_index(typeid(T))));
    }

private:
    struct Entry
    {
        void* object = nullptr;
        std::function<void*()> make;
    };

    [[nodiscard]] void* find(std::type_index type) const;

    mutable std::unordered_map<std::type_index, Entry> entries_;
};

} // namespace quorin
