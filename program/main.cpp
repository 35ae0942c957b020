/*
 * Entry point: passes the arguments to RunQuillora and returns its exit code.
 */
#include "program/Program.h"

int main(int argc, char **argv)
{
    return RunQuillora(argc, argv);
}
