#pragma once
// Work repeated over ticked institutions (the bulk rename, the child counts): each institution's
// payroll database of the working year opened on a connection of its own through the program's
// opener (brought to the current layout, never made), its step in one unit of work, the stop asked
// between institutions. The working institution never changes. A report names, per institution,
// what was done, a missing database or the error that left it untouched.

#include <QList>
#include <QString>
#include <functional>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"

namespace Toplu {

struct KurumSonucu {
  enum class Durum { Tamam, VeritabaniYok, Hata, Yapilmadi };
  int no = 0;
  QString ad;
  Durum durum = Durum::Yapilmadi;
  qint64 sayi = 0;   // what the step counted (rows changed)
  QString hata;
};

struct KurumRaporu {
  QList<KurumSonucu> kurumlar;
  bool durduruldu = false;
  bool hepsiTamam() const;   // every institution with a database done
  // One line per institution ("12-ALİ OKULU: 35 kayıt", "... veritabanı yok", "... HATA: ...").
  QString metin(const QString& birim) const;
};

// The step of one institution: its period (KurumNo, KurumAdi and BordroDb set), inside a unit of
// work on that database; returns what it counted. An exception rolls that institution back.
using KurumAdimi = std::function<qint64(const Donem& kurum)>;
KurumRaporu KurumlardaCalistir(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                               const KurumAdimi& adim, mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Toplu
