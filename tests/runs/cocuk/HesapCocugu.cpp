// A normal salary run in a process of its own, for the tests that kill a run at a chosen moment.
//
//   runs_hesap_cocugu <program folder> <payroll database> <month> <persons, e.g. 1,2,3> <wait at>
//                     <small cache>
//
// Runs the month for the persons given, as a run screen's worker does, and writes a line to its
// output after each person ("kisi <k>"). At person <wait at> (0: never) it writes "bekliyor <k>"
// instead and waits on its input: the test kills it there (a line or the end of its input lets it
// go on). With <small cache> 1 the database keeps only a few pages in memory, so the run's changes
// are written into the database file (its journal keeping the old pages) long before the commit,
// as in a run of many thousands of persons. At the end it writes "bitti <rows written>", or
// "hata <message>" when the run failed.

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cstdio>
#include <exception>

#include "common/Donem.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "common/Metinler.h"
#include "common/durum/DonemKisayollari.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"
#include "runs/MaasHesabi.h"

namespace {

void yaz(const QString& satir) {
  std::fputs(qPrintable(satir + u'\n'), stdout);
  std::fflush(stdout);
}

class BekleyenIlerleme : public mvx::liste::ListeIlerleme {
 public:
  explicit BekleyenIlerleme(int bekle) : bekle_(bekle) {}
  void kisi(const QString& metin, double) override {
    if (metin.isEmpty()) return;
    ++sayi_;
    if (sayi_ != bekle_) {
      yaz(QStringLiteral("kisi %1").arg(sayi_));
      return;
    }
    yaz(QStringLiteral("bekliyor %1").arg(sayi_));
    for (int c = std::getchar(); c != EOF && c != '\n';) c = std::getchar();
  }

 private:
  int bekle_, sayi_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 7) {
    yaz(QStringLiteral("hata kullanım: <klasör> <bordro> <ay> <kişiler> <bekle> <küçük önbellek>"));
    return 2;
  }
  try {
    // Guarded as the test programs are: a write by number outside its kind of work is refused
    // (and the run's line says so).
    Numaralama::YazmaDenetimiKur();
    Module_Ortak::PersonelTurleriDoldur();
    Donem d;
    d.ProgramYolu = a[1];
    d.KurumNo = 1;
    d.CalismaYili = QStringLiteral("2026");
    d.Ay = a[3].toInt();
    d.CalismaTarihi = QDate(d.yil(), d.Ay, 1).addMonths(1).addDays(-1);
    d.SabitDb = mvx::db::Database::open(QStringLiteral("SabitDb"), a[1] + QStringLiteral("/SABIT.MDB"));
    d.BordroDb = mvx::db::Database::open(QStringLiteral("BordroDb"), a[2]);
    if (a[6] == QLatin1String("1")) d.BordroDb.executeScript(QStringLiteral("PRAGMA cache_size = 10"));

    MaasHesabi::HesapIstegi istek;
    istek.tur = Hesaplama::HesapTuru::Normal;
    istek.ay = d.Ay;
    for (const QString& no : a[4].split(u',', Qt::SkipEmptyParts))
      istek.kisiler << MaasHesabi::HesapKisisi{no.toInt(), QStringLiteral("AD%1 SOYAD%1").arg(no)};
    BekleyenIlerleme ilerleme(a[5].toInt());
    const MaasHesabi::HesapRaporu r = MaasHesabi::Hesapla(d, istek, ilerleme);
    yaz(QStringLiteral("bitti %1").arg(r.yazilan));
  } catch (const std::exception& e) {
    yaz(QStringLiteral("hata ") + HataMetni(e).replace(u'\n', u' '));
    mvx::db::Database::closeAll();
    return 1;
  }
  // The connections go while the program's objects are still there.
  mvx::db::Database::closeAll();
  return 0;
}
