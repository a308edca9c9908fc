/*
 * Holds the Python bootstrap script and fills in its placeholders. fillBootstrapTemplate turns
 * each value into a JSON literal, which Python reads as the same string or list, and substitutes
 * it textually into the raw string. The filled script reads TUNDEL_HESK_BRIDGE_EXIT_PORT from the
 * environment at start, which initBridges puts there when absent.
 */
#include "app/native_runtime/bootstrap_template.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace app {

// Runs in order: environment defaults, a ctypes hook that tries an existing path, iOS Frameworks
// or the Android native directory before the normal lookup, the log file, line-buffered tees for
// stdout and stderr, then sys.exit replaced by tundel_exit, which flushes, sends the code as UTF-8
// text to the exit port and closes the log. The module runs as __main__ and __mp_main__;
// SystemExit supplies its code, any other exception prints a traceback and gives 100, and
// tundel_exit runs at the end in every case.
const char* const kBootstrapTemplate = R"PY(
import os, sys

os.environ["CRYPTOGRAPHY_OPENSSL_NO_LEGACY"] = "1"
os.environ["OPENBLAS_NUM_THREADS"] = "1"


# Native libraries: an existing path is taken as it is; the mobile platforms
# keep theirs beside the executable; anything else is looked up as before.
def _install_library_search():
    import ctypes, ctypes.util

    def special_path(name):
        if not name:
            return None
        if os.path.exists(name):
            return name
        if sys.platform == "win32":
            return None
        if sys.platform == "ios":
            base = os.path.join(os.path.dirname(sys.executable), "Frameworks")
            for candidate in (os.path.join(base, name + ".framework", name), os.path.join(base, name)):
                if os.path.exists(candidate):
                    return candidate
        native_dir = os.environ.get("ANDROID_NATIVE_LIBRARY_DIR")
        if hasattr(sys, "getandroidapilevel") and native_dir:
            for candidate in ("lib%s.so" % name, "%s.so" % name, name):
                path = os.path.join(native_dir, candidate)
                if os.path.exists(path):
                    return path
        return None

    previous_find = ctypes.util.find_library
    previous_init = ctypes.CDLL.__init__

    def find_library(name):
        return special_path(name) or previous_find(name)

    def cdll_init(self, name, *args, **kwargs):
        previous_init(self, special_path(name) or name, *args, **kwargs)

    ctypes.util.find_library = find_library
    ctypes.CDLL.__init__ = cdll_init


_install_library_search()

_log = open({outLogFilename}, "w", buffering=1, encoding="utf-8", errors="backslashreplace")


# Every write goes to the log file unchanged and, line by line, to the
# stream that was there before. That is the process's own standard stream
# here, so the tee ends each line itself; empty lines are left out.
class _Tee:
    def __init__(self, native):
        self._native = native
        self._pending = ""

    def write(self, text):
        if not _log.closed:
            _log.write(text)
        if self._native is not None:
            self._pending += text
            *lines, self._pending = self._pending.split("\n")
            for line in lines:
                if line:
                    self._native.write(line + "\n")
            if lines:
                self._native.flush()
        return len(text)

    def flush(self):
        if not _log.closed:
            _log.flush()
        if self._native is not None:
            if self._pending:
                self._native.write(self._pending + "\n")
                self._pending = ""
            self._native.flush()

    def isatty(self):
        return False

    def fileno(self):
        return _log.fileno()

    def writable(self):
        return True

    @property
    def encoding(self):
        return "utf-8"


sys.stdout = _Tee(sys.stdout)
sys.stderr = _Tee(sys.stderr)

import hesk_bridge

_exit_port = int(os.environ["TUNDEL_HESK_BRIDGE_EXIT_PORT"])


def tundel_exit(code=0):
    # As Python's own exit: None is success, other non-integers are printed
    # and end with 1.
    if code is None:
        code = 0
    elif not isinstance(code, int):
        print(code, file=sys.stderr)
        code = 1
    try:
        sys.stdout.flush()
        sys.stderr.flush()
        hesk_bridge.send(_exit_port, str(code).encode("utf-8"))
    finally:
        _log.close()


