#pragma once

namespace hb {

// What a mesh renderer draws.
enum class MeshShape {
    None,
    Box,      // size: width, height, depth
    Plane,    // size: x by z, facing +Y
    Sphere,   // size.x: diameter
    Cylinder, // size.x: diameter, size.y: height, axis along Y
    Cone,     // size.x: base diameter, size.y: height, tip up
    Model,    // a glTF file under the asset folder
    Custom,   // a mesh made in code (height fields, text)
};

} // namespace hb
