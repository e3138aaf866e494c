#include "screen/PictureSet.h"

#include "screen/JpegDecoder.h"

#include <QFile>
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
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The sprites are PNG, which Qt reads itself; the photograph is JPEG.
    if (file.fileName().endsWith(QLatin1String(".jpg")))
        return decodeJpeg(bytes);
    QImage sprite;
    sprite.loadFromData(bytes, "PNG");
    return sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
