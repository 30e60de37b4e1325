// The game clock. Everything that waits uses scaled time; a scale of 0 freezes it.
#pragma once

namespace mm::time {

float scale();               // the global time scale: 1 normal, 0 paused
void setScale(float scale);  // negative values are taken as 0
float deltaTime();           // scaled seconds since the last frame
float unscaledDeltaTime();   // real seconds since the last frame
double now();                // scaled seconds since the app started
double realNow();            // real seconds since the app started
long frameCount();           // frames run since the app started
float fixedDeltaTime();      // game seconds between two physics steps (0.02)
// Takes effect from the next frame's steps; a step of 0 or less is refused with a diagnostic line.
void setFixedDeltaTime(float seconds);

}  // namespace mm::time
