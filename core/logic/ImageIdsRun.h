#pragma once
// The image numbers of the run: its HUD, items, buffs, obstacles and the tutorial.
// Each number is named once: here, or in core/logic/ImageIds.h when several families share it.

constexpr int IMG_ORNAMENT = 5075;
constexpr int IMG_CARD_CELL = 5100;
constexpr int IMG_HUD_TIMES = 5128;  // the gold row's "x", drawn clear of the coin
constexpr int IMG_FACE_PAUSE = 5136;
constexpr int IMG_MARK_DONE = 5166;
constexpr int IMG_LABEL_MAINMENU = 5222;
constexpr int IMG_TITLE_RECORDS = 5229;
constexpr int IMG_LABEL_AGAIN = 5234;
constexpr int IMG_TITLE_LEVELUP = 5305;
constexpr int IMG_LABEL_SKIPTUTORIAL = 5316;
constexpr int IMG_BUFF_FRAME = 6130;
constexpr int IMG_LABEL_DUEL = 7442;
constexpr int IMG_LABEL_MAINMENU_DUEL = 7443;
