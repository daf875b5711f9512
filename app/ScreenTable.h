#pragma once
// The one place that tells the screen registry which screens this build has. Start-up fills it
// before the first scene; tests that go between screens fill it the same way.
namespace ScreenTable {
// Registers every screen (replacing earlier registrations).
void fill();
}  // namespace ScreenTable
