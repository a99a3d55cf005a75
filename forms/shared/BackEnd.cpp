/*
 * Keeps one unowned, process-wide pointer, which CurrentBackEnd looks up afresh on every call.
 */
#include "BackEnd.h"

namespace {

BackEnd*& Chosen() {
  static BackEnd* chosen = nullptr;
  return chosen;
}

}  // namespace

BackEnd& CurrentBackEnd() {
  return Chosen() != nullptr ? *Chosen() : NativeBackEnd();
}

void UseBackEnd(BackEnd* backEnd) {
  Chosen() = backEnd;
}
