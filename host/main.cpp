// The executable's entry: the packaged Python program lives in "app"
// beside the executable.
#include "app/host_entry.h"

int main(int argc, char** argv) { return app::runHost(argc, argv, std::make_shared<hesk::BundledRuntimeHost>()); }
