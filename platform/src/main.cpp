/*
 * Passes the command line to run, whose result becomes the exit status.
 */
#include "app/run.hpp"

int main(int argc, char** argv) { return meridel::platform::run(argc, argv); }
