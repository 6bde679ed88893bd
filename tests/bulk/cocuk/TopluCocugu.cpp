// A renumbering, cancellation or move of persons in a process of its own, for the tests that kill
// a run at a named moment.
//
//   toplu_cocugu <numara|iptal|aktar> <program folder> <moment>
//
// Works on institution 1 of 2026, month 3 (the move into institution 2): the renumbering puts
// person 5 first, the cancellation cancels persons 3 and 5, the move takes persons 2 and 4. At the
// moment named (see Toplu::KontrolNoktasi) it writes "oldu <moment>" and kills itself with SIGKILL;
// a run that ends writes "bitti", a failed one "hata <message>".

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <csignal>
#include <cstdio>

#include "bulk/SiraNumaralari.h"
#include "common/Donem.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "platform/db/Database.h"

namespace {

void yaz(const QString& satir) {
  std::fputs(qPrintable(satir + u'\n'), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  if (a.size() != 4) {
    yaz(QStringLiteral("hata kullanım: <numara|iptal|aktar> <klasör> <an>"));
    return 2;
  }
  try {
    // Guarded as the program is: a write by number outside its kind of work is refused (and the
    // line says so).
    Numaralama::YazmaDenetimiKur();
    Donem d;
    d.ProgramYolu = a[2];
    d.KurumNo = 1;
    d.CalismaYili = QStringLiteral("2026");
    d.Ay = 3;
    d.CalismaTarihi = QDate(2026, 3, 31);
    d.SabitDb = mvx::db::Database::open(QStringLiteral("SabitDb"), a[2] + QStringLiteral("/SABIT.MDB"));
    d.BordroDb = mvx::db::Database::open(QStringLiteral("BordroDb"), a[2] + QStringLiteral("/1/2026/BORDRO.MDB"));
    const QString an = a[3];
    const Toplu::KontrolNoktasi nokta = [&](const QString& n) {
      if (n != an) return;
      yaz(QStringLiteral("oldu ") + n);
      std::raise(SIGKILL);
    };
    mvx::liste::KayitliIlerleme ilerleme;
    if (a[1] == QLatin1String("numara")) {
      Toplu::PersonelNumaralariniDuzenle(d, {{5, 1, 2, 3, 4, 6, 7}, {}, nokta, Numaralama::Yukle(d.BordroDb)}, ilerleme);
    } else if (a[1] == QLatin1String("iptal")) {
      Toplu::PersonelleriIptalEt(d, {{3, 5}, {1, 2, 3, 4, 5, 6, 7}, {}, nokta, Numaralama::Yukle(d.BordroDb)}, ilerleme);
    } else {
      Toplu::AktarimIstegi i;
      i.hedefKurum = {2, QStringLiteral("İKİNCİ OKUL")};
      i.hedefYolu = Toplu::HedefHazirla(d, {2, QStringLiteral("İKİNCİ OKUL")});
      i.aktarilacak = {2, 4};
      i.sira = {1, 2, 3, 4, 5, 6, 7};
      i.nokta = nokta;
      i.yukleme = Numaralama::Yukle(d.BordroDb);
      Toplu::PersonelleriAktar(d, i, ilerleme);
    }
    yaz(QStringLiteral("bitti"));
  } catch (const std::exception& e) {
    yaz(QStringLiteral("hata ") + HataMetni(e));
    return 1;
  }
  return 0;
}