sys.exit = tundel_exit

if hasattr(hesk_bridge, "register_session_restart"):

    def _on_session_restart(ports):
        global _exit_port
        if "exit" in ports:
            _exit_port = ports["exit"]

    hesk_bridge.register_session_restart(_on_session_restart)


def _run_module_as_main(mod_name):
    import builtins, importlib.util, types

    spec = importlib.util.find_spec(mod_name)
    if spec is None:
        raise ImportError("module %r not found" % mod_name)
    if spec.submodule_search_locations is not None:
        main_name = mod_name + ".__main__"
        main_spec = importlib.util.find_spec(main_name)
        if main_spec is None:
            raise ImportError(("%r is a package and cannot be directly executed: " % mod_name) +
                              ("no %r module" % main_name))
        mod_name, spec = main_name, main_spec
    loader = spec.loader
    if loader is None or not hasattr(loader, "get_code"):
        raise ImportError("module %r cannot be executed" % mod_name)
    code = loader.get_code(mod_name)
    if code is None:
        raise ImportError("module %r has no executable Python code" % mod_name)
    module = types.ModuleType("__main__")
    module.__spec__ = spec
    module.__file__ = spec.origin
    module.__cached__ = spec.cached
    module.__loader__ = loader
    module.__package__ = spec.parent
    module.__builtins__ = builtins
    sys.modules["__main__"] = module
    sys.modules["__mp_main__"] = module
    os.environ.pop("PYTHONINSPECT", None)
    exec(code, module.__dict__)


_exit_code = 0
try:
    try:
        import certifi
        os.environ["REQUESTS_CA_BUNDLE"] = certifi.where()
        os.environ["SSL_CERT_FILE"] = certifi.where()
        if os.environ.get("TUNDEL_PLATFORM") == "android":
            import ssl
            ssl._create_default_https_context = lambda *args, **kwargs: ssl.create_default_context(
                cafile=certifi.where())
    except ImportError:
        pass
    sys.argv = {argv}
    if {host_executable}:
        sys.executable = sys._base_executable = {host_executable}
    _run_module_as_main({module_name})
except SystemExit as stop:
    _exit_code = stop.code
except BaseException:
    import traceback
    traceback.print_exc()
    _exit_code = 100
tundel_exit(_exit_code)
)PY";

namespace {

// Gives the quoted, escaped JSON literal of text, e.g. a"b becomes "a\"b", which the script reads
// back as the same characters.
std::string jsonString(const std::string& text) {
  // QJsonDocument writes arrays and objects only: encode one, unwrap it.
  const QByteArray array = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
  // Compact output of a one-element array is ["..."]; dropping the first and last byte leaves the
  // quoted element.
  return array.mid(1, array.size() - 2).toStdString();
}

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The next search starts after the inserted value, so a value that itself contains a placeholder
  // is not expanded again.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

std::string fillBootstrapTemplate(const std::string& consoleLogPath, const std::string& moduleName,
                                  const std::vector<std::string>& argv, const std::string& hostExecutable) {
  QJsonArray args;
  for (const std::string& arg : argv) args.append(QString::fromStdString(arg));
  if (args.isEmpty()) args.append(QString());
  std::string script = kBootstrapTemplate;
  // The script opens this path with mode "w", so each run replaces any earlier log.
  replaceAll(script, "{outLogFilename}", jsonString(consoleLogPath));
  // Handed to _run_module_as_main, which runs a package through its __main__ submodule.
  replaceAll(script, "{module_name}", jsonString(moduleName));
  // argv goes in as a whole JSON array, which is also a Python list literal.
  replaceAll(script, "{argv}", QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString());
  replaceAll(script, "{host_executable}", jsonString(hostExecutable));
  return script;
}

}  // namespace app
