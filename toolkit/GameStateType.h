#pragma once
// The screens a CGameScene builds, by number.
enum GameStateType : int {
    GS_LOGO = 1,
    GS_MAIN_MENU = 2,
    GS_ROLE_CHOOSE_SINGLE = 3,
    GS_ROLE_CHOOSE_ONLINE = 4,
    GS_RUN = 5,
    GS_LOGO_PRE = 7,
    GS_TEACH = 8,
    GS_HELP = 9,
    GS_ABOUT = 10,
};
