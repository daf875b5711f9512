#pragma once
// The screens' one way to play a sound effect (SoundEffectType): through the sound manager, with
// the effect switch of the settings as it stands. With the switch off nothing plays, and the
// manager stops the effects still sounding.
void playEffect(int id);
