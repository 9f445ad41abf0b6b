/* Compiles the engine's exported header as C and takes the address of its exports' types. */
#include "xarocore.h"

int main(void) {
  XaroMessageBoxFn box = 0;
  XaroMessagePumpFn pump = 0;
  return (box == 0 && pump == 0) ? 0 : 1;
}
