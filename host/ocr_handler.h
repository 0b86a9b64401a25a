#pragma once

#include "core/platform/method_channel.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace quorin::host {

/// Answers "quorin/ocr": "recognize" takes the bytes of an image (the whole argument, a byte
/// array) and replies the recognised lines joined by a line feed, or the error "bad_image" or
/// "ocr_failed". Each call decodes and recognises on a small thread pool of its own (one engine
/// per call, nothing shared), with a deadline, and replies exactly once, on the UI thread.
namespace OcrHandler {

inline constexpr char channelName[] = "quorin/ocr";
/// The message of "bad_image".
inline const QString badImageMessage = QStringLiteral("이미지를 해석할 수 없습니다");
/// Larger pictures are refused as "bad_image" before they are decoded (a 600 dpi A4 page is 35 M).
inline constexpr qint64 maxPixels = 64LL * 1000 * 1000;
inline constexpr int maxSide = 20000;
/// Recognition of one picture is abandoned after this long.
inline constexpr int deadlineMs = 60 * 1000;

/// The engine's answer for one picture: the lines, or the error's description.
struct Recognition
{
    std::optional<QStringList> lines;
    QString error;
};
using Engine = std::function<Recognition(const QImage& image)>;

void install();

/// Handles one call (what install() registers).
void handle(const MethodCall& call, MethodResult result);

/// Tesseract with "kor+eng" and its LSTM engine.
Recognition recognizeWithTesseract(const QImage& image);

/// Replaces the engine (tests); an empty one restores Tesseract.
void setEngine(Engine engine);

/// The decoded picture, or none for bytes that are not an image within the size limits.
std::optional<QImage> decodeImage(const QByteArray& bytes);

} // namespace OcrHandler

} // namespace quorin::host
