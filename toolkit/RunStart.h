#pragma once
// Starting a run from a screen (the main menu, the role page, the duel screen): the run itself, or
// the tutorial first while the player has not seen it. The tutorial's flag is spent, and the
// profile saved, only when the tutorial can be started; a failed save raises the save notice.
namespace RunStart {

// Replaces the running scene with the run, or with the tutorial while it is pending, through a
// fade of `fade` seconds when fade > 0. False, with nothing changed, when the screen could not be
// made.
bool runOrTutorial(float fade);

}  // namespace RunStart
