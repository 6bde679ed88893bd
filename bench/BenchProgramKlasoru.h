#pragma once
// The program folder of a benchmark: a temporary directory with the templates made into "sablon"
// (their errors printed), the constants database SABIT.MDB and the payroll databases
// <kurum>/2026/BORDRO.MDB copied from them with owner-only permissions, as the program's set-up
// lays them out, and the period the benchmark works on. A payroll database is opened once through
// the program's opening check, as a user's is: the template carries no year's figures, the check
// writes 2026's (January to June ship; the benchmarks work on those months).

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "schema/Sablonlar.h"
#include "schema/VeriKontrolu.h"
#include "schema/VeriYukle.h"

namespace mvx::bench {

// How a period of institution 1 in 2026 is opened on the folder. The name and the working date
// stay unset when left empty.
struct DonemAyari {
  QString kurumAdi;
  QDate calismaTarihi;
  bool sabit = true;  // SABIT.MDB copied and opened as well
  QString kok;        // the program folder below the temporary one; empty: the temporary one itself
  QString sabitBaglantisi = QStringLiteral("SabitDb");
  QString bordroBaglantisi = QStringLiteral("BordroDb");
};

struct ProgramKlasoru {
  QTemporaryDir klasor;
  QString sablonlar;  // the templates, SABIT.MDX and BORDRO.MDX among them
  Donem donem;

  ProgramKlasoru() {
    Sema::VarsayilanVeriKlasorunuAyarla(QStringLiteral(MVX_KAYNAK_VERI_KLASORU));
    sablonlar = klasor.filePath(QStringLiteral("sablon"));
    QDir().mkpath(sablonlar);
    const QStringList hatalar = Sema::SablonlariOlustur(sablonlar);
    if (!hatalar.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(hatalar.join(u'\n')));
  }

  // The program folder `kok` below the temporary one (the temporary one itself when empty).
  QString programYolu(const QString& kok = {}) const { return kok.isEmpty() ? klasor.path() : klasor.filePath(kok); }

  // The payroll database of institution `kurum` in 2026.
  QString bordroYolu(int kurum, const QString& kok = {}) const {
    return programYolu(kok) + QStringLiteral("/%1/2026/BORDRO.MDB").arg(kurum);
  }

  // A fresh copy of the constants template as the program folder's SABIT.MDB; its path.
  QString sabitKopyasi(const QString& kok = {}) const {
    QDir().mkpath(programYolu(kok));
    return kopya(QStringLiteral("SABIT.MDX"), programYolu(kok) + QStringLiteral("/SABIT.MDB"));
  }

  // A fresh copy of the payroll template as institution `kurum`'s database, opened once through
  // the program's opening check (the year's figures written); its path.
  QString bordroKopyasi(int kurum, const QString& kok = {}) const {
    QDir().mkpath(programYolu(kok) + QStringLiteral("/%1/2026").arg(kurum));
    const QString yol = kopya(QStringLiteral("BORDRO.MDX"), bordroYolu(kurum, kok));
    acilisKontrolu(yol, kurum, kok);
    return yol;
  }

  // The program's opening check of the payroll database at `yol` (institution `kurum`, 2026).
  // A database it refuses stops the benchmark: its figures would measure nothing.
  void acilisKontrolu(const QString& yol, int kurum, const QString& kok = {}) const {
    const mvx::db::ScopedDatabase db(QStringLiteral("BenchAcilisKontrolu"), yol, mvx::db::OpenMode::ReadWrite);
    const Sema::VeritabaniRaporu r = Sema::BordroDbAcilisKontrolu(db.db(), 2026, kurum, programYolu(kok), {});
    if (!r.basarili())
      throw std::runtime_error(qPrintable(yol + QStringLiteral(": ") + r.sorunlar.join(u'\n')));
    // No official temporary-staff (4/C) indicator ships: the officer types the month's three, as
    // here, before 4/C staff can be paid.
    db.db().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeliGeciciGosterge1 = 1000, "
                                   "Sb_SozlesmeliGeciciGosterge2 = 1100, Sb_SozlesmeliGeciciGosterge3 = 1200"));
  }

  // The period of institution 1 in month `ay` of 2026, its databases fresh copies of the templates
  // opened on the connections of `ayar`.
  Donem donemAc(int ay, const DonemAyari& ayar = {}) const {
    Donem d;
    d.ProgramYolu = programYolu(ayar.kok);
    d.KurumNo = 1;
    d.KurumAdi = ayar.kurumAdi;
    d.CalismaYili = QStringLiteral("2026");
    d.Ay = ay;
    d.CalismaTarihi = ayar.calismaTarihi;
    if (ayar.sabit) d.SabitDb = mvx::db::Database::open(ayar.sabitBaglantisi, sabitKopyasi(ayar.kok));
    d.BordroDb = mvx::db::Database::open(ayar.bordroBaglantisi, bordroKopyasi(1, ayar.kok));
    return d;
  }

 private:
  QString kopya(const QString& sablon, const QString& yol) const {
    QFile::copy(sablonlar + u'/' + sablon, yol);
    QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
    return yol;
  }
};

}  // namespace mvx::bench
