/*
 * Finds a recipe by name and runs it on a canvas, with its words wrapped so that a missing or
 * unreadable number or colour yields the caller's fallback.
 */
#include "assets/tool/art/RecipeBook.h"

#include "assets/tool/art/ArtText.h"

namespace art {

double RecipeArgs::num(size_t i, double fallback) const
{
    double v = 0;
    if (i < words_.size() && parseFloat(words_[i], v)) return v;
    return fallback;
}

Rgba RecipeArgs::color(size_t i, const Rgba& fallback) const
{
    Rgba c;
    if (i < words_.size() && paletteColor(words_[i], c)) return c;
    return fallback;
}

RecipeBook::RecipeBook()
{
    addUiRecipes(*this);
    addIconRecipes(*this);
    addFigureRecipes(*this);
    addSceneryRecipes(*this);
    addWardrobeRecipes(*this);
}

bool RecipeBook::draw(const std::string& name, ArtCanvas& canvas, const std::vector<std::string>& args) const
{
    auto it = recipes_.find(name);
    if (it == recipes_.end()) return false;
    RecipeArgs a(args);
    // False can thus mean an unknown recipe or one that failed.
    return it->second(canvas, a);
}

}  // namespace art
