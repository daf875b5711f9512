#pragma once
// The image numbers of online play: friends, mail, duels, reward boxes and the daily reward.
// Each number is named once: here, or in core/logic/ImageIds.h when several families share it.

constexpr int IMG_FACE_QUICKMATCH = 5217;
constexpr int IMG_MARK_DAY = 5307;  // + k: 5308, 5309
constexpr int IMG_BOX_WIN = 7102;   // + 3 k
constexpr int IMG_BTN_MESSAGE = 7405;
constexpr int IMG_BTN_REPLY = 7407;
constexpr int IMG_LABEL_REPLY = 7408;
constexpr int IMG_BTN_ADD = 7409;
constexpr int IMG_LABEL_ADD = 7410;
constexpr int IMG_LABEL_SEND = 7411;
constexpr int IMG_BTN_MAIL = 7414;
constexpr int IMG_TAB_FACE = 7415;
constexpr int IMG_TAB_FACE_ON = 7416;
constexpr int IMG_BTN_CHALLENGE = 7418;
constexpr int IMG_BTN_SEARCH = 7419;
constexpr int IMG_LABEL_DELETE = 7420;
constexpr int IMG_LABEL_CHALLENGE = 7423;
constexpr int IMG_MARK_VS = 7424;  // the online entry: the duel mark
constexpr int IMG_DAY_COLUMN = 7428;
constexpr int IMG_LABEL_DAY1 = 7429;
