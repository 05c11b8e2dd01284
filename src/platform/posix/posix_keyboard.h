#pragma once
#include "platform/keyboard.h"

namespace kaldo {

// Standard input as the keyboard: on a terminal a key is one byte or a whole
// escape sequence; redirected, one byte is one key.
class PosixKeyboard final : public Keyboard {
 public:
  explicit PosixKeyboard(bool inputIsTerminal) : terminal_(inputIsTerminal) {}
  bool TakeKey(int timeoutMs) override;
  void DiscardKeys() override;

 private:
  bool ReadByte(int timeoutMs, unsigned char& byte);
  void SkipEscapeSequence();
  bool terminal_;
  bool ended_ = false;
};

}  // namespace kaldo
