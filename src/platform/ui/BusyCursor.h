#pragma once
// The busy (hourglass) pointer.
//
// BusyCursor shows the wait pointer for its lifetime. setHourglass()/setDefaultArrow() are the
// program-wide switch the older code uses: a busy loop sets the hourglass at its start and the
// arrow at its end, and the common error box sets the arrow so that a failure never leaves the
// hourglass behind. setDefaultArrow() removes every override pointer; a BusyCursor alive across
// it then leaves the pointer alone when it ends.

namespace mvx::ui {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  unsigned generation_;
};

// Shows the wait pointer; does nothing when it is already shown.
void setHourglass();
// Back to the normal arrow: removes every override pointer.
void setDefaultArrow();
// True when the wait pointer is shown.
bool isHourglass();

}  // namespace mvx::ui
