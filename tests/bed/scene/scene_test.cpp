// The scene model: the catalogue as built, and the component operations with
// the change notices the view repaints from.
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zardavi {
namespace {

// The expected order is not the numeric one: Image3 comes after Label2, and Image7 before Image6.
// Adding, removing or moving a component in the catalogue means changing this list too.
TEST(SceneCatalogue, HoldsTheThirtyOneComponentsInDrawingOrder)
{
    Scene scene;
    const std::vector<std::string> expected = {
        "Image1", "Image2", "Image4", "Image5", "Label1", "Label2", "Image3", "Label3", "Label4", "Label5",
        "Image7", "Image6", "Image8", "Image9", "Image10", "Image11", "Image12", "Image13", "Image14", "Image15",
        "Image16", "Image17", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
        "ProgressBar1"};
    std::vector<std::string> names;
    for (const Component* c : scene.components()) {
        names.push_back(c->name());
        // The name has just been pushed, so the component's own index is the size less one: Image1
        // must report 0 and ProgressBar1, the last of the thirty-one, 30.
        EXPECT_EQ(c->order(), static_cast<int>(names.size()) - 1);
        EXPECT_TRUE(c->visible()) << c->name();
        // Compares addresses, so a lookup by name must lead to the very object in the list and not
        // to an equal copy.
        EXPECT_EQ(scene.find(c->name()), c);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(scene.find("Image18"), nullptr);
}

// Ties the public members to their names, kinds and boxes, which a swapped pair of members would
// break. The rows are a sample of the catalogue, and their pointers are good only while this scene
// lives.
TEST(SceneCatalogue, NamedMembersAreTheCatalogueEntries)
{
    Scene scene;
    struct Row {
        const Component* member;
        const char* name;
        ComponentKind kind;
        Box box;
    };
    const Row rows[] = {
        {&scene.Image1, "Image1", ComponentKind::Picture, {0, 0, 1024, 768}},
        {&scene.Image2, "Image2", ComponentKind::Picture, {480, 592, 73, 81}},
        {&scene.Image3, "Image3", ComponentKind::Picture, {232, 160, 73, 73}},
        {&scene.Image4, "Image4", ComponentKind::Picture, {528, 616, 17, 17}},
        {&scene.Image6, "Image6", ComponentKind::Picture, {304, 280, 65, 65}},
        {&scene.Image9, "Image9", ComponentKind::Picture, {263, 383, 68, 74}},
        {&scene.Image12, "Image12", ComponentKind::Picture, {184, 616, 9, 17}},
        {&scene.Image17, "Image17", ComponentKind::Picture, {368, 392, 73, 73}},
        {&scene.Label1, "Label1", ComponentKind::Label, {624, 8, 31, 13}},
        {&scene.Label8, "Label8", ComponentKind::Label, {320, 224, 3, 13}},
        {&scene.Label13, "Label13", ComponentKind::Label, {816, 40, 49, 13}},
        {&scene.ProgressBar1, "ProgressBar1", ComponentKind::Gauge, {112, 8, 193, 17}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.member->name(), row.name);
        EXPECT_EQ(row.member->kind(), row.kind) << row.name;
        EXPECT_EQ(row.member->designBox(), row.box) << row.name;
        // The design box is fixed by the catalogue while left and top can be moved by a setter; in
        // a fresh scene the two must still agree.
        EXPECT_EQ(row.member->left(), row.box.left) << row.name;
        EXPECT_EQ(row.member->top(), row.box.top) << row.name;
    }
}

TEST(SceneCatalogue, PictureBoxesShowTheirPictures)
{
    Scene scene;
    EXPECT_EQ(scene.Image1.picture(), PictureId::Background);
    EXPECT_EQ(scene.Image2.picture(), PictureId::PlayerPlane);
    EXPECT_EQ(scene.Image3.picture(), PictureId::EnemyPlane);
    for (const Picture* p : {&scene.Image4, &scene.Image5, &scene.Image11, &scene.Image12})
        EXPECT_EQ(p->picture(), PictureId::Projectile) << p->name();
    // Pairs run in the order the blast pictures are numbered, from Blast1 up, while the image
    // numbers run down: Image10 and Image17 come first, Image6 and Image13 last.
    const std::pair<const Picture*, const Picture*> blastSets[] = {
        {&scene.Image10, &scene.Image17}, {&scene.Image9, &scene.Image16}, {&scene.Image8, &scene.Image15},
        {&scene.Image7, &scene.Image14}, {&scene.Image6, &scene.Image13}};
    int frame = 0;
    for (const auto& [enemy, player] : blastSets) {
        // Counts on from Blast1, so the five blast ids must stay consecutive in the enum. The
        // first pair gets Blast1 + 0 and the fifth Blast1 + 4; an id put between them would shift
        // the later pairs.
        const auto id = static_cast<PictureId>(static_cast<int>(PictureId::Blast1) + frame++);
        EXPECT_EQ(enemy->picture(), id) << enemy->name();
        EXPECT_EQ(player->picture(), id) << player->name();
    }
}

TEST(SceneCatalogue, LabelsStartWithTheWindowFontAndTheirDesignTexts)
{
    Scene scene;
    EXPECT_EQ(scene.Label3.text(), "Találatok:");
    EXPECT_EQ(scene.Label6.text(), "Élet:");
    EXPECT_EQ(scene.Label9.text(), "Rakéta Betöltése");
    EXPECT_EQ(scene.Label10.text(), "Rakéták Száma:");
    EXPECT_EQ(scene.Label11.text(), "Kilépés: \" q \"");
    EXPECT_EQ(scene.Label13.text(), "Info:   \" i \"");
    // Label1 is the odd one out: its design text is its own name, where the other labels without a
    // caption start empty.
    EXPECT_EQ(scene.Label1.text(), "Label1");
    for (const Label* l : {&scene.Label2, &scene.Label4, &scene.Label5, &scene.Label7, &scene.Label8, &scene.Label12})
        EXPECT_EQ(l->text(), "") << l->name();
    for (const Component* c : scene.components()) {
        if (c->kind() != ComponentKind::Label)
            continue;
        // The kind test above is what makes this downcast valid; the cast itself checks nothing.
        const auto& label = static_cast<const Label&>(*c);
        EXPECT_EQ(label.fontName(), "Tahoma");
        EXPECT_EQ(label.fontSize(), 8);
        EXPECT_EQ(label.fontColour(), kWindowText);
    }
    EXPECT_EQ(scene.ProgressBar1.position(), 0);
}

// Keeps one name per notice in the order they arrive, repeats included, so a test can check both
// how many notices came and in what order.
struct Recorder : SceneObserver {
    std::vector<std::string> changed;
    void componentChanged(const Component& c) override { changed.push_back(c.name()); }
};

// Mixes calls that change something with calls that set the value already held. A setter that
// skipped its comparison would announce too much and cause needless repaints.
TEST(SceneOperations, OnlyRealChangesAreAnnounced)
{
    Scene scene;
    Recorder recorder;
    scene.setObserver(&recorder);

    scene.Image3.setLeft(232);   // unchanged
    scene.Image3.setLeft(-400);  // changed
    scene.Image3.setTop(160);    // unchanged
    scene.Label5.setText("");    // unchanged
    scene.Label5.setText("GAME OVER");
    scene.Label5.setFontSize(8); // unchanged
    scene.Label5.setFontSize(40);
    scene.Label5.setFontColour(kWindowText); // unchanged
    scene.Label5.setFontColour({255, 0, 0});
    scene.Image2.hide();
    scene.Image2.hide(); // already hidden
    // The gauge starts at 0, so this step is cut back to 0 and counts as no change: the notice
    // depends on the resulting position, not on the delta asked for.
    scene.ProgressBar1.step(-10); // already at the minimum
    scene.ProgressBar1.step(+10);

    // Thirteen calls leave six notices. Label5 appears three times, for its text, its size and its
    // colour, because notices are not merged per component.
    EXPECT_EQ(recorder.changed, (std::vector<std::string>{"Image3", "Label5", "Label5", "Label5", "Image2",
                                                          "ProgressBar1"}));
    EXPECT_FALSE(scene.Image2.visible());
    EXPECT_EQ(scene.Image3.left(), -400);
}

// Covers steps that land exactly on a limit, such as 90 + 10, and steps that would pass it, such
// as 30 - 50, which must stop at 0 and not reach -20.
TEST(SceneOperations, TheGaugeStepsWithinZeroToOneHundred)
{
    struct Row {
        int from, delta, to;
    };
    const Row rows[] = {{0, +100, 100}, {100, +10, 100}, {100, -100, 0}, {0, -100, 0},
                        {90, +10, 100}, {50, +10, 60}, {30, -50, 0}, {0, +10, 10}};
    for (const Row& row : rows) {
        Scene scene;
        // There is no setter used here: the start value is reached by a first step from 0, so a
        // row's from must itself lie between 0 and 100.
        scene.ProgressBar1.step(row.from);
        scene.ProgressBar1.step(row.delta);
        EXPECT_EQ(scene.ProgressBar1.position(), row.to) << row.from << " + " << row.delta;
    }
}

// What a new game starts from: every component as the catalogue made it,
// whatever a game did to it, and the view told of all of them.
TEST(SceneRestore, PutsEveryComponentBackAsMade)
{
    Scene scene;
    // A second scene that nobody touches serves as the reference, so the test needs no table of
    // start values of its own.
    const Scene made;
    for (Component* c : scene.components()) {
        if (c->kind() == ComponentKind::Picture) {
            auto& picture = static_cast<Picture&>(*c);
            picture.setLeft(-400);
            // The offsets are relative, so the new top differs from the old one whatever the
            // catalogue says; a component left unchanged would prove nothing about the restore.
            picture.setTop(c->top() + 7);
        } else if (c->kind() == ComponentKind::Label) {
            auto& label = static_cast<Label&>(*c);
            label.setLeft(c->left() + 3);
            label.setTop(-5);
            label.setText("GAME OVER");
            label.setFontSize(40);
            label.setFontColour({0, 128, 0});
        } else {
            // Steps the named member and not c, which works because ProgressBar1 is the one
            // component that is neither a picture nor a label.
            scene.ProgressBar1.step(+60);
        }
        c->hide();
    }
    // Attached only after the changes above, so the record holds nothing but the notices that the
    // restore sends.
    Recorder recorder;
    scene.setObserver(&recorder);

    scene.restoreStart();

    std::vector<std::string> all;
    // Both scenes list their components in the same catalogue order, so equal indices mean the
    // same component in each.
    for (std::size_t k = 0; k < scene.components().size(); ++k) {
        const Component& c = *scene.components()[k];
        const Component& m = *made.components()[k];
        all.push_back(c.name());
        EXPECT_EQ(c.left(), m.left()) << c.name();
        EXPECT_EQ(c.top(), m.top()) << c.name();
        EXPECT_TRUE(c.visible()) << c.name();
        if (c.kind() == ComponentKind::Label) {
            const auto& label = static_cast<const Label&>(c);
            const auto& madeLabel = static_cast<const Label&>(m);
            EXPECT_EQ(label.text(), madeLabel.text()) << c.name();
            EXPECT_EQ(label.fontName(), madeLabel.fontName()) << c.name();
            EXPECT_EQ(label.fontSize(), madeLabel.fontSize()) << c.name();
            EXPECT_EQ(label.fontColour(), madeLabel.fontColour()) << c.name();
        }
    }
    EXPECT_EQ(scene.ProgressBar1.position(), 0);
    // Demands exactly one notice per component, in catalogue order. A restore that went through
    // the single setters could announce a label several times, once for each property, and fail
    // here.
    EXPECT_EQ(recorder.changed, all);
}

} // namespace
} // namespace zardavi
