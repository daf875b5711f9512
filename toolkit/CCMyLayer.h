#pragma once
// The base of the modal overlays: a layer that is its own targeted, swallowing touch handler at
// the priority given to init, with an optional exit callback run when it leaves the stage.
//
// The script hooks (entry ids, exit handler id) are kept as plain numbers: the game has no script
// engine, so they are only recorded and cleared.
#include <vector>

#include "engine/Layer.h"

class CCMyLayer : public eng::Layer {
public:
    using ExitCallback = void (eng::Ref::*)(bool isOk);
    template <class T>
    static ExitCallback exitCallback(void (T::*f)(bool)) {
        return static_cast<ExitCallback>(f);
    }

    static CCMyLayer* create(int priority);
    [[nodiscard]] virtual bool init(int priority);
    ~CCMyLayer() override;

    void onExit() override;
    void registerWithTouchDispatcher() override;

    virtual void registerScriptExitHandler(int handler);
    virtual void unregisterScriptExitHandler();
    // The target is not retained; it must outlive the layer or clear the callback.
    virtual void SetExitCallBack(eng::Ref* target, ExitCallback callback);
    virtual void UnSetExitCallBack();
    // Takes the layer out of its parent, with cleanup.
    virtual void removeSelf();

    void AddMyScheduleScriptEntryID(unsigned id) { scriptEntryIds.push_back(id); }
    // Removes the first id equal to id.
    void DelMyScheduleScriptEntryID(unsigned id);
    void SetIsOk(bool ok) { isOk = ok; }
    bool GetIsOk() const { return isOk; }
    int getPriority() const { return priority; }

protected:
    CCMyLayer() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using eng::Layer::init;

    int priority = 0;
    std::vector<unsigned> scriptEntryIds;
    int scriptExitHandler = 0;
    eng::Ref* exitTarget = nullptr;  // not retained
    ExitCallback exitCallback_ = nullptr;
    bool isOk = false;
    eng::Size winSize;
};
