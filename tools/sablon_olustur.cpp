// Builds the templates SABIT.MDX, BORDRO.MDX, Rapor.mdx and Qoz.mdx from the schema code and the default
// rows of the data folder.
//
//   sablon_olustur <output folder> [<data folder>]

#include "schema/Sablonlar.h"
#include "schema/VeriYukle.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // Qt SQL loads its drivers as plugins
  const QStringList args = app.arguments();
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "kullanım: sablon_olustur <çıktı klasörü> [<veri klasörü>]\n");
    return 2;
  }
  const QString klasor = QDir::cleanPath(args[1]);
  if (!QDir().mkpath(klasor)) {
    std::fprintf(stderr, "%s oluşturulamadı\n", qPrintable(klasor));
    return 1;
  }
  if (args.size() == 3) Sema::VarsayilanVeriKlasorunuAyarla(QDir::cleanPath(args[2]));

  const QStringList sorunlar = Sema::SablonlariOlustur(klasor);
  for (const QString& satir : sorunlar) std::fprintf(stderr, "%s\n", qPrintable(satir));
  return sorunlar.isEmpty() ? 0 : 1;
}
