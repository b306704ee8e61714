/*
 * Keeps the shared cell by which a Ref learns that its target is gone. The target and its
 * references each count as a holder.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace hall {
namespace detail {

Life::Life(const Life& other) noexcept : cell_(other.cell_) {
  if (cell_) ++cell_->holders;
}

Life& Life::operator=(Life other) noexcept {
  Cell* const held = cell_;
  cell_ = other.cell_;
  other.cell_ = held;
  return *this;
}

Life::~Life() {
  if (cell_ && --cell_->holders == 0) delete cell_;
}

void Life::Begin() {
  if (!cell_) cell_ = new Cell{.holders = 1, .alive = true};
}

// Marks the cell dead for the references that share it, then lets go of it, so a later Begin
// starts a fresh one.
void Life::End() {
  if (cell_) cell_->alive = false;
  *this = Life();
}

void ThrowDeadReference(const std::type_info& pointer) {
  throw std::logic_error("followed an empty reference: " + TypeName(pointer));
}

}  // namespace detail

Tracked::~Tracked() { Expire(); }

std::vector<Tracked*> Tracked::Companions() { return {}; }

const detail::Life& Tracked::life() const {
  life_.Begin();
  return life_;
}

}  // namespace hall
