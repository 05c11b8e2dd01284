#pragma once

namespace kaldo {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Takes one waiting key, waiting up to timeoutMs for one. An input that
  // has ended counts as no key (the wait still lasts timeoutMs).
  virtual bool TakeKey(int timeoutMs) = 0;
  // Throws away every key typed so far.
  virtual void DiscardKeys() = 0;
};

}  // namespace kaldo
