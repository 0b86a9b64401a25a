#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

namespace quorin {

/// On-device text recognition of one picture (JPEG or PNG bytes).
class OcrService
{
public:
    virtual ~OcrService() = default;

    /// The recognised lines joined by line feeds ("" when none). Fails with the host's error, or
    /// when no host answers.
    virtual QCoro::Task<QString> recognize(QByteArray bytes) const = 0;

    /// The running platform's service: the host's channel.
    [[nodiscard]] static std::unique_ptr<OcrService> forPlatform();
};

/// The client of the host's channel "quorin/ocr". A call that has no reply within the deadline
/// fails with PlatformException("deadline"); its late reply is dropped.
class ChannelOcrService final : public OcrService
{
public:
    static inline const QString channelName = QStringLiteral("quorin/ocr");
    static constexpr std::chrono::milliseconds defaultDeadline{60'000};

    explicit ChannelOcrService(std::chrono::milliseconds deadline = defaultDeadline) : deadline_(deadline) {}

    QCoro::Task<QString> recognize(QByteArray bytes) const override;

private:
    std::chrono::milliseconds deadline_;
};

} // namespace quorin
