#pragma once

#include "platform/render/MeshData.hpp"
#include "streaming/BorderSpans.hpp"

#include <functional>

namespace hb {

// The look of the fence that shows where the world ends: timber posts set in the ground every few
// metres along a border span, two rails on their inner side. Only a picture: the border's walls are
// what stops a truck.
struct FenceShape {
    float postSpacing = 3.0f; // m, at most
    float postWidth = 0.18f;
    float postHeight = 1.15f; // over the ground
    float postFooting = 0.5f; // under it, so a post on a slope shows no gap
    float railHeights[2] = {0.5f, 0.95f};
    float railDepth = 0.18f;
    float railThickness = 0.06f;
};

// The fence along `span` in world space, its inner face `faceInset` metres inside the span's side
// (where the wall's face is, so a truck stops against the rails). Each post stands on
// `groundAt(x, z)`, and the rails follow the posts over the ground.
MeshData fenceMesh(const BorderSpan& span, float faceInset,
                   const std::function<float(float, float)>& groundAt, const FenceShape& shape = {});

} // namespace hb
