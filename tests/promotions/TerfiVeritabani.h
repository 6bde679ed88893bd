#pragma once
// The payroll and shared databases of the promotion tests: the template's databases with their
// months emptied, a working year of 2024, and helpers that add what a test needs: a month's
// constants and brackets, indicators, allowance definitions and title allowances, promotion
// coefficients, persons and their plans.

#include <QVariantMap>

#include "common/durum/Durum.h"
#include "promotions/TerfiAyi.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDegerleri.h"
#include "support/TestDonemi.h"

namespace mvx::test {

class TerfiVeritabani : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    sablonAylariniBosalt();
    bordro().execute(QStringLiteral("DELETE FROM Sabit_UnvanTazminat_Bilgileri"));
    bordro().execute(QStringLiteral("DELETE FROM Sabit_Lojman_Tazminatlari"));
    sabit().execute(QStringLiteral("DELETE FROM TerfiKatsayilari"));
    mvx::test::testDonemi().CalismaYili = QStringLiteral("2024");
    mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");
    aktifAy(5);
  }
  void aktifAy(int ay) {
    mvx::test::testDonemi().Ay = ay;
    mvx::test::testDonemi().CalismaTarihi = QDate(2024, std::min(ay, 12), 1).addMonths(1).addDays(-1);
  }
  void satir(const db::Database& db, const QString& tablo, const QVariantMap& sutunlar) const {
    tabloyaSatirEkle(db, tablo, sutunlar);
  }
  // A month's constants row: a salary coefficient, seniority points 20, the highest indicator 9500,
  // stamp duty 7.59 per mille, pension rates 20 / 16, the state's health premium of 5 %, the minimum
// wage's tax base, and
  // the columns given; with two brackets: 15 % up to 110.000,00, 20 % above.
  void ay(int ay, const QVariantMap& sutunlar = {}) const {
    QVariantMap s{{"Sb_Ay", ay},
                  {"Sb_Maas_Katsayisi", 0.5},
                  {"Sb_Gucluk_Katsayisi", 0.12},
                  {"Sb_Kidem_Aylik_Puani", 20},
                  {"Sb_En_Yuksek_Devlet_Memuru_Gostergesi", 9500},
                  {"Sb_Damga_Vergisi_Orani", 7.59},
                  {"Sb_Emekli_Kesenek_Devlet", 20},
                  {"Sb_Emekli_Kesenek_Personel", 16},
                  {"Sb_SaglikPrimiDevletNormalPersonel", 5},
                  // The minimum wage's tax base of 2024 (20.002,50 gross less the employee's 15 %),
                  // by which promotion differences take the month's exemption.
                  {"Sb_SGKAsgariUcret", 17002.12}};
    for (auto it = sutunlar.begin(); it != sutunlar.end(); ++it) s.insert(it.key(), it.value());
    satir(bordro(), QStringLiteral("Sabit_Bilgiler"), s);
    dilim(ay, 1, 110000, 15);
    dilim(ay, 2, 0, 20);
  }
  void dilim(int ay, int sira, double bitis, double yuzde) const {
    satir(bordro(), QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
          {{"Sb_Ay", ay}, {"Sb_Key", sira}, {"Sb_Bitis", bitis}, {"Sb_Yuzde", yuzde}});
  }
  void sabitAta(const QString& atama, int ay) const {
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atama), {ay});
  }
  void gosterge(int ay, int derece, int kademe, int deger) const {
    satir(bordro(), QStringLiteral("Sabit_Gosterge_EkGosterge"),
          {{"Sb_Ay", ay}, {"Sb_Tipi", "NORMAL1"}, {"Sb_Derece", derece}, {"Sb_Kademe", kademe}, {"Sb_Gosterge", deger}});
  }
  void unvanTazminati(int ay, const QString& unvan, int sira, int derece, double puan, double oran = 0,
                      double tutar = 0) const {
    satir(bordro(), QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
          {{"Sb_Ay", ay}, {"Sb_Unvan", unvan}, {"Sb_Taz_Sira", sira}, {"Sb_Derece", derece}, {"Sb_Puan", puan},
           {"Sb_Oran", oran}, {"Sb_Tutar", tutar}});
  }
  void tazminatTanimi(int ay, int sira, const QString& ad, const QString& tip, bool emKesYok = false) const {
    satir(bordro(), QStringLiteral("Sabit_Tazminat_Isimleri"),
          {{"Sb_Ay", ay}, {"Sb_Taz_Sira", sira}, {"Sb_Tazminat_Adi", ad}, {"Sb_Taz_Tip", tip},
           {"Sb_EmKes_Yok", emKesYok}});
  }
  void katsayi(int yil, int ay, double maas, double gucluk = 0.12, double devlet = 20, double kisi = 16) const {
    satir(sabit(), QStringLiteral("TerfiKatsayilari"),
          {{"Yil", yil}, {"Ay", ay}, {"MaasKatsayisi", maas}, {"IsGucluguKatsayisi", gucluk},
           {"EmekliDevletOrani", devlet}, {"EmekliKisiOrani", kisi}});
  }
  // A person of the working month (or of month `ay`).
  void kisi(int no, QVariantMap sutunlar = {}, int ay = 0) const {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    sutunlar.insert(QStringLiteral("Per_Ay"), ay == 0 ? durum().AktifAy : ay);
    if (!sutunlar.contains(QStringLiteral("Per_Ucretli"))) sutunlar.insert(QStringLiteral("Per_Ucretli"), 0);
    satir(bordro(), QStringLiteral("Personel_Genel"), sutunlar);
  }
  void plan(int no, QVariantMap sutunlar) const {
    sutunlar.insert(QStringLiteral("Per_Sira_No"), no);
    satir(bordro(), QStringLiteral("Personel_Terfi_Bilgileri"), sutunlar);
  }
  Terfi::TerfiAyi terfiAyi() const { return Terfi::TerfiAyi::yukle(durum().donem); }
  QVariant deger(const db::Database& db, const QString& sql, const db::Params& p = {}) const {
    return db.lookup(sql, p);
  }
};

}  // namespace mvx::test
