// The three kinds of component the game screen is made of: picture boxes,
// labels and the load gauge. The game moves, re-texts, steps and hides them;
// it never creates, destroys or shows one again.
#pragma once

#include <cstdint>
#include <string>

namespace zardavi {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

// The desktop's window-text colour, which every label starts with.
inline constexpr Colour kWindowText{0, 0, 0};

enum class ComponentKind { Picture, Label, Gauge };

enum class PictureId { Background, PlayerPlane, EnemyPlane, Projectile, Blast1, Blast2, Blast3, Blast4, Blast5 };

class Scene;

class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& name() const { return name_; }
    ComponentKind kind() const { return kind_; }
    // Position in the drawing order, 0 for the first drawn.
    int order() const { return order_; }
    // The box as designed; a label's real size follows its text in its font.
    const Box& designBox() const { return designBox_; }

    int left() const { return left_; }
    int top() const { return top_; }
    bool visible() const { return visible_; }
    void hide();

protected:
    Component() = default;
    void setLeft(int left);
    void setTop(int top);
    // Tells the scene's observer; called after every real change, never for a no-op.
    void changed() const;

private:
    friend class Scene;

    const Scene* scene_ = nullptr;
    std::string name_;
    ComponentKind kind_ = ComponentKind::Picture;
    int order_ = 0;
    Box designBox_;
    int left_ = 0;
    int top_ = 0;
    bool visible_ = true;
};

class Picture final : public Component {
public:
    using Component::setLeft;
    using Component::setTop;

    PictureId picture() const { return picture_; }
    int width() const { return designBox().width; }
    int height() const { return designBox().height; }

private:
    friend class Scene;
    PictureId picture_ = PictureId::Background;
};

class Label final : public Component {
public:
    using Component::setLeft;
    using Component::setTop;

    const std::string& text() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }
    Colour fontColour() const { return fontColour_; }

    void setText(std::string text);
    void setFontSize(int points);
    void setFontColour(Colour colour);

private:
    friend class Scene;
    std::string text_;
    std::string fontName_;
    int fontSize_ = 0;
    Colour fontColour_ = kWindowText;
};

class Gauge final : public Component {
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 100;

    int position() const { return position_; }
    // The position moves by delta and is held within the minimum and maximum.
    void step(int delta);

private:
    friend class Scene;
    int position_ = kMinimum;
};

} // namespace zardavi
