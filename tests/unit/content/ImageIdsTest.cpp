// The shared image numbers against the built image table: each name stands for the picture it
// says, so a wrong number behind a name shows here and not as a wrong picture on some screen.
#include <vector>

#include "ContentTestDir.h"
#include "core/logic/ImageIds.h"
#include "core/logic/ImageTable.h"

namespace {

const std::string kAssets = KWED_ASSETS_DIR;
// The id of the image table among the pack's data files.
constexpr unsigned long kImageTableFile = 2;

class ImageIds : public ContentDirTest {};

// The table is read from the built pack by the game's manager, so a number that drifted in the
// header and one that moved in the build both fail here. Only the names listed below are covered;
// a new image name needs its own row.
TEST_F(ImageIds, EachNameIsItsPictureInTheBuiltTable) {
    CCResManager* res = loadThroughGame(kAssets + "/res.z");
    ASSERT_NE(res, nullptr);
    std::vector<uint8_t> file;
    ASSERT_TRUE(res->LoadFileData(kImageTableFile, file));
    const ImageTable table = parseImageTable(file.data(), file.size());

    // Pairs a shared number with the frame name its picture must have in the table.
    struct Case {
        int id;
        const char* frame;
    };
    const Case cases[] = {
        {IMG_STAGE0_TREE, "s0_tree.png"},       {IMG_STAGE0_GRASS, "s0_grass.png"},
        {IMG_STAGE0_HILLS, "s0_hills.png"},     {IMG_STAGE0_SKY, "s0_sky.png"},
        {IMG_MENU_BACKGROUND, "bg_menu.png"},   {IMG_COIN, "coin.png"},
        {IMG_DIAMOND, "diamond.png"},           {IMG_SIGN_TIMES, "sign_times.png"},
        {IMG_LABEL_LEVEL, "label_level.png"},   {IMG_DIGITS_PRICE, "digits_price.png"},
        {IMG_DIGITS_COUNT, "digits_count.png"}, {IMG_PANEL, "panel.png"},
        {IMG_FACE_LEFT, "face_left.png"},       {IMG_FACE_RIGHT, "face_right.png"},
        {IMG_LABEL_NO, "label_no.png"},         {IMG_LABEL_YES, "label_yes.png"},
        {IMG_LABEL_OK, "label_ok.png"},         {IMG_ROUND_TILE, "tile_round.png"},
        {IMG_ROUND_FACE, "btn_round.png"},      {IMG_LABEL_BACK, "label_back.png"},
        {IMG_FACE_WIDE, "face_third.png"},      {IMG_TITLE_PLATE, "plate_title.png"},
        {IMG_ITEM_GOURD, "item_gourd.png"},     {IMG_ITEM_SHIELD, "item_shield.png"},
        {IMG_ITEM_HALO, "item_halo.png"},       {IMG_ITEM_DOUBLE_GOLD, "item_doublegold.png"},
        {IMG_ITEM_CLOUD, "item_cloud.png"},
    };
    for (const Case& c : cases) {
        // Turns the image number into a position in the table's image list, negative when the
        // number is absent. The assertion must stay ahead of the lookup, since a negative position
        // cast to size_t would read outside the list.
        const int index = table.imageIndex(c.id);
        ASSERT_GE(index, 0) << c.id;
        EXPECT_EQ(table.images[size_t(index)].frameName, c.frame) << c.id;
    }
}

}  // namespace
