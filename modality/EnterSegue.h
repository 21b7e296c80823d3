#pragma once

namespace kv::ui {
class Control;
class Window;
} // namespace kv::ui

// A memo that holds one value (a PIX key, a PIX QR code) takes no line break: Enter there moves
// on to the next field, as it does in every other field of the window, and never writes a
// break into the value (a key or a code with one would be stored broken). The memo's own key
// handler keeps every other key.
void EnterSegue(kv::ui::Window &janela, kv::ui::Control &memo);
