#pragma once
// The server client's screens: the waiting layer and the message box over the running scene.
// Stateless: start-up keeps one for the program's life and hands it to the profile's client
// (CUserData::setUi).
#include "net/OnlineUi.h"

class OnlineUiLayers : public OnlineUi {
public:
    void showWait() override;
    void hideWait() override;
    bool showMessage(int code) override;
    bool isMessageOpen() const override;
};
