#pragma once
// The renderer's benchmark and showcase scene, built in code: a level-sized
// field (400 m × 400 m ground, a few hundred props), 30 people walking,
// standing, firing and lying dead, outlines on some of them, smoke and fire,
// a directional light, fog and the day sky, seen from a sniper's hillside,
// with a heads-up display (coins, level, cartridges, a reticle) over it.

namespace engine {
class World;
}

namespace app {

void BuildBenchScene(engine::World& world);

}  // namespace app
