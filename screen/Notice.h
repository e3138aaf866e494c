// A short message over the game's scene, such as the sound switched off or
// on: shown for a moment at the top of the scene, then gone; or a line that
// stays until it is hidden, such as a victory's time under the end texts. It
// belongs to the view, not to the scene, and is drawn at the screen's own
// resolution, sized to the scene as the view fits it.
#pragma once

#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zardavi {

class SceneView;

class Notice : public QWidget {
public:
    static constexpr int kShownMillis = 1500;

    // `fromTop`: how far below the scene's top edge it stands, in the
    // scene's pixels, across the scene's middle.
    explicit Notice(SceneView& view, double fromTop = kAtTheTop);
    static constexpr double kAtTheTop = 12;
    static constexpr double kTextPixels = 22;
    // In `room`, a part of the scene (in its pixels) the design leaves
    // free: at its top, across its middle, in letters `textPixels` high.
    Notice(SceneView& view, const QRectF& room, double textPixels);

    // What the notice says, made again in the new language when the
    // player chooses another while it is shown.
    using Words = std::function<QString()>;

    // Shows the text, in place of any before it, for kShownMillis.
    void showText(Words words);
    // Shows the text, in place of any before it, until hidden.
    void showUntilHidden(Words words);
    const QString& text() const { return text_; }
    // Where it stands, in the scene's pixels.
    QRectF inScene() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    SceneView& view_;
    double fromTop_;
    double centre_;
    double textPixels_;
    Words words_;
    QString text_;
    QTimer hideLater_;
};

} // namespace zardavi
