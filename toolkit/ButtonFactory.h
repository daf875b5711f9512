#pragma once
// The game's two-image buttons: the pressed image is a second copy of the normal one, scaled 0.95
// and shifted by a fortieth of its size, so the button shrinks about its centre while held.
#include "engine/MenuItem.h"

namespace eng {
class Node;
}

namespace ButtonFactory {

// A button of one picture; null when the picture is missing.
eng::MenuItemSprite* imageButton(int imageId, eng::Ref* target, eng::MenuHandler handler);
// A button face with a label picture centred on it; null when the face is missing.
eng::MenuItemSprite* labelButton(int faceId, int labelId, eng::Ref* target, eng::MenuHandler handler);
// Scales image 0.95 and moves it by (width / 40, height / 40), as a pressed image.
void makePressedImage(eng::Node* image);

}  // namespace ButtonFactory
