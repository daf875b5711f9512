#pragma once
// The image numbers of the pictures every screen shares: panels, buttons, digits, the status bar.
// Each number is named once: here, or in core/logic/ImageIds.h when several families share it.

constexpr int IMG_BTN_SHOP_ADD = 5056;
constexpr int IMG_ICON_FRAME = 5068;
constexpr int IMG_ICON_LEVEL = 5070;
constexpr int IMG_BAR_EXP = 5074;
constexpr int IMG_BAR_FRAME = 5076;
constexpr int IMG_STAND_PREVIEW = 5110;
constexpr int IMG_PLATE_NAME = 5140;
constexpr int IMG_BTN_SHOP = 5141;
constexpr int IMG_DIGITS_LEVEL = 5150;
constexpr int IMG_DIGITS_SMALL = 5151;
constexpr int IMG_GOLD_PILE = 5164;
constexpr int IMG_DIAMOND_BIG = 5165;
constexpr int IMG_LABEL_CANCEL = 5242;
constexpr int IMG_BTN_ROUND_LOCKED = 5345;
constexpr int IMG_FRAME_NOTICE = 5347;
constexpr int IMG_SIGN_MILLION = 6015;
constexpr int IMG_PANEL_FRIENDS = 7401;
constexpr int IMG_PANEL_INNER = 7402;
constexpr int IMG_ROW_INNER = 7403;  // the name box and the result line
constexpr int IMG_ROW_FRAME = 7404;  // behind the search button
constexpr int IMG_LABEL_LV = 7412;
constexpr int IMG_DIGITS_FRIEND = 7413;
constexpr int IMG_PANEL_INFO = 7445;
