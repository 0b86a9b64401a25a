#pragma once

namespace quorin {

/// Qt's picture decoders refuse a picture whose pixels would take more memory than one limit,
/// and that limit is the whole process's (QImageReader::setAllocationLimit is static). Every
/// reader of pictures sets it through here to one value, so whether a picture decodes depends
/// neither on which reader ran first nor on Qt's default of 128 MB, which a photo-sized picture
/// of 16 bits a channel exceeds (8 bytes a pixel once decoded: 4800x3600 is 138 MB).
class PictureDecodeLimit
{
public:
    /// About 100 M pixels of 8-bit colour and alpha, or 50 M of 16 bits a channel.
    static constexpr int megabytes = 400;

    /// Sets Qt's limit to megabytes; called before decoding, from any thread.
    static void apply();
};

} // namespace quorin
