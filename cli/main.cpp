#include <cstdio>

int main()
{
    std::puts("brondel-cli: nothing here yet");
    return 0;
}
