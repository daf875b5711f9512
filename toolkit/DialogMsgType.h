#pragma once
// The message codes of the message box and the texts of the resource pack they show.
#include <cstdint>

enum DialogMsgType : uint16_t {
    MSG_NET_ERROR = 0,
    MSG_NOTICE = 1,
    MSG_SPARE = 2,
    MSG_NOTICE2 = 3,
    MSG_RUN_UPLOADED = 4,
    MSG_SCORE_UPLOADED = 5,
    // Progress cannot be saved, by reason (SaveFailure order); texts 1080..1083.
    MSG_SAVE_DISK_FULL = 90,
    MSG_SAVE_READ_ONLY = 91,
    MSG_SAVE_NOT_A_FILE = 92,
    MSG_SAVE_FAILED = 93,
    MSG_SHOP_SHORT = 100,
    MSG_SHOP_EXCHANGED_10 = 108,
    MSG_SHOP_EXCHANGED_50 = 109,
    MSG_SHOP_EXCHANGED_100 = 110,
    MSG_SHOP_EXCHANGED_200 = 111,
};

// The text number a message code shows; 0 for the codes that show none (6 to 89, 94 to 99).
unsigned DialogMsgText(uint16_t code);
