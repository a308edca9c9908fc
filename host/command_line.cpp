/*
 * Answers help and version requests before any window exists. arguments drops the program name.
 * informationRequest looks through every argument, so the option counts anywhere on the line, and
 * it returns the text to print. When it returns nothing, main hands the arguments on to the
 * client.
 */
#include "host/command_line.h"

#include <algorithm>

namespace host {
namespace {

constexpr const char* kUsage =
    R"(Usage: ombex [--debug] [PAGE_URL [PID_FILE [ASSETS_DIR]]]

Shows the user interface of a Python program.

Without a page URL the client runs in production mode: the Python program
packaged beside the executable starts inside the client's own process.

With a page URL it connects to a Python program running elsewhere:
  tcp://HOST:PORT          a TCP socket
  /path/to/socket          a Unix-domain socket
  http://HOST:PORT/PATH    a web socket (https:// for a secure one)
  mock                     a built-in backend with no Python program

  PID_FILE                 file to write the client's process id to
  ASSETS_DIR               directory the program's asset names are read from

Options:
  --debug                  print the client's diagnostic lines
  -h, --help               print this help and exit
  --version                print the version and exit

Environment:
  TUNDEL_HIDE_WINDOW_ON_START   keep the window hidden after the first frame
  QT_QPA_PLATFORM               Qt platform plugin (e.g. xcb, wayland, offscreen)
  QT_SCALE_FACTOR               scale the whole user interface
)";

bool has(const std::vector<std::string>& args, const char* option) {
  // Matches whole arguments only, so "-hv" or "--help=1" are not requests.
  return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace

std::vector<std::string> arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<std::string> informationRequest(const std::vector<std::string>& args) {
  // Help is tested first, so "--version --help" prints the usage text.
  if (has(args, "--help") || has(args, "-h")) return std::string(kUsage);
  // OMBEX_VERSION must expand to a string literal, because it is joined to the adjacent literals
  // at compile time.
  if (has(args, "--version")) return std::string("ombex " OMBEX_VERSION "\n");
  return std::nullopt;
}

}  // namespace host
