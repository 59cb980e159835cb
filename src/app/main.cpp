// zantor: the desktop program.
#include "app/startup.h"

int main(int argc, char** argv) { return zantor::RunDesktopProgram(argc, argv); }
