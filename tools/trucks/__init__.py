"""The truck generator's parts: meshes and glTF files, wheels, cabs and chassis parts, cargo, tuning and
the truck asset itself."""
