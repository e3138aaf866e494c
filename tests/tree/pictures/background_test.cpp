/*
 * Checks the background photograph at both scales, first as a file and then as a picture. The
 * marker segments are walked by hand to confirm the JPEG's structure, while the other tests read
 * the decoded pixels for size, colours and smoothness. Tests of one scale share a single cached
 * copy, and positions are given in the 1024 by 768 layout and multiplied by the scale to reach the
 * file's pixels.
 */
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Segment {
    unsigned char marker;
    std::vector<unsigned char> body;  // without the length bytes
};

// The marker segments before the scan data, in file order.
std::vector<Segment> headerSegments(const std::vector<unsigned char>& jpeg)
{
    std::vector<Segment> out;
    // The first two bytes are the start-of-image marker, which has no length, so the walk begins
    // after them.
    size_t i = 2;
    while (i + 4 <= jpeg.size() && jpeg[i] == 0xFF) {
        const unsigned char marker = jpeg[i + 1];
        const size_t length = static_cast<size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3];
        // The length counts its own two bytes but not the marker's. A segment at 2 with length 16
        // has its 14 body bytes at 6 to 19, and the next marker is at 20. A length below 2, or one
        // running past the end, stops the walk with the segments found so far.
        if (length < 2 || i + 2 + length > jpeg.size())
            break;
        out.push_back({marker, {jpeg.begin() + static_cast<long>(i + 4), jpeg.begin() + static_cast<long>(i + 2 + length)}});
        if (marker == 0xDA)  // start of scan: entropy-coded data follows
            break;
        i += 2 + length;
    }
    return out;
}

