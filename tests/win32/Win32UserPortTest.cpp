// The Win32 port's bitmap files: read as the Qt port reads them, rows from the top, 0xAARRGGBB.
#include "win32/Win32UserPort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace
{
// Binary mode keeps Windows from changing line ends inside the pixel data. A file that cannot be
// opened gives an empty string, which the size check of the test catches.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads n bytes, at most four, lowest first: 36 03 gives 0x0336. The cast keeps bytes from 0x80 up
// from turning negative and filling the upper bits.
std::uint32_t Little(const std::string& b, std::size_t at, int n)
{
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}
} // namespace

TEST(Win32UserPort, BitmapFilesReadTopRowFirstWithEveryPixelOpaque)
{
    const std::string path = std::string(BRONDEL_SAMPLES) + "/units.bmp";
    const std::string file = Bytes(path);
    ASSERT_GT(file.size(), 54u);
    // A 24-bit file stored bottom row first, as the sample's are.
    const int width = static_cast<int>(Little(file, 18, 4));
    const int height = static_cast<int>(Little(file, 22, 4));
    ASSERT_EQ(Little(file, 28, 2), 24u);
    const std::size_t data = Little(file, 10, 4);
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    auto filePixel = [&](int x, int y) {
        // Row y from the top is row height - 1 - y in the file. The bytes of a pixel are blue,
        // green, red, so reading them lowest first gives 0xRRGGBB.
        const std::size_t at = data + static_cast<std::size_t>(height - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
        return 0xFF000000u | Little(file, at, 3);
    };

    Win32UserPort port;
    const auto bitmap = port.LoadBitmap(path);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, width);
    EXPECT_EQ(bitmap->height, height);
    ASSERT_EQ(bitmap->pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Three corners and an inner point are enough to show a flipped image, swapped colours or a
    // wrong row length.
    for (const auto& [x, y] : {std::pair{0, 0}, {width - 1, 0}, {0, height - 1}, {width / 2, height / 3}})
        EXPECT_EQ(bitmap->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)],
                  filePixel(x, y))
            << x << ", " << y;

    EXPECT_FALSE(port.LoadBitmap(std::string(BRONDEL_SAMPLES) + "/varnet.txt"));
    EXPECT_FALSE(port.LoadBitmap(std::string(BRONDEL_SAMPLES) + "/no such.bmp"));
}
