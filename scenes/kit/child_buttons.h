// A row of buttons, one for each child there may be ("Child0" to "Child7"), each
// with the child's picture and, given a name size, their name below it; the
// shell's showChildButtons dresses and places them.
#pragma once

#include <functional>
#include <vector>

#include "platform/object.h"

namespace mm::kit {

std::vector<Ref<Object>> childButtons(Object& parent, float y, Vec2 size, float nameFont,
                                      const std::function<std::function<void()>(int)>& onPress);

}  // namespace mm::kit
