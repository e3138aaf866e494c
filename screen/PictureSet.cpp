/*
 * Decodes the embedded pictures in whole sets, one per density, and draws parts of them. Every
 * lookup goes through density(), which has load() fill the wanted set on first use and turns to
 * the other set if that fails. A worker thread may prepare the ordinary set beforehand; it writes
 * only to the shared Ahead object, and load() moves the result into sets_ after joining the
 * thread. The const methods therefore may decode, or wait for the thread.
 */
#include "screen/PictureSet.h"

#include "text/Translation.h"

#include "screen/EmbeddedData.h"
#include "screen/JpegDecoder.h"
#include "screen/PngDecoder.h"

#include <QImage>
#include <QPainter>

#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <pthread.h>

namespace zardavi {

namespace {

struct PictureFile {
    PictureId id;
    const char* name;
};

// Each id is also the picture's index in Set::images, so it must stay below that array's size; the
// order here decides only which is decoded first.
constexpr PictureFile kFiles[] = {
    {PictureId::Background, "background.jpg"},
    {PictureId::PlayerPlane, "player.png"},
    {PictureId::EnemyPlane, "enemy.png"},
    {PictureId::Projectile, "projectile.png"},
    {PictureId::Blast1, "blast1.png"},
    {PictureId::Blast2, "blast2.png"},
    {PictureId::Blast3, "blast3.png"},
    {PictureId::Blast4, "blast4.png"},
    {PictureId::Blast5, "blast5.png"},
};

// ":/pictures/player.png" at density 1, ":/pictures/player@2x.png" at 2.
std::string resourceFor(const char* name, int density)
{
    std::string resource = std::string(":/pictures/") + name;
    if (density > 1)
        resource.insert(resource.rfind('.'), "@" + std::to_string(density) + "x");
    return resource;
}

QImage loadPicture(const std::string& resource)
{
    const QByteArray bytes = embeddedBytes(resource.c_str());
    // The sprites are PNG; the photograph is JPEG.
    QImage picture = QByteArrayView(resource).endsWith(".jpg") ? decodeJpeg(bytes) : decodePng(bytes);
    letGoOfEmbedded(resource.c_str());
    return picture;
}

} // namespace

// The ordinary set decoded ahead: the thread's, until it is joined. A game
// that ends before taking it waits here for the thread at its exit.
struct PictureSet::Ahead {
    std::thread thread;
    Set set;

    // Destroying a std::thread that is still joinable would end the program.
    ~Ahead() { take(); }
    std::optional<Set> take()
    {
        if (!thread.joinable())
            return std::nullopt;
        // The join makes the worker's writes visible here, so the set needs no lock; a later
        // take() finds nothing to join and returns nullopt.
        thread.join();
        return std::move(set);
    }
};

PictureSet::Ahead& PictureSet::ahead()
{
    static Ahead pictures;
    return pictures;
}

void PictureSet::decodeAhead()
{
    Ahead& pictures = ahead();
    if (pictures.thread.joinable())
        return;
    pictures.thread = std::thread([&pictures] {
        // Named for a look at the game's threads (ps -L, top -H).
        pthread_setname_np(pthread_self(), "zardavi-decode");
        pictures.set = decodeSet(1);
    });
}

void PictureSet::decode(int density) const
{
    if (!load(density))
        throw std::runtime_error(
            withArguments(translated("PictureSet", "A játék egyik képe nem tölthető be: %1"), {sets_[density > 1 ? 1 : 0].missing}));
    // Joins the thread and drops its set; should density 1 be wanted later, load() decodes it
    // afresh.
    if (density > 1)
        ahead().take();
}

PictureSet::Set PictureSet::decodeSet(int density)
{
    Set set;
    set.tried = true;
    for (const PictureFile& file : kFiles) {
        QImage image = loadPicture(resourceFor(file.name, density));
        if (image.isNull()) {
            // One failure empties the set, so a set holds all its pictures or none.
            set.images = {};
            set.missing = resourceFor(file.name, density);
            return set;
        }
        set.images[static_cast<std::size_t>(file.id)] = std::move(image);
    }
    set.complete = true;
    return set;
}

bool PictureSet::load(int density) const
{
    Set& set = sets_[density > 1 ? 1 : 0];
    // A failed set counts as tried too, so it is not decoded again at each paint.
    if (set.tried)
        return set.complete;
    std::optional<Set> early = density > 1 ? std::nullopt : ahead().take();
    set = early ? std::move(*early) : decodeSet(density);
    return set.complete;
}

int PictureSet::density(int wanted) const
{
    const int other = wanted > 1 ? 1 : 2;
    // The other set is loaded only if the wanted one fails: wanted 2, failed, with 1 complete
    // gives 1. If both fail the wanted density stays, and its images are null.
    return load(wanted) || !load(other) ? (wanted > 1 ? 2 : 1) : other;
}

const QImage& PictureSet::image(PictureId id, int wanted) const
{
    return sets_[density(wanted) > 1 ? 1 : 0].images[static_cast<std::size_t>(id)];
}

QSize PictureSet::size(PictureId id, int wanted) const
{
    return image(id, wanted).size();
}

void PictureSet::draw(QPainter& painter, PictureId id, int wanted, QPointF corner, const QRect& area) const
{
    const int d = density(wanted);
    // From picture pixels to scene pixels: at density 2, an area at (20, 10) of 40 by 30 with the
    // corner at (100, 50) lands at (110, 55), 20 by 15.
    const QRectF target(corner + QPointF(area.topLeft()) / d, QSizeF(area.size()) / d);
    painter.drawImage(target, image(id, d), QRectF(area));
}

} // namespace zardavi
