/*
 * Hands the command line to the application's run function unchanged.
 */
#include "app/run.h"

int main(int argc, char** argv) { meridel::desktop::run(argc, argv); }
