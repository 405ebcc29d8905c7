#include <cstdio>

int main() {
  std::puts("lumeva: client skeleton");
  return 0;
}
