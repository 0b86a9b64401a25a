#pragma once

#include "core/platform/preferences_store.h"

#include <QHash>

namespace quorin {

/// Preferences held in memory, for unit tests; reads and writes can be made to fail.
class MemoryPreferencesStore final : public PreferencesStore
{
public:
    [[nodiscard]] std::optional<QVariant> value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void clear() override;

    void setFailReads(bool fail) { failReads_ = fail; }
    void setFailWrites(bool fail) { failWrites_ = fail; }
    [[nodiscard]] const QHash<QString, QVariant>& values() const { return values_; }

private:
    void checkWritable() const;

    QHash<QString, QVariant> values_;
    bool failReads_ = false;
    bool failWrites_ = false;
};

} // namespace quorin
