// The game decodes its embedded pictures with libpng and libjpeg itself; Qt's
// own readers are the yardstick for the pixels, and damaged data must give
// no picture rather than a crash or a half-grey one.
#include "screen/EmbeddedData.h"
#include "screen/JpegDecoder.h"
#include "screen/LargePageImage.h"
#include "screen/PictureSet.h"
#include "screen/PngDecoder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace zardavi {
namespace {

const char* const kSprites[] = {
    ":/pictures/player.png", ":/pictures/enemy.png",  ":/pictures/projectile.png",
    ":/pictures/blast1.png", ":/pictures/blast2.png", ":/pictures/blast3.png",
    ":/pictures/blast4.png", ":/pictures/blast5.png",
    ":/pictures/player@2x.png", ":/pictures/enemy@2x.png",  ":/pictures/projectile@2x.png",
    ":/pictures/blast1@2x.png", ":/pictures/blast2@2x.png", ":/pictures/blast3@2x.png",
    ":/pictures/blast4@2x.png", ":/pictures/blast5@2x.png",
};
const char* const kBackground = ":/pictures/background.jpg";

TEST(PictureDecoders, SpritesMatchQtsOwnReaderExactly)
{
    for (const char* sprite : kSprites) {
        const QImage ours = decodePng(embeddedBytes(sprite));
        const QImage qts = QImage(QString::fromLatin1(sprite)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(qts.isNull()) << sprite;
        EXPECT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied) << sprite;
        EXPECT_TRUE(ours == qts) << sprite;
    }
}

TEST(PictureDecoders, BackgroundIsWithinTheFastTransformsErrorOfQtsReader)
{
    const struct {
        const char* resource;
        QSize size;
    } backgrounds[] = {{kBackground, {1024, 768}}, {":/pictures/background@2x.jpg", {2048, 1536}}};
    for (const auto& background : backgrounds) {
        SCOPED_TRACE(background.resource);
        const QImage ours = decodeJpeg(embeddedBytes(background.resource));
        const QImage qts = QImage(QString::fromLatin1(background.resource)).convertToFormat(QImage::Format_RGB32);
        // The format the window paints in: no paint converts it.
        EXPECT_EQ(ours.format(), QImage::Format_RGB32);
        ASSERT_EQ(ours.size(), background.size);
        ASSERT_EQ(qts.size(), ours.size());
        int worst = 0;
        long long total = 0;
        for (int y = 0; y < ours.height(); ++y) {
            const uchar* a = ours.constScanLine(y);
            const uchar* b = qts.constScanLine(y);
            // Alpha included: a pixel that is not opaque would be drawn so.
            for (int i = 0; i < ours.width() * 4; ++i) {
                const int difference = std::abs(int(a[i]) - int(b[i]));
                worst = std::max(worst, difference);
                total += difference;
            }
        }
        EXPECT_LE(worst, 8);
        EXPECT_LT(double(total) / (ours.width() * ours.height() * 3), 1.5);
    }
}

// Each set holds every picture at its density; a set that is asked for
// before it was decoded is decoded then.
TEST(PictureSet, EachDensityHoldsThePicturesAtItsSize)
{
    const PictureSet pictures;
    const struct {
        int density;
        PictureId id;
        QSize size;
    } cases[] = {
        {1, PictureId::Background, {1024, 768}}, {1, PictureId::PlayerPlane, {72, 72}},
        {1, PictureId::Projectile, {16, 16}},    {2, PictureId::Background, {2048, 1536}},
        {2, PictureId::EnemyPlane, {144, 144}},  {2, PictureId::Blast5, {144, 144}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        EXPECT_EQ(pictures.density(c.density), c.density);
        EXPECT_EQ(pictures.size(c.id, c.density), c.size);
    }
    EXPECT_EQ(PictureSet::densityFor(1.0), 1);
    EXPECT_EQ(PictureSet::densityFor(1.25), 2);
    EXPECT_EQ(PictureSet::densityFor(2.0), 2);
}

TEST(PictureDecoders, DamagedDataGivesNoPicture)
{
    const QByteArray jpeg = embeddedBytes(kBackground);
    const QByteArray png = embeddedBytes(":/pictures/blast1.png");
    auto corrupt = [](QByteArray bytes, qsizetype from) {
        for (qsizetype i = from; i < bytes.size(); i += 7)
            bytes[i] = char(bytes[i] ^ 0x5a);
        return bytes;
    };
    const struct {
        const char* what;
        std::function<QImage(const QByteArray&)> decode;
        QByteArray bytes;
    } rows[] = {
        {"empty JPEG", decodeJpeg, QByteArray()},
        {"not a JPEG", decodeJpeg, png},
        {"JPEG cut after its header", decodeJpeg, jpeg.left(700)},
        {"JPEG cut in half", decodeJpeg, jpeg.left(jpeg.size() / 2)},
        {"JPEG scrambled after its header", decodeJpeg, corrupt(jpeg, 700)},
        {"empty PNG", decodePng, QByteArray()},
        {"not a PNG", decodePng, jpeg},
        {"PNG cut in half", decodePng, png.left(png.size() / 2)},
        {"PNG scrambled after its header", decodePng, corrupt(png, 40)},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.decode(row.bytes).isNull()) << row.what;
}

// The set decoded on a thread while Qt starts is the one the first frame
// draws, picture for picture; once taken, the next set decodes its own.
TEST(PictureSet, TheSetDecodedAheadIsTheOneDecodedInPlace)
{
    PictureSet::decodeAhead();
    const PictureSet ahead;
    const PictureSet afterwards;
    PictureSet inPlace;
    inPlace.decode(1);
    for (const PictureId id : {PictureId::Background, PictureId::PlayerPlane, PictureId::Blast5}) {
        EXPECT_EQ(ahead.image(id).format(), inPlace.image(id).format());
        EXPECT_TRUE(ahead.image(id) == inPlace.image(id)) << int(id);
        EXPECT_TRUE(afterwards.image(id) == inPlace.image(id)) << int(id);
        EXPECT_NE(afterwards.image(id).constBits(), ahead.image(id).constBits()) << int(id);
    }
}

// Pages given back are read again from the program's file: every embedded
// file, the ones let go of and their neighbours, reads as it did before.
TEST(EmbeddedData, WhatIsLetGoOfReadsAgainAsBefore)
{
    std::vector<const char*> files(std::begin(kSprites), std::end(kSprites));
    files.insert(files.end(), {kBackground, ":/pictures/background@2x.jpg", ":/fonts/label.ttf", ":/fonts/text.ttf",
                               ":/fonts/display.otf"});
    std::vector<QByteArray> before;
    for (const char* file : files) {
        const QByteArray bytes = embeddedBytes(file);
        before.emplace_back(bytes.constData(), bytes.size());
    }
    for (const char* file : files)
        letGoOfEmbedded(file);
    letGoOfEmbedded(":/no/such/file");
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_TRUE(embeddedBytes(files[i]) == before[i]) << files[i];
    EXPECT_EQ(decodeJpeg(embeddedBytes(kBackground)).size(), QSize(1024, 768));
}

TEST(LargePageImage, IsLaidOutAsQtWouldLayItOutAndWritableInPlace)
{
    const struct {
        int width, height;
        QImage::Format format;
    } rows[] = {{1024, 768, QImage::Format_RGB888}, {3, 5, QImage::Format_RGB888}, {7, 2, QImage::Format_ARGB32}};
    for (const auto& row : rows) {
        QImage image = largePageImage(row.width, row.height, row.format);
        const QImage qts(row.width, row.height, row.format);
        ASSERT_FALSE(image.isNull()) << row.width;
        EXPECT_EQ(image.size(), qts.size());
        EXPECT_EQ(image.format(), row.format);
        EXPECT_EQ(image.bytesPerLine(), qts.bytesPerLine()) << row.width;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.constBits()) % (std::uintptr_t{2} << 20), 0u);
        // The decoder writes through bits(): that must be the image's own
        // memory, not a copy of it.
        const uchar* before = image.constBits();
        image.bits()[image.sizeInBytes() - 1] = 0x7f;
        EXPECT_EQ(image.constBits(), before);
        EXPECT_EQ(image.constBits()[image.sizeInBytes() - 1], 0x7f);
    }
    EXPECT_TRUE(largePageImage(0, 768, QImage::Format_RGB888).isNull());
}

TEST(PictureDecoders, AMissingResourceHasNoBytes)
{
    EXPECT_TRUE(embeddedBytes(":/pictures/none.png").isEmpty());
}

} // namespace
} // namespace zardavi
