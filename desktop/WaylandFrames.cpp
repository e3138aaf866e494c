#include "desktop/WaylandFrames.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace zardavi {

namespace {

// A buffer is drawn again only in what changed; with the compositor
// holding one, a second is drawn in while it does. A compositor slow to hand
// back either makes the change wait a frame rather than cost a third buffer
// (12 MB at scale 2) for the rest of the game.
constexpr std::size_t kMostBuffers = 2;
constexpr int kRetryMillis = 16;

void noteGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto* shm = static_cast<wl_shm**>(data);
    if (!*shm && std::strcmp(interface, wl_shm_interface.name) == 0)
        *shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void noteGlobalRemoved(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{noteGlobal, noteGlobalRemoved};

// A widget painting on screen with no engine of its own is what this takes,
// yet Qt 6.4 warns of it at every one of that widget's repaints.
QtMessageHandler otherHandler = nullptr;
constexpr char kEngineWarning[] = "QWidget::paintEngine: Should no longer be called";

void passOnMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String(kEngineWarning))
        return;
    if (otherHandler)
        otherHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QPlatformNativeInterface* native() { return QGuiApplication::platformNativeInterface(); }

bool scaleFactorsSet()
{
    // Qt's own factors on top of the compositor's make the window's pixels
    // no whole number of the buffer's; Qt's backing store copes with that.
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS");
}

} // namespace

struct WaylandFrames::Buffer {
    Buffer(wl_shm* shm, QSize size, int scale);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    bool made() const { return buffer != nullptr; }

    QSize size;
    std::size_t bytes = 0;
    void* data = MAP_FAILED;
    wl_buffer* buffer = nullptr;
    QImage image;
    // What changed in the window since this buffer was last drawn.
    QRegion stale;
    bool held = false;
};

namespace {

void released(void* data, wl_buffer*) { static_cast<WaylandFrames::Buffer*>(data)->held = false; }

const wl_buffer_listener kBufferListener{released};

} // namespace

WaylandFrames::Buffer::Buffer(wl_shm* shm, QSize pixels, int scale)
    : size(pixels)
{
    const int stride = pixels.width() * 4;
    bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(pixels.height());
    const int fd = memfd_create("zardavi-frame", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (ftruncate(fd, static_cast<off_t>(bytes)) == 0)
        data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data != MAP_FAILED) {
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
        buffer = wl_shm_pool_create_buffer(pool, 0, pixels.width(), pixels.height(), stride, WL_SHM_FORMAT_XRGB8888);
        // The buffer keeps the pool's memory; the file is the compositor's
        // copy of the descriptor from here on.
        wl_shm_pool_destroy(pool);
        wl_buffer_add_listener(buffer, &kBufferListener, this);
        image = QImage(static_cast<uchar*>(data), pixels.width(), pixels.height(), stride, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
    }
    ::close(fd);
}

WaylandFrames::Buffer::~Buffer()
{
    if (buffer)
        wl_buffer_destroy(buffer);
    if (data != MAP_FAILED)
        munmap(data, bytes);
}

std::unique_ptr<WaylandFrames> WaylandFrames::take(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || scaleFactorsSet() || !native())
        return nullptr;
    auto* display = static_cast<wl_display*>(native()->nativeResourceForIntegration("wl_display"));
    if (!display)
        return nullptr;
    // A queue of the game's own, so that the buffers' releases are read
    // here, when a frame is drawn, and never wake Qt's threads or ours.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_shm* shm = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &shm);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    if (!shm) {
        wl_event_queue_destroy(queue);
        return nullptr;
    }
    return std::unique_ptr<WaylandFrames>(new WaylandFrames(window, display, queue, shm));
}

WaylandFrames::WaylandFrames(QWidget& window, wl_display* display, wl_event_queue* queue, wl_shm* shm)
    : window_(window)
    , display_(display)
    , queue_(queue)
    , shm_(shm)
{
    window_.setAttribute(Qt::WA_PaintOnScreen);
    qApp->installEventFilter(this);
    otherHandler = qInstallMessageHandler(passOnMessages);
}

