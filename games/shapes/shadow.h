// A shadow of a shape picture: a piece with the same picture dropped on it
// while it is empty locks there for good, with the shadows' frame's snap sound;
// any other piece goes straight back to the tray.
#pragma once

#include "platform/object.h"

namespace mm {

class Tess1ItemSlot : public Component {
public:
    MM_COMPONENT(Tess1ItemSlot)
    Ref<Object> onShadow;  // found by their tags when first active
    Ref<Object> onPanel;

    void start() override;
    bool handles(Pointer p) const override { return p == Pointer::Drop; }
    void onPointer(Pointer p, const PointerData& data) override;
    void fields(FieldVisitor& f) override {
        f("onShadow", onShadow);
        f("onPanel", onPanel);
    }

private:
    // A locked piece already sits on this shadow.
    bool filled() const;
};

}  // namespace mm
