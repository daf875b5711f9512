#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/tool/art/ArtCanvas.h"

namespace art {

// The words after a recipe's name in an image line, with typed access and defaults.
class RecipeArgs {
public:
    explicit RecipeArgs(const std::vector<std::string>& words) : words_(words) {}
    size_t size() const { return words_.size(); }
    std::string str(size_t i, const std::string& fallback = "") const
    {
        return i < words_.size() ? words_[i] : fallback;
    }
    double num(size_t i, double fallback) const;
    int integer(size_t i, int fallback) const { return static_cast<int>(num(i, fallback)); }
    Rgba color(size_t i, const Rgba& fallback) const;

private:
    const std::vector<std::string>& words_;
};

// Draws a picture of the canvas's size; false when the arguments make no sense.
using Recipe = std::function<bool(ArtCanvas&, const RecipeArgs&)>;

class RecipeBook {
public:
    RecipeBook();  // holds every recipe of the game
    void add(const std::string& name, Recipe recipe) { recipes_[name] = std::move(recipe); }
    bool has(const std::string& name) const { return recipes_.count(name) != 0; }
    // Draws with the named recipe; false (no log) when unknown or the recipe fails.
    bool draw(const std::string& name, ArtCanvas& canvas, const std::vector<std::string>& args) const;

private:
    std::map<std::string, Recipe> recipes_;
};

// Each family of recipes registers itself.
void addUiRecipes(RecipeBook& book);
void addIconRecipes(RecipeBook& book);
void addFigureRecipes(RecipeBook& book);
void addSceneryRecipes(RecipeBook& book);
void addWardrobeRecipes(RecipeBook& book);

// Shared by several families: an icon by name drawn into the box (x, y, size); false when unknown.
bool drawIcon(ArtCanvas& c, const std::string& name, double x, double y, double size);
// A weapon or headgear by its skin name, centred in the box; false when unknown.
bool drawGear(ArtCanvas& c, const std::string& name, double x, double y, double w, double h);

}  // namespace art
