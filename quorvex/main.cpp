// Placeholder entry until the loading stage lands.
int main() { return 1; }
