#pragma once

#include "WindowProcedure.h"
#include "Windows.h"

// The one way a peer is tied to its native window: the window's user data holds it. Only the
// program's own windows are asked, so what is read there is always a peer.
inline void TieToWindow(HWND window, void* peer) {
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
}

template <class Peer>
Peer* TiedPeer(HWND window) {
  return reinterpret_cast<Peer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of a class whose windows are created with their peer as the creation
// parameter: the peer learns its window at WM_NCCREATE, the first message, and answers every
// one from then on; once untied, the system's default answers.
template <class Peer>
LRESULT CALLBACK PeerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<Peer*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->TieTo(window);
  }
  Peer* peer = TiedPeer<Peer>(window);
  if (peer == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return Guarded([&] { return peer->Answer(message, wParam, lParam); }, 0);
}
