#pragma once
// One track segment on screen: the tiles of its map record in batch nodes (scaled 1.06, column 0
// centred on the origin), and the nodes of what the track put on it: decorations, the overlay
// platform, coins, the item box, the enemy and the cloud or diamond pick-up. The segment's run
// data (its counters and flags) is the track core's TrackSegment; this node draws it.
#include <array>
#include <cstdint>
#include <memory>

#include "toolkit/CCMySpriteBatchNode.h"
#include "track/logic/TrackTypes.h"

class CCSpineNode;
class CGameEnemy;
class CGameTools;
class MapRecord;
class TileDefs;
struct TrackSegment;

class CCMapNode : public CCMySpriteBatchNode {
public:
    static constexpr int kObjectZ = 14;
    static constexpr int kPlatformZ = 12;
    static constexpr int kSpecialZ = 11;
    static constexpr int kDustZ = 13;
    static constexpr float kItemLift = 40.0f;  // an item box stands this far above its place
    static constexpr float kCoinLift = 20.0f;  // a coin likewise

    // A segment of map record resId read from the resource pack (data files 4 and the record).
    // Null when the record cannot be had or is broken.
    static CCMapNode* create(long resId);
    // A segment drawn from an already read record and tile definitions (either may be null: no
    // tiles are drawn then).
    static CCMapNode* create(long resId, std::shared_ptr<const MapRecord> record, const TileDefs* defs);
    [[nodiscard]] virtual bool init(long resId);
    [[nodiscard]] virtual bool init(long resId, std::shared_ptr<const MapRecord> record, const TileDefs* defs);

    // Creates the nodes of whatever the segment holds that this node does not show yet. A coin of
    // double gold plays its doubled loop.
    void syncObjects(const TrackSegment& segment, bool doubleGold);
    // The enemy object again (the track replaced it).
    void replaceEnemy(const TrackSegment& segment);

    long getResId() const { return mapResId; }
    const MapRecord* getRecord() const { return record_.get(); }
    int tileSpriteCount() const { return tileSprites_; }

    long mapResId = -1;
    CCMapNode* overlayNode = nullptr;  // the platform on this segment, a child
    CGameEnemy* enemy = nullptr;       // children
    CGameTools* item = nullptr;
    std::array<CGameTools*, COIN_SLOTS> coins{};
    CCSpineNode* specialPickup = nullptr;

protected:
    CCMapNode() = default;
    template <class T, class... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    using CCMySpriteBatchNode::init;

private:
    void DrawBG(const TileDefs& defs);
    void addDecorations(const TrackSegment& segment);
    void addEnemy(const TrackSegment& segment);

    std::shared_ptr<const MapRecord> record_;
    std::unique_ptr<TileDefs> ownDefs_;  // read by the one-argument init
    int tileSprites_ = 0;
    size_t decorationsShown_ = 0;
};
