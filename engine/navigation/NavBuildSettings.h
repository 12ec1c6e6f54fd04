#pragma once
// How a navigation surface is built: the walking agent it is built for and
// the voxel grid it is measured on. Designer-set on the NavSurface; the member
// initialisers are the defaults. Metres and degrees.

#include "engine/core/Layers.h"

namespace engine {

template <typename T>
class RecordType;

struct NavBuildSettings {
  // The world a surface is built for: every vertex within this distance of
  // the origin on each axis, and at most kMaxGridCells voxels along either
  // horizontal side. Geometry beyond it is refused before Recast sees it (far
  // out, Recast's grid arithmetic overflows; even 10 km asks for gigabytes).
  static constexpr float kMaxWorldCoordinate = 2000.0f;
  static constexpr int kMaxGridCells = 8192;

  float agentRadius = 0.5f;    // the surface keeps this far from walls
  float agentHeight = 2.0f;    // the clearance a walkable place needs
  float maxClimb = 0.4f;       // the highest step walked up
  float maxSlope = 45.0f;      // the steepest slope walked, in degrees
  float cellSize = 0.3f;       // horizontal voxel size; smaller is finer and slower
  float cellHeight = 0.2f;     // vertical voxel size
  float minRegionArea = 4.0f;  // islands smaller than this (m²) are dropped
  // Built in square tiles this many metres a side, on worker threads; 0
  // builds one tile on the calling thread.
  float tileSize = 32.0f;
  // Which colliders' layers count as level geometry.
  LayerMask layers = kDefaultQueryLayers;

  // Content: every field above by its name.
  static void Describe(RecordType<NavBuildSettings>& type);
};

}  // namespace engine
