// The paused game as the player sees it: the scene dimmed and, centred on it,
// "SZÜNET" in large letters with "P: folytatás" under it. A widget of its own
// laid over the view, so the scene's components stay as they are; its text is
// drawn at the screen's own resolution and goes with the scene when the view
// fits it to a full screen.
#pragma once

#include "text/Translatable.h"

#include <QRectF>
#include <QString>
#include <QWidget>

namespace zardavi {

class SceneView;

class PauseOverlay final : public QWidget {
public:
    // Hidden until shown; it follows the view's size.
    explicit PauseOverlay(SceneView& view);

    // Its two lines (screen/PauseTexts.h), in the player's language.
    static QString title();
    static QString hint();
    // Letter heights in the scene's pixels.
    static constexpr int kTitlePixels = 72;
    static constexpr int kHintPixels = 22;

    // The box both texts fit in, in the view's pixels: centred on the scene.
    QRectF textBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont font(int scenePixels) const;

    SceneView& view_;
};

} // namespace zardavi
