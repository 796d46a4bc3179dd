// The client executable (see main/ClientMain.h).
#include "main/ClientMain.h"

int main(int argc, char** argv) { return client::runClient(argc, argv); }
