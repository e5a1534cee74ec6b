// Values of any type that a node carries for whoever finds it later, such as the goods id of something on sale.
#pragma once

#include <any>
#include <vector>

#include "engine/scene/Component.h"

class UIViewItemParam : public Component {
public:
    // A text goes in as a std::string.
    void AddParams(const std::vector<std::any>& objs) { mParams.insert(mParams.end(), objs.begin(), objs.end()); }
    std::vector<std::any>& GetParams() { return mParams; }

    // Null outside the list. std::any_cast<T>(GetParam(0)) is null then too, and for another type.
    const std::any* GetParam(int index) const;

private:
    std::vector<std::any> mParams;
};
