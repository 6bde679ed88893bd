#pragma once
// The payroll database of the side-payment tests: the template's databases with their months
// emptied, a working year of 2024 and month 3; helpers add a month's constants and persons.

#include <QVariantMap>

#include "common/durum/Durum.h"
#include "engine/OdemeRakamlari.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class OdemeVeritabani : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
    mvx::test::testDonemi().Ay = 3;
    mvx::test::testDonemi().CalismaTarihi = QDate(2024, 3, 31);
  }
  const Donem& donem() const { return durum().donem; }
  void satir(const QString& tablo, const QVariantMap& sutunlar) const { tabloyaSatirEkle(bordro(), tablo, sutunlar); }
  // The month's constants row with the columns given.
  void ay(int ay, QVariantMap sutunlar) const {
    sutunlar.insert(QStringLiteral("Sb_Ay"), ay);
    satir(QStringLiteral("Sabit_Bilgiler"), sutunlar);
  }
  // A person of the working month: kind 10 unless given.
  void kisi(int no, const QString& ad, const QString& soyad, QVariantMap sutunlar = {}) const {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), durum().AktifAy);
    sutunlar.insert(QStringLiteral("Per_Ad"), ad);
    sutunlar.insert(QStringLiteral("Per_Soyad"), soyad);
    if (!sutunlar.contains(QStringLiteral("Per_Ucretli"))) sutunlar.insert(QStringLiteral("Per_Ucretli"), 10);
    satir(QStringLiteral("Personel_Genel"), sutunlar);
  }
  QVariant deger(const QString& sql, const db::Params& p = {}) const { return bordro().lookup(sql, p); }
  // The stamp rate `oran` (C text, per mille) as typed on a side payment's screen, judged as the
  // screens hand it on (Hesaplama::YazilanDamgaOrani).
  Hesaplama::YazilanOran yazilanDamga(const char* oran) const {
    return Hesaplama::YazilanDamgaOrani(donem(), *Para::fromCText(QString::fromLatin1(oran)), QStringLiteral("ödeme"));
  }
};

}  // namespace mvx::test
