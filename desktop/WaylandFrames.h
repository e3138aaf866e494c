// The game window's frames on Wayland, in shared-memory buffers of the
// game's own. Qt 6.4's backing store copies the whole window into another
// buffer before each paint while the compositor still holds the one shown
// last, and most compositors hold it until the next one comes: at scale 2
// that is 12 MB copied for every step of the enemy, and up to three such
// buffers kept. Here each buffer remembers what changed since it was last
// shown, and only that is drawn again in it; a compositor that hands the
// shown buffer back at once gets that one again, so one buffer is made
// there, and two where the compositor holds on.
//
// Qt still owns the window: its surface, its place, its input and states.
// It only never paints it: the window paints on screen (Qt::WA_PaintOnScreen),
// so Qt's backing store never makes a buffer; a widget's request to be
// painted, the window's exposure and the scene's changes are drawn into a
// buffer here by rendering the window's widgets into it.
#pragma once

#include <QObject>
#include <QRegion>
#include <QSize>

#include <memory>
#include <vector>

class QWidget;
struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_shm;
struct wl_surface;

namespace zardavi {

class WaylandFrames final : public QObject {
public:
    // Takes over the painting of a top-level widget not yet shown, on Qt's
    // Wayland platform; null elsewhere, or without the compositor's shared
    // memory, and Qt paints the window as it would.
    static std::unique_ptr<WaylandFrames> take(QWidget& window);
    ~WaylandFrames() override;
    WaylandFrames(const WaylandFrames&) = delete;
    WaylandFrames& operator=(const WaylandFrames&) = delete;

    // Draws what changed (in the window's pixels) into a free buffer and
    // shows it.
    void present(const QRegion& changed);

    // The buffers made for the window's present size.
    int bufferCount() const { return static_cast<int>(buffers_.size()); }

    struct Buffer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WaylandFrames(QWidget& window, wl_display* display, wl_event_queue* queue, wl_shm* shm);
    Buffer* freeBuffer(QSize size);
    void dropBuffers();

    QWidget& window_;
    wl_display* display_;
    wl_event_queue* queue_;
    wl_shm* shm_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    // What changed while every buffer was held, drawn once one comes back.
    QRegion waiting_;
    int scale_ = 1;
};

} // namespace zardavi
