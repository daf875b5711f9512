#pragma once
// What the server client needs of the screens: the waiting layer and the message box. The app sets
// an implementation on CUserData; with none, the client shows nothing (tests, headless tools).
// The message box reports its closing back through CUserData::messageBoxClosed(code).

class OnlineUi {
public:
    virtual ~OnlineUi() = default;
    virtual void showWait() = 0;
    virtual void hideWait() = 0;
    // Shows message `code`; false, and nothing shown, while another message box is open.
    virtual bool showMessage(int code) = 0;
    virtual bool isMessageOpen() const = 0;
};
