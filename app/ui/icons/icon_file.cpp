/*
 * Cuts the one image of an icon file into separate icons. ReadIconFile takes the count, the
 * image's header and the records, then Measure sets the sizes and Decode fills the pixels in the
 * order of the data. One PixelReader serves the whole image, because a packet may run on from one
 * icon into the next. A MessageError on the way gives no icons, and the fault tells whether the
 * headers or the pixels were being read.
 */
#include "app/ui/icons/icon_file.h"

#include "app/foundation/packet_reader.h"

#include <algorithm>
#include <cmath>

namespace qerl::ui {
namespace {

// A few hundred icons of 400 pixels make a large file.
constexpr std::size_t kMostIcons = 4096;
constexpr std::size_t kMostPixels = 2'000'000;

// Flags, the two sizes and the last field make 4 + 8 + 4 = 16 bytes; a record whose flags are 0
// has 4 more for its code.
constexpr std::size_t kShortestRecord = 16;
// A header byte and one pixel of 3 bytes, which as a run can stand for up to 128 pixels.
constexpr std::size_t kShortestPacket = 4;
constexpr std::size_t kMostPixelsInPacket = 128;
constexpr std::uint8_t kRunPacket = 0x80;

constexpr std::uint32_t kOpaque = 0xFF000000;
constexpr std::uint32_t kMaskGrey = 0xC0C0C0; // by convention the transparent colour, which no icon may show
constexpr std::uint32_t kNearMaskGrey = 0xBFC0C1;

class PixelReader {
public:
    explicit PixelReader(PacketReader data) : data_(data) {}

    // Header 0x83 starts a run, one colour for 3 + 1 = 4 pixels, read once; header 0x03 announces
    // 4 pixels that are each read.
    std::uint32_t Next() {
        const bool starting = leftInPacket_ == 0;
        if (starting) {
            const std::uint8_t header = data_.ReadByte();
            isRun_ = header & kRunPacket;
            leftInPacket_ = (header & ~kRunPacket) + 1;
        }
        if (starting || !isRun_)
            pixel_ = GetDWORD(data_.ReadData(3));
        --leftInPacket_;
        return kOpaque | (pixel_ == kMaskGrey ? kNearMaskGrey : pixel_);
    }

    bool InsidePacket() const { return leftInPacket_ > 0; }

private:
    PacketReader data_;
    int leftInPacket_ = 0;
    bool isRun_ = false;
    std::uint32_t pixel_ = 0;
};

struct Image {
    int width;
    int height;
    bool topDown;
    PacketReader data;
};

Icons ReadRecords(PacketReader& file, std::size_t count) {
    // Checked against the bytes left before the vector is made, so a wrong count cannot claim
    // memory out of proportion to the file.
    if (count == 0 || count > kMostIcons || count > file.Remaining() / kShortestRecord)
        throw MessageError("impossible number of icons");
    Icons icons(count);
    for (Icon& icon : icons) {
        icon.flags = file.ReadDWORD();
        file.Skip(8); // a width and a height; those of the image count
        if (icon.flags == 0)
            icon.code = KillNull(file.ReadData(4));
        file.Skip(4);
    }
    return icons;
}

// The offset counts from the start of the file, hence a reader of its own. It is returned standing
// behind the 18 bytes of the header.
Image ReadImageHeader(std::string_view bytes, std::size_t offset) {
    PacketReader data(bytes);
    data.Skip(offset);
    data.Skip(12);
    const int width = data.ReadWORD();
    const int height = data.ReadWORD();
    data.Skip(1);
    const bool topDown = data.ReadByte() != 0;
    return {width, height, topDown, data};
}

/// Gives each icon its size, and returns the number of pixels that they take from the image.
std::size_t Measure(Icons& icons, const Image& image, IconLayout layout) {
    const auto share = static_cast<int>(std::nearbyint(image.height / static_cast<double>(icons.size())));
    std::size_t pixels = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const bool warcraft = layout == IconLayout::Classic && i >= kLegacyIconCount;
        icons[i].width = warcraft ? std::min(image.width, kWarcraftIconWidth) : image.width;
        icons[i].height = warcraft ? kWarcraftIconHeight : layout == IconLayout::Classic ? kIconHeight : share;
        // Counts whole image rows, as Decode also reads the pixels to the right of a narrow icon:
        // 18 rows of a 28-wide image take 504, of which a 26-wide icon keeps 468.
        pixels += static_cast<std::size_t>(image.width) * icons[i].height;
    }
    if (pixels == 0 || pixels > kMostPixels)
        throw MessageError("impossible image size");
    return pixels;
}

void Decode(Icon& icon, const Image& image, PixelReader& reader) {
    icon.pixels.resize(static_cast<std::size_t>(icon.width) * icon.height);
    for (int row = 0; row < icon.height; ++row) {
        // In a bottom-up image the first row read is the lowest: for a height of 14, row 0 goes to
        // y = 13.
        const int y = image.topDown ? row : icon.height - 1 - row;
        for (int x = 0; x < image.width; ++x)
            if (const std::uint32_t pixel = reader.Next(); x < icon.width)
                icon.pixels[y * icon.width + x] = pixel;
    }
}

} // namespace

IconFile ReadIconFile(std::string_view bytes, IconLayout layout) {
    IconFault fault = IconFault::Unreadable;
    try {
        PacketReader file(bytes);
        file.Skip(8); // the header's length and the format's version
        const std::uint32_t count = file.ReadDWORD();
        const Image image = ReadImageHeader(bytes, file.ReadDWORD());
        Icons icons = ReadRecords(file, count);
        // Measure and Decode go by position in the data, so the order must be settled before them.
        if (!image.topDown)
            std::ranges::reverse(icons);
        const std::size_t pixels = Measure(icons, image, layout);

        fault = IconFault::InvalidImageData;
        // The most that the bytes could yield: 400 bytes hold at most 100 packets, or 12800
        // pixels. A larger demand fails here, before Decode allocates the pixels.
        if (pixels > image.data.Remaining() / kShortestPacket * kMostPixelsInPacket)
            return {.fault = fault};
        PixelReader reader(image.data);
        for (Icon& icon : icons)
            Decode(icon, image, reader);
        return {std::move(icons), reader.InsidePacket() ? fault : IconFault::None};
    } catch (const MessageError&) {
        return {.fault = fault};
    }
}

} // namespace qerl::ui
