// A program that does nothing: linked with one game folder and those below it, it shows that the
// folder calls nothing above itself.
int main() { return 0; }
