// The executable's entry: one Qt application, the client's entry, the loop.
#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  return application.exec();
}
