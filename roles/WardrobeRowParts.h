#pragma once
// The pieces of a wardrobe row: the item's icon in its frame, the equip / wear / take-off button,
// the price button (the currency's icon and the price on the button face) and the lock plate
// that shows the level from which an item sells for gold. Each is null when its base picture is
// missing.
#include <cstdint>

#include "engine/MenuItem.h"

namespace eng {
class Sprite;
}

namespace WardrobeRowParts {

// The frame picture with the icon centred on it.
eng::Sprite* iconFrame(int frameId, int iconId);
// The button face squeezed to 0.9 of its width with a label centred on it; pressed, to 0.85.
eng::MenuItemSprite* wearButton(int labelId, eng::Ref* target, eng::MenuHandler handler);
// The button face with the gold or diamond icon and the price; pressed, the whole at 0.85.
eng::MenuItemSprite* priceButton(bool inGold, int32_t price, eng::Ref* target, eng::MenuHandler handler);
// The plate with its lock and the level, upright at its own size.
eng::Sprite* lockPlate(int level);

}  // namespace WardrobeRowParts
