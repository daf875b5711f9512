#pragma once
// The scrolling track of a run: twelve segments end to end, generated fresh or rebuilt from a duel
// opponent's record. The track core holds the data and rules (state() is the layer's fields as the
// run reads and writes them); this layer owns the segment nodes and shows what the core reports.
#include <array>
#include <memory>

#include "engine/Layer.h"
#include "track/TrackHost.h"
#include "track/logic/TrackEvent.h"
#include "track/logic/TrackState.h"

class CCMapNode;
class CGameObject;
class MapLibrary;
class TrackCore;

class CMyMapLayer : public eng::Layer {
public:
    static CMyMapLayer* create();
    [[nodiscard]] bool init() override;
    ~CMyMapLayer() override;

    // One track update of dt seconds, with the runner's state as the run handed it in.
    void mapUpdate(float dt);
    static int addTotalGoldScore(int gold, long distance);

    TrackState& state();
    const TrackState& state() const;
    TrackCore& core() { return *core_; }

    // The theme of a run: the replayed opponent's stage in a duel replay, else the selected stage
    // when owned, else 0; stages 1 and 2 exchanged.
    static int chooseTheme();

    std::array<CCMapNode*, TRACK_SLOTS> segments{};  // children, tag = slot
    CCMapNode* overlayNode = nullptr;                // the platform made last
    CGameObject* runner = nullptr;                   // handed in by the run every tick (not retained)
    TrackHost* host = nullptr;                       // the run this track belongs to (not retained)
    bool shieldShowing = false;                      // the run's shield effect is on screen

protected:
    CMyMapLayer();
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void applyEvents(const TrackEvents& events);
    void placeSegment(int slot);
    void removeSegment(int slot);

    std::unique_ptr<MapLibrary> maps_;
    std::unique_ptr<TrackCore> core_;
};
