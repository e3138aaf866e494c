// A short message over the game's scene, such as the sound switched off or
// on: shown for a moment at the top of the scene, then gone. It belongs to
// the view, not to the scene, and is drawn at the screen's own resolution,
// sized to the scene as the view fits it.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace zardavi {

class SceneView;

class Notice final : public QWidget {
public:
    static constexpr int kShownMillis = 1500;

    explicit Notice(SceneView& view);

    // Shows the text, in place of any before it, for kShownMillis.
    void showText(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    SceneView& view_;
    QString text_;
    QTimer hideLater_;
};

} // namespace zardavi
