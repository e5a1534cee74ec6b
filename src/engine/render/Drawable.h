// A component that the camera sees while it is enabled.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Painter;

class Drawable : public Component {
public:
    // What compares greater is drawn later, in front.
    struct Depth {
        int sortOrder;
        float nearness;
        int id;
        auto operator<=>(const Depth&) const = default;
    };

    // Those that are enabled now, in no particular order.
    static const std::vector<Drawable*>& All();

    // A higher order is drawn over a lower one. Within one order the smaller world z is nearer, then the younger.
    Depth GetDepth() const;
    virtual int SortOrder() const { return 0; }
    // Whether it lies on the screen, over the world and its glow.
    virtual bool OnScreen() const { return false; }
    virtual void Draw(Painter& painter) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot = 0;  // in `All`
};
