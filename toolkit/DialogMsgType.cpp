/*
 * Maps a message code to a text number by table for the lowest codes and by offset above them; 92
 * gives 1080 + 2 = 1082, and 108 gives 1057.
 */
#include "toolkit/DialogMsgType.h"

unsigned DialogMsgText(uint16_t code) {
    static constexpr unsigned kLowTexts[] = {1030, 1031, 1032, 1033, 1035, 1035};
    if (code < sizeof kLowTexts / sizeof kLowTexts[0]) return kLowTexts[code];
    if (code >= MSG_SAVE_DISK_FULL && code <= MSG_SAVE_FAILED) return 1080u + (code - MSG_SAVE_DISK_FULL);
    if (code == MSG_SHOP_SHORT) return 1072;
    if (code > MSG_SHOP_SHORT) return code + 949u;
    return 0;
}
