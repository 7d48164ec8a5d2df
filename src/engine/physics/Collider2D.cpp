/*
 * Enrols a collider in the runtime's trigger step when enabled and withdraws it when disabled.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"

namespace rovane {

void Collider2D::OnEnable() { runtime().physics2D().Add(*this); }

void Collider2D::OnDisable() { runtime().physics2D().Remove(*this); }

}  // namespace rovane
