#pragma once

// The mouse pointer as a state: the hourglass or the normal arrow, however
// often either is asked for.
namespace MousePointer {
void busy();
void normal();
bool isBusy();
} // namespace MousePointer