WaylandFrames::~WaylandFrames()
{
    qApp->removeEventFilter(this);
    qInstallMessageHandler(otherHandler);
    buffers_.clear();
    wl_shm_destroy(shm_);
    wl_event_queue_destroy(queue_);
}

bool WaylandFrames::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        // A widget of the window painting on screen asks for itself; what
        // it marked is Qt's to know, so the whole widget is drawn again:
        // the scene's many small changes come through the view instead.
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == &window_ && widget->isVisible())
                present(QRegion(QRect(widget->mapTo(&window_, QPoint()), widget->size())));
        }
        break;
    case QEvent::Expose:
        if (watched == window_.windowHandle() && window_.windowHandle()->isExposed())
            present(QRegion(window_.rect()));
        break;
    case QEvent::Hide:
        // Hidden, the window loses its surface, and a new one starts bare.
        if (watched == &window_)
            dropBuffers();
        break;
    default:
        break;
    }
    return false;
}

void WaylandFrames::dropBuffers()
{
    buffers_.clear();
    waiting_ = QRegion();
}

WaylandFrames::Buffer* WaylandFrames::freeBuffer(QSize size)
{
    // Buffers of another size go once the compositor is done with them.
    std::erase_if(buffers_, [size](const auto& buffer) { return !buffer->held && buffer->size != size; });
    Buffer* best = nullptr;
    std::size_t ofSize = 0;
    for (const auto& buffer : buffers_) {
        if (buffer->size != size)
            continue;
        ++ofSize;
        // The one shown last has the least to draw again.
        if (!buffer->held && (!best || buffer->stale.boundingRect().width() * buffer->stale.boundingRect().height()
                                           < best->stale.boundingRect().width() * best->stale.boundingRect().height()))
            best = buffer.get();
    }
    if (best || ofSize >= kMostBuffers)
        return best;
    auto made = std::make_unique<Buffer>(shm_, size, scale_);
    if (!made->made())
        return nullptr;
    made->stale = QRegion(window_.rect());
    buffers_.push_back(std::move(made));
    return buffers_.back().get();
}

void WaylandFrames::present(const QRegion& changed)
{
    // Before the compositor's first word on the window no buffer may be
    // attached; the exposure that follows draws all of it.
    QWindow* handle = window_.windowHandle();
    if (!handle || !handle->isExposed())
        return;
    auto* surface = static_cast<wl_surface*>(native()->nativeResourceForWindow("surface", handle));
    if (!surface)
        return;
    const int scale = std::max(1, qRound(window_.devicePixelRatioF()));
    if (scale != scale_) {
        dropBuffers();
        scale_ = scale;
    }
    for (const auto& buffer : buffers_)
        buffer->stale += changed;
    waiting_ += changed;

    // The compositor's word that a buffer is free came in on the game's
    // queue while Qt read the connection.
    wl_display_dispatch_queue_pending(display_, queue_);
    Buffer* buffer = freeBuffer(window_.size() * scale);
    if (!buffer) {
        QTimer::singleShot(kRetryMillis, this, [this] { present(QRegion()); });
        return;
    }
    // Qt renders no widget that paints on screen once it is shown: for the
    // moment of the rendering the window is an ordinary one.
    window_.setAttribute(Qt::WA_PaintOnScreen, false);
    // Qt puts the corner of the area rendered at the offset given.
    window_.render(&buffer->image, buffer->stale.boundingRect().topLeft(), buffer->stale,
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    window_.setAttribute(Qt::WA_PaintOnScreen, true);
    buffer->stale = QRegion();

    wl_surface_attach(surface, buffer->buffer, 0, 0);
    wl_surface_set_buffer_scale(surface, scale);
    const bool inBufferPixels = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface))
        >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION;
    for (const QRect& r : waiting_) {
        if (inBufferPixels)
            wl_surface_damage_buffer(surface, r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
        else
            wl_surface_damage(surface, r.x(), r.y(), r.width(), r.height());
    }
    wl_surface_commit(surface);
    buffer->held = true;
    waiting_ = QRegion();
    wl_display_flush(display_);
}

} // namespace zardavi
