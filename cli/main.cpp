#include <cstdio>
int main() { std::puts("telvo-menu: under construction"); }
