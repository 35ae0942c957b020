#pragma once

// Runs Quillora from start-up to quit and returns the process exit code.
int RunQuillora(int argc, char **argv);
