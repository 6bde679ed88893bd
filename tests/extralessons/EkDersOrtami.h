#pragma once
// The institution of the extra-lesson tests: the template databases without their months, then
// the months a test needs with the official 2025 figures (first half: coefficient 1.012556, gross
// minimum wage 26,005.50, exempt base 22,104.67, daily floor 866.85 and ceiling 6,501.38, 7.5 hours
// an insured day, stamp 7.59 per mille, premiums 9/11 old-age, 5/7.5 health, 2.25 short-term, 1/2
// unemployment, 7.5/22.5 support premium of the retired, the 2025 brackets), the kinds and the
// persons.

#include <QDir>
#include <QFile>
#include <QVariantMap>

#include <functional>

#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "common/durum/Durum.h"
#include "engine/AyarOkuyuculari.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDegerleri.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class EkDersOrtami : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();
    yilAy(2025, 1);
  }

  // The working year and month.
  void yilAy(int yil, int ay) {
    mvx::test::testDonemi().CalismaYili = QString::number(yil);
    mvx::test::testDonemi().Ay = ay;
    mvx::test::testDonemi().CalismaTarihi = QDate(yil, std::min(ay, 12), 1).addMonths(1).addDays(-1);
  }

  // Month `ay` of `db` with the 2025 first-half figures; `degisen` replaces or adds columns.
  // `takvimAyi`: the insurance month is the calendar month (else from the 15th).
  static void sabitYaz(const db::Database& db, int ay, bool takvimAyi, const QVariantMap& degisen = {}) {
    QVariantMap s{{"Sb_Ay", ay},
                  {"Sb_SSKAylikHesapla", takvimAyi},
                  {"Sb_Maas_Katsayisi", 1.012556},
                  {"Sb_AsgariUcretBrutTutar", 26005.50},
                  {"Sb_SGKAsgariUcret", 22104.67},
                  {"Sb_SSK_Taban_BirGun", 866.85},
                  {"Sb_SSK_Tavan_BirGun", 6501.38},
                  {"Sb_SSK_Gun_Saat_Siniri", 7.5},
                  {"Sb_SSKEskiHesaplama", 1},
                  {"Sb_Damga_Vergisi_Orani", 7.59},
                  {"Sb_SGKYaslilikPrimiDevlet", 11},
                  {"Sb_SGKYaslilikPrimiKisi", 9},
                  {"Sb_SGKSaglikPrimiDevlet", 7.5},
                  {"Sb_SGKSaglikPrimiKisi", 5},
                  {"Sb_SGKKisaVadeliDevlet", 2.25},
                  {"Sb_SGKKisaVadeliDevletEmekli", 2.25},
                  {"Sb_Emekli_SSK_Dev", 22.5},
                  {"Sb_Emekli_SSK_Per", 7.5},
                  {"Sb_Issizlik_Dev", 2},
                  {"Sb_Issizlik_Per", 1},
                  {"Sb_Sakatlik_Indirimi1", 9900},
                  {"Sb_Sakatlik_Indirimi2", 5700},
                  {"Sb_Sakatlik_Indirimi3", 2400},
                  {"Sb_Maas_Orani", "1/4"}};
    for (auto it = degisen.begin(); it != degisen.end(); ++it) s.insert(it.key(), it.value());
    tabloyaSatirEkle(db, QStringLiteral("Sabit_Bilgiler"), s);
    const double dilimler[][3] = {{0, 158000, 15},
                                  {158000.01, 330000, 20},
                                  {330000.01, 1200000, 27},
                                  {1200000.01, 4300000, 35},
                                  {4300000.01, 0, 40}};
    for (const auto& d : dilimler)
      db.execute(QStringLiteral("INSERT INTO Sabit_Gelir_Vergisi_Dilimleri (Sb_Ay, Sb_Baslangic, Sb_Bitis, Sb_Yuzde) "
                                "VALUES (?, ?, ?, ?)"),
                 {ay, d[0], d[1], d[2]});
    // The first-half 2025 coefficient in a month of another half-year is one the officer confirmed.
    if (ay >= 1 && ay <= 12) Sabitler::KatsayilariOnayla(db, Sabitler::SabitBilgileriOku(db, ay).value(), ay);
  }
  void sabitYaz(int ay, bool takvimAyi = true, const QVariantMap& degisen = {}) const {
    sabitYaz(bordro(), ay, takvimAyi, degisen);
  }

  // A kind of month `ay` of year `yil` in the shared definitions, used by the institution of `db`.
  void tanimYaz(int yil, int ay, int kodu, const QString& tanimi, const QString& tipi = QStringLiteral("P"),
                double degeri = 140, const QVariantMap& degisen = {}) const {
    QVariantMap t{{"Yil", yil},         {"Ay", ay},          {"Kodu", kodu},  {"Sira", kodu},
                  {"Aktif", 1},         {"Tanimi", tanimi},  {"KisaTanimi", tanimi.left(20)},
                  {"Tipi", tipi},       {"Degeri", degeri},  {"Kbs_Kodu", QString::number(100 + kodu)},
                  {"Master_Orani", 5},  {"Doktora_Orani", 15}, {"DYK", 0},
                  {"YuzYuzeEgitim", 1}, {"EgitimeDestekGorevi", 0}};
    for (auto it = degisen.begin(); it != degisen.end(); ++it) t.insert(it.key(), it.value());
    tabloyaSatirEkle(sabit(), QStringLiteral("Ekders_Tanimlari"), t);
  }
  static void koduKullan(const db::Database& db, int ay, int kodu) {
    db.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {ay, kodu});
  }
  void koduKullan(int ay, int kodu) const { koduKullan(bordro(), ay, kodu); }

  // A person's row of month `ay`.
  static void kisiYaz(const db::Database& db, int ay, int no, int tur, const QVariantMap& degisen = {}) {
    QVariantMap p{{"Per_Ay", ay},
                  {"Per_Sira_No", no},
                  {"Per_Ad", QStringLiteral("AD%1").arg(no)},
                  {"Per_Soyad", QStringLiteral("SOYAD%1").arg(no)},
                  {"Per_Ucretli", tur},
                  {"Per_TckimlikNo", QStringLiteral("1000000%1").arg(no, 4, 10, QLatin1Char('0'))}};
    for (auto it = degisen.begin(); it != degisen.end(); ++it) p.insert(it.key(), it.value());
    tabloyaSatirEkle(db, QStringLiteral("Personel_Genel"), p);
  }
  void kisiYaz(int no, int tur, const QVariantMap& degisen = {}) const {
    kisiYaz(bordro(), durum().AktifAy, no, tur, degisen);
  }

  // The institution's payroll database of 2024 with December's constants (insurance month from
  // the 15th) and kind 1 of December 2024 ("Gündüz 2024") in use; `ekle` adds what a test needs.
  void gecenYilKur(const std::function<void(const db::Database&)>& ekle = {}) const {
    const QString klasor2024 = klasor() + QStringLiteral("/1/2024");
    QDir().mkpath(klasor2024);
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), klasor2024 + QStringLiteral("/BORDRO.MDB")));
    {
      const auto gy = db::Database::open(QStringLiteral("gy"), klasor2024 + QStringLiteral("/BORDRO.MDB"));
      sablonAylariniBosalt(gy);
      sabitYaz(gy, 12, false);
      tanimYaz(2024, 12, 1, QStringLiteral("Gündüz 2024"));
      koduKullan(gy, 12, 1);
      if (ekle) ekle(gy);
    }
    db::Database::close(QStringLiteral("gy"));
  }

  // EKDRSOGI.INI with every key off but those given.
  void secenekler(std::initializer_list<int> acik) const {
    QFile f(yol(QString::fromLatin1(Module_Ortak::kEkdersSecenekDosyasi)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray s("[*]\r\n");
    for (int k = 1; k <= 12; ++k)
      s += QByteArray::number(k) + "=" + (std::find(acik.begin(), acik.end(), k) != acik.end() ? "1" : "0") + "\r\n";
    f.write(s);
  }
};

}  // namespace mvx::test
