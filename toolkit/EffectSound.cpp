/*
 * Reads the effect switch anew on each call, so a changed setting counts from the next sound.
 */
#include "toolkit/EffectSound.h"

#include "core/CCSoundManager.h"

void playEffect(int id) { CCSoundManager::shared()->setEffect(CCSoundManager::IsEffect(), id); }
