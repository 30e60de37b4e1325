/*
 * Judges a drop by comparing sprites. A match moves the piece into the slots' frame, tags it
 * atPlace and takes it out of raycasts, so it can't be picked up again; another piece is sent back
 * through its own goHome. Submit counts that tag and the piece's delayed moveBack tests it, so it
 * has to be set during the drop.
 */
#include "games/shapes/shadow.h"

#include "games/shapes/piece.h"
#include "games/shapes/tags.h"
#include "platform/audio.h"
#include "platform/ui.h"

namespace mm {

namespace tags = shapes::tags;

void Tess1ItemSlot::start() {
    onShadow = findWithTag(tags::onShadow);
    onPanel = findWithTag(tags::onPanel);
}

void Tess1ItemSlot::onPointer(Pointer, const PointerData& data) {
    Object* dropped = data.dragged.get();
    if (!dropped || dropped->tag == tags::Panel) return;
    Image* picture = dropped->get<Image>();
    Image* shadow = object().get<Image>();
    if (picture && shadow && picture->sprite == shadow->sprite && !filled()) {
        // The parent changes first because localPosition is relative to it.
        if (onShadow) dropped->setParent(onShadow.get());
        dropped->localPosition = object().localPosition;
        dropped->tag = tags::atPlace;
        picture->raycastTarget = false;
        if (auto* snap = onShadow ? onShadow->get<AudioSource>() : nullptr) snap->playOneShot(snap->clip);
    } else if (auto* piece = dropped->get<Tess1DragDrop>()) {
        piece->goHome();
    }
}

// Exact comparison works because a locked piece was given this very localPosition. Without the
// test, two pieces with the same picture could lock on one shadow and both be counted.
bool Tess1ItemSlot::filled() const {
    if (!onShadow) return false;
    for (auto& piece : onShadow->children())
        if (piece->tag == tags::atPlace && piece->localPosition == object().localPosition) return true;
    return false;
}

}  // namespace mm
