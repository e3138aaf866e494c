#include "screen/PictureSet.h"

#include "screen/EmbeddedData.h"
#include "screen/JpegDecoder.h"
#include "screen/PngDecoder.h"

#include <QImage>

#include <stdexcept>

namespace zardavi {

namespace {

struct PictureFile {
    PictureId id;
    const char* resource;
};

constexpr PictureFile kFiles[] = {
    {PictureId::Background, ":/pictures/background.jpg"},
    {PictureId::PlayerPlane, ":/pictures/player.png"},
    {PictureId::EnemyPlane, ":/pictures/enemy.png"},
    {PictureId::Projectile, ":/pictures/projectile.png"},
    {PictureId::Blast1, ":/pictures/blast1.png"},
    {PictureId::Blast2, ":/pictures/blast2.png"},
    {PictureId::Blast3, ":/pictures/blast3.png"},
    {PictureId::Blast4, ":/pictures/blast4.png"},
    {PictureId::Blast5, ":/pictures/blast5.png"},
};

QImage loadPicture(const char* resource)
{
    const QByteArray bytes = embeddedBytes(resource);
    // The sprites are PNG; the photograph is JPEG.
    return QByteArrayView(resource).endsWith(".jpg") ? decodeJpeg(bytes) : decodePng(bytes);
}

} // namespace

PictureSet::PictureSet()
{
    for (const PictureFile& file : kFiles) {
        const QImage image = loadPicture(file.resource);
        if (image.isNull())
            throw std::runtime_error(std::string("A játék egyik képe nem tölthető be: ") + file.resource);
        images_[static_cast<std::size_t>(file.id)] = image;
    }
}

} // namespace zardavi
