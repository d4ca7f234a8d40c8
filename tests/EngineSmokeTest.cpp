/*
 * Creates one object in a World and runs one frame; no assertions.
 */
#include <gtest/gtest.h>
#include "engine/World.h"
TEST(Smoke, Builds) { World w; w.create("a"); w.frame(0.016); }
