#pragma once

// What a simulation object stands for: a body's compound (user pointer: the Rigidbody) or a
// collider's own object (user pointer: the Collider), told apart by the user index.
class btCollisionObject;

namespace hb {

class Collider;
class Rigidbody;

namespace bullet {

enum ObjectKind : int { BodyObject = 1, ColliderObject = 2 };

void tagBody(btCollisionObject& object, Rigidbody& body);
void tagCollider(btCollisionObject& object, Collider& collider);
// The body the object moves with: the body itself, or the body a trigger follows; null when static.
Rigidbody* ownerOf(const btCollisionObject& object);
// The collider a contact or hit is on; `childIndex` picks the child of a body's compound.
Collider* colliderOf(const btCollisionObject& object, int childIndex);
bool isTriggerObject(const btCollisionObject& object);

} // namespace bullet
} // namespace hb
