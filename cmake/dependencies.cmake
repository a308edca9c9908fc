# Third-party packages, all from Debian (see ./dev setup).
set(CMAKE_AUTOMOC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network WebSockets Svg Sensors)
find_package(QCoro6 0.8 REQUIRED COMPONENTS Core Network WebSockets)
find_package(msgpack 4 REQUIRED CONFIG)
find_package(Python3 3.11 EXACT REQUIRED COMPONENTS Interpreter Development.Embed)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
qcoro_enable_coroutines()
