#pragma once
// The image numbers (ids of the image table, data file 2), each named once: here the pictures
// that screens of several families show, in the family tables below the rest. Code outside these
// tables writes a picture by its name, never by its number.

#include "core/logic/ImageIdsFramework.h"
#include "core/logic/ImageIdsMenus.h"
#include "core/logic/ImageIdsOnline.h"
#include "core/logic/ImageIdsRun.h"
#include "core/logic/ImageIdsStages.h"

enum ImageIdType : int {
    // stage 0's backdrop and decorations
    IMG_STAGE0_TREE = 3058,  // the first of its decorations
    IMG_STAGE0_GRASS = 3063,
    IMG_STAGE0_HILLS = 3067,
    IMG_STAGE0_SKY = 3068,

    IMG_MENU_BACKGROUND = 5001,

    // money and counters
    IMG_COIN = 5054,
    IMG_DIAMOND = 5067,
    IMG_SIGN_TIMES = 5120,    // "x"
    IMG_LABEL_LEVEL = 5220,   // "Lv"
    IMG_DIGITS_PRICE = 5152,  // digit strips: ten equal cells
    IMG_DIGITS_COUNT = 5153,

    // the nine-slice frame of the panels
    IMG_PANEL = 5116,

    // two-part buttons: faces and the words on them
    IMG_FACE_LEFT = 5133,
    IMG_FACE_RIGHT = 5134,
    IMG_LABEL_NO = 5130,
    IMG_LABEL_YES = 5132,
    IMG_LABEL_OK = 5241,
    IMG_ROUND_TILE = 5173,
    IMG_ROUND_FACE = 5072,   // the round corner buttons (back, go)
    IMG_LABEL_BACK = 5207,   // "Back"
    IMG_FACE_WIDE = 5135,    // the wide orange face (Again, Items, the shop's cards)
    IMG_TITLE_PLATE = 5073,  // the plate a screen's title sits on

    // the run items' icons
    IMG_ITEM_GOURD = 6101,
    IMG_ITEM_SHIELD = 6102,
    IMG_ITEM_HALO = 6104,
    IMG_ITEM_DOUBLE_GOLD = 6105,
    IMG_ITEM_CLOUD = 6113,
};
