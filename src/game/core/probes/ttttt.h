// Lays still bullets along the path that its children mark, so that a pattern can be judged in a developer's scene;
// and turns the corners of a polygon collider into such marks.
#pragma once

#include "engine/scene/Component.h"

class ttttt : public Component {
public:
    static void Describe(Fields<ttttt>& fields);

    // Six bullets from each child towards the next, the first on the child. They stay where they are laid.
    void CreateBullet();
    // In place of the marks beneath the collider's object, one child "Point_<k>" on each of its corners.
    void CreatePoint();

    std::string bullet;  // The template to lay.

private:
    void OnFirstFrame() override { CreateBullet(); }
};