// The range C0 to CF holds the start-of-frame markers, except C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic conditioning).
bool isFrameMarker(unsigned char m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean meanOf(const pictures::RgbImage& image, int row, int firstColumn, int columns)
{
    Mean m;
    for (int x = firstColumn; x < firstColumn + columns; ++x) {
        const QRgb c = image.at(x, row);
        m.r += qRed(c);
        m.g += qGreen(c);
        m.b += qBlue(c);
    }
    m.r /= columns;
    m.g /= columns;
    m.b /= columns;
    return m;
}

// Weights of the usual luma formula; they add up to 1, so the result stays between 0 and 255.
double lightness(const Mean& m)
{
    return 0.299 * m.r + 0.587 * m.g + 0.114 * m.b;
}

struct Loaded {
    std::vector<unsigned char> bytes;
    pictures::RgbImage image;
};

// The photograph for ordinary screens and the one for twice the density,
// each read and decoded once. Rows and columns are given in the picture's
// layout and cover 'scale' rows or columns of the file.
class Background : public ::testing::TestWithParam<int> {
protected:
    Background()
        : bytes_(loaded(GetParam()).bytes)
        , image_(loaded(GetParam()).image)
    {
    }

    static const Loaded& loaded(int scale)
    {
        // Indexed by the scale itself, so slot 0 stays unused. The array lives until the program
        // ends, which keeps the references held by each test's fixture valid.
        static Loaded byScale[3];
        Loaded& l = byScale[scale];
        if (l.bytes.empty()) {
            l.bytes = pictures::readBytes(pictures::atScale("background.jpg", scale));
            l.image = pictures::decodeJpeg(l.bytes);
        }
        return l;
    }

    int scale() const { return GetParam(); }
    // The mean colour of a stretch of the layout's row, over the file's
    // rows and columns that make it.
    Mean mean(int row, int firstColumn, int columns) const
    {
        const int s = scale();
        Mean m;
        for (int dy = 0; dy < s; ++dy) {
            // Each file row gives an equal share, so the sum is the mean of the whole block: at
            // scale 2, layout row 25 averages file rows 50 and 51.
            const Mean part = meanOf(image_, row * s + dy, firstColumn * s, columns * s);
            m.r += part.r / s;
            m.g += part.g / s;
            m.b += part.b / s;
        }
        return m;
    }

    const std::vector<unsigned char>& bytes_;
    const pictures::RgbImage& image_;
};

INSTANTIATE_TEST_SUITE_P(Scales, Background, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

TEST_P(Background, IsABaselineJfifWithHalvedChroma)
{
    ASSERT_GE(bytes_.size(), 4u);
    EXPECT_EQ(bytes_[0], 0xFF);
    EXPECT_EQ(bytes_[1], 0xD8);
    EXPECT_EQ(bytes_[bytes_.size() - 2], 0xFF);
    EXPECT_EQ(bytes_[bytes_.size() - 1], 0xD9);

    const std::vector<Segment> segments = headerSegments(bytes_);
    ASSERT_FALSE(segments.empty());
    ASSERT_EQ(segments.back().marker, 0xDA) << "no scan found";

    const Segment& app0 = segments.front();
    ASSERT_EQ(app0.marker, 0xE0);
    ASSERT_GE(app0.body.size(), 7u);
    // The length is given because the identifier ends in a zero byte, where a plain C string would
    // stop.
    EXPECT_EQ(std::string(app0.body.begin(), app0.body.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(app0.body[5], 1);
    EXPECT_EQ(app0.body[6], 1);

    int frames = 0;
    for (const Segment& s : segments) {
        EXPECT_NE(s.marker, 0xFE) << "comment marker present";
        if (!isFrameMarker(s.marker))
            continue;
        ++frames;
        ASSERT_EQ(s.marker, 0xC0) << "not a baseline frame";
        // Six fixed bytes (precision, height, width, component count), then three for each of
        // three components: 15 in all.
        ASSERT_EQ(s.body.size(), 6u + 3u * 3u);
        EXPECT_EQ(s.body[0], 8) << "precision";
        EXPECT_EQ(s.body[1] << 8 | s.body[2], 768 * scale());
        EXPECT_EQ(s.body[3] << 8 | s.body[4], 1024 * scale());
        ASSERT_EQ(s.body[5], 3) << "components";
        // The high half of the byte is the horizontal sampling and the low half the vertical, so 2
        // by 2 for luma against 1 by 1 for chroma halves the colour both ways.
        EXPECT_EQ(s.body[6 + 1], 0x22) << "luma sampling";
        EXPECT_EQ(s.body[9 + 1], 0x11) << "blue chroma sampling";
        EXPECT_EQ(s.body[12 + 1], 0x11) << "red chroma sampling";
    }
    EXPECT_EQ(frames, 1);
}

TEST_P(Background, DecodesToTheFullWindow)
{
    EXPECT_EQ(image_.width, 1024 * scale());
    EXPECT_EQ(image_.height, 768 * scale());
}

// Checked on the decoded picture: halved chroma and the DCT smear the one-pixel
// lines into their neighbours, and what counts is what the player sees.
TEST_P(Background, FrameRowsHaveTheirColours)
{
    const int s = scale();
    // at() does no bounds check of its own, so a wrong size must end the test before pixels are
    // read.
    ASSERT_EQ(image_.width, 1024 * s);
    ASSERT_EQ(image_.height, 768 * s);

    for (const int row : {25, 31, 57, 742}) {
        SCOPED_TRACE(row);
        for (int y = row * s; y < (row + 1) * s; ++y)
            for (int x = 0; x < image_.width; ++x) {
                const QRgb c = image_.at(x, y);
                ASSERT_TRUE(qRed(c) >= 215 && qGreen(c) >= 215 && qBlue(c) >= 215)
                    << "not near-white at " << x << "," << y << ": " << qRed(c) << "," << qGreen(c) << "," << qBlue(c);
            }
    }

    const struct {
        int first, last;
    } bands[] = {{0, 24}, {32, 56}};
    for (const auto& band : bands) {
        for (int row = band.first; row <= band.last; ++row) {
            SCOPED_TRACE(row);
            const Mean left = mean(row, 0, 16);
            const Mean right = mean(row, 1008, 16);
            EXPECT_NEAR(left.r, 88, 16);
            EXPECT_NEAR(left.g, 97, 16);
            EXPECT_NEAR(left.b, 126, 16);
            EXPECT_NEAR(right.r, 154, 16);
            EXPECT_NEAR(right.g, 168, 16);
            EXPECT_NEAR(right.b, 195, 16);
        }
    }

    for (int row = 26; row <= 30; ++row) {
        SCOPED_TRACE(row);
        EXPECT_LT(lightness(mean(row, 0, 1024)), 70.0) << "the strip between the bands is sky";
    }

    for (int row = 743; row <= 767; ++row) {
        SCOPED_TRACE(row);
        const Mean left = mean(row, 0, 16);
        const Mean right = mean(row, 1008, 16);
        EXPECT_GT(lightness(left), lightness(mean(12, 0, 16)) + 20) << "lighter than the top bands";
        EXPECT_GT(lightness(right), lightness(mean(12, 1008, 16)) + 10);
        EXPECT_GT(left.b, left.r);
        EXPECT_GT(right.b, right.r);
    }
}

// Small black captions stand on the bands: they must be smooth, with no
// texture or speckle from the picture underneath.
TEST_P(Background, CaptionBandsAreCalm)
{
    const int s = scale();
    ASSERT_EQ(image_.width, 1024 * s);
    const struct {
        int first, last;
    } calm[] = {{1, 23}, {33, 55}, {744, 766}};
    // Each band is taken one row in from its edges, 1 to 23 out of 0 to 24, as a neighbouring
    // frame line can smear into the outermost row.
    for (const auto& band : calm) {
        for (int row = band.first * s; row < (band.last + 1) * s; ++row) {
            for (int x = 1; x < image_.width; ++x) {
                const QRgb a = image_.at(x - 1, row);
                const QRgb b = image_.at(x, row);
                // The three channel differences are added up, so a step of 4 in each still passes.
                // Only neighbours within a row are compared.
                ASSERT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 12)
                    << "at " << x << "," << row;
            }
        }
    }
}

}  // namespace
